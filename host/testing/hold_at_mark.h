#pragma once
// Test shims' common step: leave the file named by FP_HELD_MARK and wait,
// so that a test can end the program with a signal right there.

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>

namespace host {

inline constexpr unsigned kHoldSeconds = 30;  // far longer than a test takes to send its signal

/// Makes the file FP_HELD_MARK names and waits; nothing when it is not set.
inline void HoldAtMark() {
  const char* mark = std::getenv("FP_HELD_MARK");
  if (mark == nullptr) return;
  const int fd = open(mark, O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
  if (fd >= 0) close(fd);
  sleep(kHoldSeconds);
}

}  // namespace host
