#pragma once
// The backend of the programs: the display model drawn through curses,
// keys decoded from curses, sounds as the terminal bell, one after the
// other.

#include <chrono>
#include <cstdio>

#include "console/console.h"
#include "console/terminal/frame.h"

struct screen;

namespace console {

class TerminalBackend final : public Backend {
 public:
  /// Takes over the terminal behind `out` and `in` (its type from $TERM
  /// unless `term_type` is given). Throws std::runtime_error if it cannot.
  TerminalBackend(std::FILE* out, std::FILE* in, const char* term_type = nullptr);
  ~TerminalBackend() override;
  TerminalBackend(const TerminalBackend&) = delete;
  TerminalBackend& operator=(const TerminalBackend&) = delete;

  void Show(const Display& display) override;
  Key NextKey() override;
  void Play(const SoundEvent& sound) override;

 private:
  void Draw();
  bool LargeEnough() const;
  void WaitUntilLargeEnough();

  struct screen* screen_ = nullptr;
  bool bright_colours_ = false;  ///< 16 foreground colours; else bold stands in
  Frame want_;
  Frame shown_;
  bool shown_valid_ = false;                          ///< false forces a full redraw
  std::chrono::steady_clock::time_point sound_ends_;  ///< when the last tone has sounded its length
};

}  // namespace console
