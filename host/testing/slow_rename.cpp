// Test shim, preloaded into a program under test: the rename that ends a
// save of a temporary file first leaves the file named by FP_HELD_MARK and
// waits, so that a test can end the program with a signal while its save
// is under way.

#include <dlfcn.h>

#include <cstring>

#include "host/testing/hold_at_mark.h"

extern "C" int rename(const char* from, const char* to) {
  using Rename = int (*)(const char*, const char*);
  static const auto real = reinterpret_cast<Rename>(dlsym(RTLD_NEXT, "rename"));
  if (std::strstr(from, ".tmp") != nullptr) host::HoldAtMark();
  return real(from, to);
}
