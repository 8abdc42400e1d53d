/*
 * Keeps the paths of unfinished files in fixed static storage, so that a signal handler can unlink
 * them without allocating or locking. A slot's path counts only while its mark is set.
 */
#include "host/pending_file.h"

#include <limits.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstring>

namespace host {

namespace {

char g_paths[kMostPendingFiles][PATH_MAX];
volatile std::sig_atomic_t g_noted[kMostPendingFiles] = {};

}  // namespace

int NotePendingFile(std::string_view path) {
  // The closing zero needs a byte too, so the longest path that fits has PATH_MAX - 1 bytes.
  if (path.size() >= PATH_MAX) return -1;
  for (int slot = 0; slot < kMostPendingFiles; ++slot) {
    if (g_noted[slot]) continue;
    std::memcpy(g_paths[slot], path.data(), path.size());
    g_paths[slot][path.size()] = '\0';
    // The handler must never see the mark before the whole path.
    std::atomic_signal_fence(std::memory_order_seq_cst);
    g_noted[slot] = 1;
    return slot;
  }
  return -1;
}

void ClearPendingFile(int slot) {
  if (slot >= 0 && slot < kMostPendingFiles) g_noted[slot] = 0;
}

void RemovePendingFiles() {
  for (int slot = 0; slot < kMostPendingFiles; ++slot) {
    if (!g_noted[slot]) continue;
    g_noted[slot] = 0;
    unlink(g_paths[slot]);
  }
}

}  // namespace host
