// Timings of the block construction and the score on full 16 × 38 grids.
#include <benchmark/benchmark.h>

#include "console/console.h"
#include "korvel/layout/block_layout.h"
#include "korvel/layout/layout_fixture.h"
#include "korvel/layout/layout_score.h"
#include "korvel/layout/nodal_placement.h"

namespace korvel {
namespace {

// A user who answers every question with Enter and sees nothing.
class EnterBackend final : public console::Backend {
 public:
  void Show(const console::Display&) override {}
  // A plant that does not fit ends in a message that waits for a key, so the immediate Enter keeps
  // the timed loop from stalling there.
  console::Key NextKey() override { return {console::KeyCode::Enter}; }
  void Play(const console::SoundEvent&) override {}
};

// Twenty departments, 608 blocks, placed on their nodal diagram.
ProblemState Plant(const std::vector<std::string>& chart, const std::vector<int>& totals,
                   const std::vector<int>& blocks) {
  ProblemState ps = fixtures::Problem(chart, totals, blocks);
  // The size comes first because the placement works on a diagram of that size. Each call takes
  // the same state as input and as output.
  ComputeNodalSize(ps, ps);
  PlaceDepartments(ps, ps);
  // Taken once the diagram is complete: RunBuildLayout restores NodalDiagram from this copy before
  // every build.
  ps.NodalCopy = ps.NodalDiagram;
  return ps;
}

// One big department and nineteen small ones: the only kind of full grid
// that the spiral growth fills at the first attempt.
ProblemState LaysFirstTime() {
  // Department 5 has 559 blocks and the other nineteen share 49, which makes 608 = 16 × 38. The
  // chart strings shrink from 19 letters to 1, one letter for each pair of departments.
  return Plant({"UUUUUIUUUUUIEIUOXIU", "UUUUEUUUOEUUUUIUOU", "EUUUUUOUAUUUOUOEX", "XOIXUUUIUUUUOEUO", "EIAEEEOUAUUUXXE",
                "UEOUUIUOUUUUUU", "UUEUUUOUIUUIU", "OUXIUUUOOUUU", "UUXOAUUUIUU", "UUUUUEUOUA", "IUUUOUXIU", "XUUUUUUI",
                "IUOUUUI", "UUUUUU", "EUUUO", "UAIU", "EXX", "UU", "U"},
               {11, 10, 12, 11, 23, 11, 17, 10, 11, 15, 7, 16, 7, 15, 6, 18, 6, 11, 10, 11},
               {4, 3, 1, 1, 559, 3, 5, 2, 5, 1, 4, 1, 4, 1, 2, 3, 2, 1, 5, 1});
}

// Departments of 10 to 55 blocks that fit only after 358 failed attempts.
ProblemState ManyRetries() {
  return Plant({"UUXOUAUUUUUUUUUUOUU", "UUUUUUUUAEOUUUUIXU", "UUUEOUEUIUOUUAIOA", "UOUUOUUUUUIEUUEU", "UOIUUIXUUXUXUUU",
                "UUUUUOUUUUIUUU", "UUUUAUUUUUUIU", "EUIUOUUOUUUU", "UUUEUUUUUAU", "UUIUIIUOUU", "UUUIUUEOU", "UOXUUUAE",
                "UUUAUUA", "OUOIUU", "EUUUX", "UOUA", "UUU", "OO", "U"},
               {5, 9, 21, 9, 3, 4, 14, 10, 11, 10, 14, 16, 15, 6, 7, 14, 10, 14, 15, 15},
               {42, 32, 22, 10, 14, 16, 45, 22, 28, 30, 50, 17, 55, 54, 35, 21, 40, 14, 42, 19});
}

// Every start of the sweep path fails: the not-possible message.
ProblemState NoRoom() {
  // These blocks also add up to 608, exactly the cells of the frame, so it is their shapes and
  // neighbours that defeat every start, not their number.
  return Plant({"UUOUUIUUUOUUIUIUAIU", "IUUUAOUUUOUIXUAUUA", "UUEOOUOOUXUIUUUUI", "IOEUUEUXUUIUUOUU", "OOIUUUUUUUOOIUU",
                "UIUUOUIUEUUUUU", "UUUAUIIEUUUUU", "UXIUEUUUOOII", "UOAAUAUEEEU", "UXUEIUXUUU", "UUIXUUUIU", "UAOIIUUU",
                "OUEOUIU", "UXUUOU", "EUUUU", "UUIU", "XUU", "UO", "E"},
               {14, 17, 12, 12, 10, 13, 22, 16, 22, 6, 13, 12, 17, 16, 18, 12, 10, 11, 17, 12},
               {14, 41, 30, 21, 37, 30, 50, 24, 19, 34, 17, 44, 23, 11, 23, 28, 61, 47, 41, 13});
}

// Takes the problem by value, so each run works on its own copy. `retries` is the number of failed
// attempts the plant was chosen for.
void RunBuildLayout(benchmark::State& state, ProblemState ps, int retries) {
  EnterBackend backend;
  console::Console con{backend, ".", {}, {}};
  bool built = false;
  for (auto _ : state) {
    // Laying fills the grid and takes departments out of the diagram, so both are reset before
    // each build; without this the second iteration would time a different problem. The resets are
    // part of the measured time.
    ps.LayoutGrid = {};
    ps.NodalDiagram = ps.NodalCopy;
    built = BuildLayout(ps, con);
  }
  // Looks at the count left by the last iteration. A change in the construction that alters the
  // attempts makes the timing incomparable, so it is reported as an error.
  if (ps.RetryCount != retries) state.SkipWithError("the problem no longer needs the attempts it was chosen for");
  // RetryCount counts failures, so a success adds one: 358 failures make 359 attempts. When
  // nothing fits, the 608 failures are all the attempts.
  state.counters["attempts"] = built ? ps.RetryCount + 1 : ps.RetryCount;
}

void BM_BuildLayoutFirstTime(benchmark::State& state) { RunBuildLayout(state, LaysFirstTime(), 0); }
void BM_BuildLayoutManyRetries(benchmark::State& state) { RunBuildLayout(state, ManyRetries(), 358); }
// One failed attempt for each cell of the frame as the start: 16 × 38 = 608.
void BM_BuildLayoutNoRoom(benchmark::State& state) { RunBuildLayout(state, NoRoom(), kStandardRows * kStandardCols); }

void BM_ScoreLayoutFullGrid(benchmark::State& state) {
  ProblemState ps = ManyRetries();
  // LayBlocks works in whatever frame the state holds; unlike BuildLayout it does not set the
  // standard one.
  ps.GridRows = kStandardRows;
  ps.GridCols = kStandardCols;
  // The layout is built once, outside the loop, so only the scoring is timed. An error raised
  // before the loop makes it run no iterations.
  if (!LayBlocks(ps, ps)) state.SkipWithError("no layout");
  for (auto _ : state) {
    ScoreLayout(ps, ps);
    benchmark::DoNotOptimize(ps.LayoutScore);
  }
}

BENCHMARK(BM_BuildLayoutFirstTime)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BuildLayoutManyRetries)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildLayoutNoRoom)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScoreLayoutFullGrid)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace korvel
