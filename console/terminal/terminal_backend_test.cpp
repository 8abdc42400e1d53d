#include "console/terminal/terminal_backend.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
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

TEST(TerminalBackend, TonesSoundOneAfterTheOther) {
  Ends ends("25");
  TerminalBackend backend(ends.out, ends.in, "xterm");
  const auto start = std::chrono::steady_clock::now();
  backend.Play(SoundEvent{250, 4, false});
  backend.Play(SoundEvent{250, 4, false});
  // The second bell waited for the first tone's 4 ticks of 1/18.2 s.
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(219));
  std::fflush(ends.out);
  std::rewind(ends.out);
  int bells = 0;
  for (int c; (c = std::fgetc(ends.out)) != EOF;) bells += c == '\a';
  EXPECT_EQ(bells, 2);
}

}  // namespace
}  // namespace console
