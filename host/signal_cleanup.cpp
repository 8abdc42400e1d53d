#include "host/signal_cleanup.h"

#include <csignal>

#include "host/pending_file.h"

namespace host {

namespace {

// Every signal whose default action ends the process; the real-time ones
// are added at run time.
constexpr int kSignals[] = {SIGHUP,  SIGINT,    SIGQUIT, SIGILL,  SIGTRAP, SIGABRT, SIGBUS,    SIGFPE,
                            SIGUSR1, SIGSEGV,   SIGUSR2, SIGPIPE, SIGALRM, SIGTERM, SIGSTKFLT, SIGXCPU,
                            SIGXFSZ, SIGVTALRM, SIGPROF, SIGIO,   SIGPWR,  SIGSYS};
struct sigaction g_old_actions[NSIG];
bool g_caught[NSIG];  // our handler is installed for this signal
void (*volatile g_also)() = nullptr;

void OnSignal(int sig) {
  RemovePendingFiles();
  if (void (*also)() = g_also) also();
  sigaction(sig, &g_old_actions[sig], nullptr);
  raise(sig);  // delivered with the old action once this handler returns
}

}  // namespace

SignalCleanup::SignalCleanup(void (*also)()) {
  g_also = also;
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

SignalCleanup::~SignalCleanup() {
  for (int sig = 1; sig < NSIG; ++sig) {
    if (g_caught[sig]) sigaction(sig, &g_old_actions[sig], nullptr);
    g_caught[sig] = false;
  }
  g_also = nullptr;
}

}  // namespace host
