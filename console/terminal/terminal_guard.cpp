/*
 * Holds the terminal for a program's run and restores it by two routes. The normal one is the
 * guard's destructor, which shuts curses down. The other is EmergencyRestore, called on a signal
 * or from the terminate handler, which writes a prepared reset string and puts back the saved
 * termios. The globals are shared by both, and g_active says whether the emergency route has
 * anything to do.
 */
#include "console/terminal/terminal_guard.h"

#include <curses.h>
#include <term.h>
#include <termios.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <stdexcept>

#include "host/line_reader.h"
#include "host/pending_file.h"
#include "host/signal_cleanup.h"

namespace console {

namespace {

// Saved at start so a signal handler can restore the terminal with
// async-signal-safe calls only.
struct termios g_saved_termios;
bool g_termios_saved = false;
char g_reset[256];
std::size_t g_reset_len = 0;
volatile std::sig_atomic_t g_active = 0;

// Needs the terminal description loaded, so it runs after the backend is made. A capability that
// would not fit is left out whole, never cut in the middle.
void AppendCap(const char* name) {
  char* cap = tigetstr(const_cast<char*>(name));
  if (cap == nullptr || cap == reinterpret_cast<char*>(-1)) return;
  const std::size_t n = std::strlen(cap);
  if (g_reset_len + n >= sizeof g_reset) return;
  std::memcpy(g_reset + g_reset_len, cap, n);
  g_reset_len += n;
}

void EmergencyRestore() {
  if (!g_active) return;
  // Cleared first so that a second call does nothing.
  g_active = 0;
  if (g_reset_len > 0) {
    ssize_t ignored = write(STDOUT_FILENO, g_reset, g_reset_len);
    (void)ignored;
  }
  if (g_termios_saved) tcsetattr(STDIN_FILENO, TCSANOW, &g_saved_termios);
}

void OnTerminate() {
  host::RemovePendingFiles();
  EmergencyRestore();
  // A terminate handler must not return.
  std::abort();
}

}  // namespace

TerminalGuard::TerminalGuard() {
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO))
    throw std::runtime_error("standard input and output must be a terminal");
  // Read before curses changes the modes, or the raw ones would be saved.
  g_termios_saved = tcgetattr(STDIN_FILENO, &g_saved_termios) == 0;
  // Our handlers go in first: curses then keeps its own out of the way.
  signals_ = std::make_unique<host::SignalCleanup>(EmergencyRestore);  // a no-op before the terminal is taken over
  std::set_terminate(OnTerminate);
  backend_ = std::make_unique<TerminalBackend>(stdout, stdin);
  // Starts afresh, so a later guard does not append to an earlier one's string.
  g_reset_len = 0;
  for (const char* cap : {"sgr0", "cnorm", "rmkx", "rmcup"}) AppendCap(cap);
  // Set last, when the reset string is complete.
  g_active = 1;
}

TerminalGuard::~TerminalGuard() {
  // From here EmergencyRestore does nothing, and closing the backend gives the terminal back.
  g_active = 0;
  signals_.reset();
  backend_.reset();
}

int RunInTerminal(const char* name, const std::function<int(Console&)>& program) {
  try {
    // Inside the try block, so unwinding restores the terminal before the handler prints.
    TerminalGuard guard;
    Console con{guard.backend(), std::filesystem::current_path(), {}, {}};
    return program(con);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s: %s\n", name, host::Printable(e.what()).c_str());
    return 1;
  }
}

}  // namespace console
