#include "host/pending_file.h"

#include <limits.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstring>

namespace host {

namespace {

char g_path[PATH_MAX];
volatile std::sig_atomic_t g_noted = 0;

}  // namespace

bool NotePendingFile(std::string_view path) {
  g_noted = 0;
  if (path.size() >= sizeof g_path) return false;
  std::memcpy(g_path, path.data(), path.size());
  g_path[path.size()] = '\0';
  // The handler must never see the mark before the whole path.
  std::atomic_signal_fence(std::memory_order_seq_cst);
  g_noted = 1;
  return true;
}

void ClearPendingFile() { g_noted = 0; }

void RemovePendingFile() {
  if (!g_noted) return;
  g_noted = 0;
  unlink(g_path);
}

}  // namespace host
