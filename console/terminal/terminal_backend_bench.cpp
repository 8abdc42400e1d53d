// Bytes the terminal backend sends for typical screen changes. Output goes
// to a scratch file standing in for the terminal; the counter "bytes" is
// the mean sent per change.

#include <benchmark/benchmark.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "console/console.h"
#include "console/terminal/terminal_backend.h"

namespace console {
namespace {

struct Sink {
  std::FILE* out = std::tmpfile();
  std::FILE* in = std::fopen("/dev/null", "r");
  ~Sink() {
    std::fclose(out);
    std::fclose(in);
  }
  long Size() const {
    std::fflush(out);
    struct stat st {};
    fstat(fileno(out), &st);
    return static_cast<long>(st.st_size);
  }
};

// The colours of a 20-department layout: every block two characters, each
// department in its own colour on black.
Display LayoutScreen(int shift) {
  Display d;
  for (int r = 1; r <= 16; ++r) {
    MoveCursor(d.text, r + 3, 5);
    for (int c = 1; c <= 38; ++c) {
      const int dept = 1 + ((r - 1) / 4 * 5 + (c - 1) / 8 + shift) % 20;
      d.text.pen = Cell{' ', static_cast<std::uint8_t>(dept <= 15 ? dept : dept - 13), 0, false};
      char buf[4];
      std::snprintf(buf, sizeof buf, "%2d", dept);
      PutText(d.text, buf);
    }
  }
  return d;
}

void Measure(benchmark::State& state, const Display& a, const Display& b) {
  Sink sink;
  setenv("LINES", "25", 1);  // a file has no size of its own
  setenv("COLUMNS", "80", 1);
  auto backend = std::make_unique<TerminalBackend>(sink.out, sink.in, "xterm");
  backend->Show(a);
  long total = 0, changes = 0;
  for (auto _ : state) {
    const long before = sink.Size();
    backend->Show((changes % 2 == 0) ? b : a);
    total += sink.Size() - before;
    ++changes;
  }
  state.counters["bytes"] = static_cast<double>(total) / static_cast<double>(changes);
  backend.reset();
}

void BM_CursorMove(benchmark::State& state) {
  Display a, b;
  a.text.cursor_shown = b.text.cursor_shown = true;
  MoveCursor(a.text, 10, 9);
  MoveCursor(b.text, 18, 9);
  Measure(state, a, b);
}

void BM_PrintedLine(benchmark::State& state) {
  Display a, b;
  MoveCursor(b.text, 12, 1);
  PutText(b.text, std::string(80, 'x'));
  Measure(state, a, b);
}

void BM_LayoutScreen(benchmark::State& state) { Measure(state, Display{}, LayoutScreen(0)); }

void BM_UnchangedRedraw(benchmark::State& state) {
  const Display d = LayoutScreen(0);
  Measure(state, d, d);
}

BENCHMARK(BM_CursorMove);
BENCHMARK(BM_PrintedLine);
BENCHMARK(BM_LayoutScreen);
BENCHMARK(BM_UnchangedRedraw);

}  // namespace
}  // namespace console
