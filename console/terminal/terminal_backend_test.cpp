#include "console/terminal/terminal_backend.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace console {
namespace {

// A scratch file for the terminal's output and an input at its end, as a
// terminal that has gone away gives.
struct Ends {
  std::FILE* out = std::tmpfile();
  std::FILE* in = std::fopen("/dev/null", "r");
  explicit Ends(const char* lines) {
    setenv("LINES", lines, 1);  // a file has no size of its own
    setenv("COLUMNS", "80", 1);
  }
  ~Ends() {
    std::fclose(out);
    std::fclose(in);
  }
};

TEST(TerminalBackend, RefusesATerminalThatCannotPlaceTheCursor) {
  Ends ends("25");
  EXPECT_THROW(TerminalBackend(ends.out, ends.in, "dumb"), std::runtime_error);
}

TEST(TerminalBackend, AClosedTerminalEndsTheWaitForAKey) {
  Ends ends("25");
  TerminalBackend backend(ends.out, ends.in, "xterm");
  backend.Show(Display{});
  EXPECT_THROW(backend.NextKey(), std::runtime_error);
}

TEST(TerminalBackend, AClosedTerminalEndsTheWaitForALargerWindow) {
  Ends ends("24");
  TerminalBackend backend(ends.out, ends.in, "xterm");
  errno = EINTR;  // left by an earlier interrupted read
  EXPECT_THROW(backend.Show(Display{}), std::runtime_error);
}

}  // namespace
}  // namespace console
