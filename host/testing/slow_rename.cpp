// Test shim, preloaded into a program under test: the rename that ends a
// save of a temporary file first leaves the file named by
// FP_SLOW_RENAME_MARK and waits, so that a test can end the program with a
// signal while its save is under way.

#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

namespace {

constexpr unsigned kWaitSeconds = 30;  // far longer than a test takes to send its signal

}  // namespace

extern "C" int rename(const char* from, const char* to) {
  using Rename = int (*)(const char*, const char*);
  static const auto real = reinterpret_cast<Rename>(dlsym(RTLD_NEXT, "rename"));
  const char* mark = std::getenv("FP_SLOW_RENAME_MARK");
  if (mark != nullptr && std::strstr(from, ".tmp") != nullptr) {
    const int fd = open(mark, O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (fd >= 0) close(fd);
    sleep(kWaitSeconds);
  }
  return real(from, to);
}
