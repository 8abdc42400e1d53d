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

#include "host/pending_file.h"

namespace console {

namespace {

// Saved at start so a signal handler can restore the terminal with
// async-signal-safe calls only.
struct termios g_saved_termios;
bool g_termios_saved = false;
char g_reset[256];
std::size_t g_reset_len = 0;
volatile std::sig_atomic_t g_active = 0;

// Every signal whose default action ends the process; the real-time ones
// are added at run time.
constexpr int kSignals[] = {SIGHUP,  SIGINT,    SIGQUIT, SIGILL,  SIGTRAP, SIGABRT, SIGBUS,    SIGFPE,
                            SIGUSR1, SIGSEGV,   SIGUSR2, SIGPIPE, SIGALRM, SIGTERM, SIGSTKFLT, SIGXCPU,
                            SIGXFSZ, SIGVTALRM, SIGPROF, SIGIO,   SIGPWR,  SIGSYS};
struct sigaction g_old_actions[NSIG];
bool g_caught[NSIG];  // our handler is installed for this signal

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
  g_active = 0;
  if (g_reset_len > 0) {
    ssize_t ignored = write(STDOUT_FILENO, g_reset, g_reset_len);
    (void)ignored;
  }
  if (g_termios_saved) tcsetattr(STDIN_FILENO, TCSANOW, &g_saved_termios);
}

void OnSignal(int sig) {
  host::RemovePendingFile();
  EmergencyRestore();  // a no-op before the terminal is taken over
  sigaction(sig, &g_old_actions[sig], nullptr);
  raise(sig);  // delivered with the old action once this handler returns
}

// A signal the program was started with ignored stays ignored, as its
// parent asked: catching it would reset the terminal under a running program.
void CatchSignals() {
  struct sigaction action {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  auto take = [&](int sig) {
    if (sigaction(sig, nullptr, &g_old_actions[sig]) != 0 || g_old_actions[sig].sa_handler == SIG_IGN) return;
    g_caught[sig] = sigaction(sig, &action, nullptr) == 0;
  };
  for (int sig : kSignals) take(sig);
  for (int sig = SIGRTMIN; sig <= SIGRTMAX; ++sig) take(sig);
}

void ReleaseSignals() {
  for (int sig = 1; sig < NSIG; ++sig) {
    if (g_caught[sig]) sigaction(sig, &g_old_actions[sig], nullptr);
    g_caught[sig] = false;
  }
}

void OnTerminate() {
  host::RemovePendingFile();
  EmergencyRestore();
  std::abort();
}

}  // namespace

TerminalGuard::TerminalGuard() {
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO))
    throw std::runtime_error("standard input and output must be a terminal");
  g_termios_saved = tcgetattr(STDIN_FILENO, &g_saved_termios) == 0;
  // Our handlers go in first: curses then keeps its own out of the way.
  CatchSignals();
  std::set_terminate(OnTerminate);
  try {
    backend_ = std::make_unique<TerminalBackend>(stdout, stdin);
  } catch (...) {
    ReleaseSignals();
    throw;
  }
  g_reset_len = 0;
  for (const char* cap : {"sgr0", "cnorm", "rmkx", "rmcup"}) AppendCap(cap);
  g_active = 1;
}

TerminalGuard::~TerminalGuard() {
  g_active = 0;
  ReleaseSignals();
  backend_.reset();
}

int RunInTerminal(const char* name, const std::function<int(Console&)>& program) {
  try {
    TerminalGuard guard;
    Console con{guard.backend(), std::filesystem::current_path(), {}, {}};
    return program(con);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s: %s\n", name, e.what());
    return 1;
  }
}

}  // namespace console
