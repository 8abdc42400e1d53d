#pragma once
// Owns the terminal for a program's run and gives it back in order on
// every way out: a normal end, Ctrl+C or any other signal that ends the
// program, an exception; a save cut short that way leaves no temporary
// file. Signals the program was started with ignored stay ignored.

#include <functional>
#include <memory>

#include "console/console.h"
#include "console/terminal/terminal_backend.h"
#include "host/signal_cleanup.h"

namespace console {

class TerminalGuard {
 public:
  /// Takes over standard input and output; throws std::runtime_error when
  /// they are not a terminal.
  TerminalGuard();
  ~TerminalGuard();
  TerminalGuard(const TerminalGuard&) = delete;
  TerminalGuard& operator=(const TerminalGuard&) = delete;
  Backend& backend() { return *backend_; }

 private:
  std::unique_ptr<host::SignalCleanup> signals_;
  std::unique_ptr<TerminalBackend> backend_;
};

/// A program's main: runs `program` on a terminal console working in the
/// current directory. Returns its exit status; a failure to start or an
/// exception is reported on standard error after the terminal is restored.
int RunInTerminal(const char* name, const std::function<int(Console&)>& program);

}  // namespace console
