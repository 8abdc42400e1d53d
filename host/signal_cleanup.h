#pragma once
// What a signal that ends the program does first: it removes the files a
// save was writing (host/pending_file.h), then the program dies of it as it
// would have. The dialogues have it through their terminal handling, which
// restores the terminal there too; a run without a terminal takes it alone.

namespace host {

/// Catches, while it lives, every signal whose default action ends the
/// process, except those the program was started with ignored (as its
/// parent asked). Its state is global: one may live at a time.
class SignalCleanup {
 public:
  /// `also`, async-signal-safe, runs after the files are removed.
  explicit SignalCleanup(void (*also)() = nullptr);
  ~SignalCleanup();
  SignalCleanup(const SignalCleanup&) = delete;
  SignalCleanup& operator=(const SignalCleanup&) = delete;
};

}  // namespace host
