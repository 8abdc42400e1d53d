// Test shim, preloaded into a program under test: putting a file whose name
// ends in FP_SLOW_FSYNC_SUFFIX on the disk first leaves the file named by
// FP_HELD_MARK and waits, so that a test can end the program with a
// signal after the files before it were written.

#include <dlfcn.h>
#include <limits.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <string_view>

#include "host/testing/hold_at_mark.h"

extern "C" int fsync(int fd) {
  using Fsync = int (*)(int);
  static const auto real = reinterpret_cast<Fsync>(dlsym(RTLD_NEXT, "fsync"));
  const char* suffix = std::getenv("FP_SLOW_FSYNC_SUFFIX");
  char name[PATH_MAX];
  const std::string link = "/proc/self/fd/" + std::to_string(fd);
  const ssize_t n = readlink(link.c_str(), name, sizeof name);
  if (suffix != nullptr && n > 0 && std::string_view(name, static_cast<std::size_t>(n)).ends_with(suffix))
    host::HoldAtMark();
  return real(fd);
}
