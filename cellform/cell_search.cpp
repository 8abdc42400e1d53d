#include "cellform/cell_search.h"

#include <algorithm>
#include <cstdint>
#include <random>

namespace cellform {

namespace {

// Local searches from each start; after this many without a new best the
// search goes back to its best.
constexpr int kRoundsPerStart = 2000;
// And at most about this many looks at a member, an operation or a cell
// pair for all the starts together, so that large matrices end in time.
constexpr std::int64_t kStepsInAll = 1'000'000'000;
// The most cells the search opens beyond its starts' largest.
constexpr int kSpareCells = 32;
constexpr int kRoundsBeforeReturn = 40;
// A shake moves this many machines or components, at random.
constexpr int kShakeMoves = 3;
constexpr unsigned kSeed = 20260101;

// The efficacy as its two terms: ones inside the cells, and e + voids.
struct Efficacy {
  std::int64_t ones_inside = 0;
  std::int64_t within = 1;
};

bool Better(const Efficacy& x, const Efficacy& y) { return x.ones_inside * y.within > y.ones_inside * x.within; }

// Cells 0..count-1 with the counts every move reads: per machine the
// operations it has in each cell's components, per component in each cell's
// machines.
struct State {
  const Incidence* matrix = nullptr;
  int width = 0;  // cells at most
  int count = 0;
  std::vector<int> machine_cell, component_cell;
  std::vector<int> machines_in, components_in;
  std::vector<int> machine_ones, component_ones;  // [m * width + c], [k * width + c]
  std::int64_t ones_inside = 0;
  std::int64_t entries_inside = 0;

  int& MachineOnes(int m, int c) { return machine_ones[static_cast<std::size_t>(m) * width + c]; }
  int& ComponentOnes(int k, int c) { return component_ones[static_cast<std::size_t>(k) * width + c]; }
  Efficacy Now() const { return Of(ones_inside, entries_inside); }
  Efficacy Of(std::int64_t ones, std::int64_t entries) const { return {ones, matrix->operations + entries - ones}; }
};

State MakeState(const Incidence& matrix, const CellAssignment& start, int width) {
  State s;
  s.matrix = &matrix;
  s.width = width;
  s.count = start.count;
  s.machine_cell.assign(static_cast<std::size_t>(matrix.machines) + 1, 0);
  s.component_cell.assign(static_cast<std::size_t>(matrix.components) + 1, 0);
  for (int m = 1; m <= matrix.machines; ++m) s.machine_cell[m] = start.machine_cell[m] - 1;
  for (int k = 1; k <= matrix.components; ++k) s.component_cell[k] = start.component_cell[k] - 1;
  s.machines_in.assign(static_cast<std::size_t>(s.width), 0);
  s.components_in.assign(static_cast<std::size_t>(s.width), 0);
  s.machine_ones.assign(static_cast<std::size_t>(matrix.machines + 1) * s.width, 0);
  s.component_ones.assign(static_cast<std::size_t>(matrix.components + 1) * s.width, 0);
  for (int m = 1; m <= matrix.machines; ++m) {
    ++s.machines_in[s.machine_cell[m]];
    for (int k : matrix.components_of[m]) {
      ++s.MachineOnes(m, s.component_cell[k]);
      ++s.ComponentOnes(k, s.machine_cell[m]);
      s.ones_inside += s.machine_cell[m] == s.component_cell[k];
    }
  }
  for (int k = 1; k <= matrix.components; ++k) ++s.components_in[s.component_cell[k]];
  for (int c = 0; c < s.count; ++c)
    s.entries_inside += static_cast<std::int64_t>(s.machines_in[c]) * s.components_in[c];
  return s;
}

void MoveMachine(State& s, int m, int to) {
  const int from = s.machine_cell[m];
  for (int k : s.matrix->components_of[m]) {
    --s.ComponentOnes(k, from);
    ++s.ComponentOnes(k, to);
  }
  s.ones_inside += s.MachineOnes(m, to) - s.MachineOnes(m, from);
  s.entries_inside += s.components_in[to] - s.components_in[from];
  --s.machines_in[from];
  ++s.machines_in[to];
  s.machine_cell[m] = to;
}

void MoveComponent(State& s, int k, int to) {
  const int from = s.component_cell[k];
  for (int m : s.matrix->machines_of[k]) {
    --s.MachineOnes(m, from);
    ++s.MachineOnes(m, to);
  }
  s.ones_inside += s.ComponentOnes(k, to) - s.ComponentOnes(k, from);
  s.entries_inside += s.machines_in[to] - s.machines_in[from];
  --s.components_in[from];
  ++s.components_in[to];
  s.component_cell[k] = to;
}

// Cell `gone`, now empty, takes the last cell's number.
void CloseCell(State& s, int gone) {
  const int last = s.count - 1;
  if (gone != last) {
    for (int m = 1; m <= s.matrix->machines; ++m) {
      if (s.machine_cell[m] == last) s.machine_cell[m] = gone;
      s.MachineOnes(m, gone) = s.MachineOnes(m, last);
    }
    for (int k = 1; k <= s.matrix->components; ++k) {
      if (s.component_cell[k] == last) s.component_cell[k] = gone;
      s.ComponentOnes(k, gone) = s.ComponentOnes(k, last);
    }
    s.machines_in[gone] = s.machines_in[last];
    s.components_in[gone] = s.components_in[last];
  }
  for (int m = 1; m <= s.matrix->machines; ++m) s.MachineOnes(m, last) = 0;
  for (int k = 1; k <= s.matrix->components; ++k) s.ComponentOnes(k, last) = 0;
  s.machines_in[last] = s.components_in[last] = 0;
  --s.count;
}

void Merge(State& s, int into, int gone) {
  for (int m = 1; m <= s.matrix->machines; ++m)
    if (s.machine_cell[m] == gone) MoveMachine(s, m, into);
  for (int k = 1; k <= s.matrix->components; ++k)
    if (s.component_cell[k] == gone) MoveComponent(s, k, into);
  CloseCell(s, gone);
}

// A new cell of machine m and component k, which leave cells that keep others.
void OpenCell(State& s, int m, int k) {
  const int cell = s.count++;
  MoveMachine(s, m, cell);
  MoveComponent(s, k, cell);
}

// The cell other than `from` whose efficacy `after(c)` is highest and above
// the efficacy now, or -1.
template <typename After>
int BestOtherCell(const State& s, int from, After after) {
  Efficacy best = s.Now();
  int to = -1;
  for (int c = 0; c < s.count; ++c) {
    if (c == from) continue;
    const Efficacy e = after(c);
    if (Better(e, best)) best = e, to = c;
  }
  return to;
}

// The best move of each machine, then of each component, taken when it
// raises the efficacy; true when one was taken.
bool MoveMembers(State& s) {
  bool moved = false;
  for (int m = 1; m <= s.matrix->machines; ++m) {
    const int from = s.machine_cell[m];
    if (s.machines_in[from] == 1) continue;
    const int to = BestOtherCell(s, from, [&](int c) {
      return s.Of(s.ones_inside + s.MachineOnes(m, c) - s.MachineOnes(m, from),
                  s.entries_inside + s.components_in[c] - s.components_in[from]);
    });
    if (to >= 0) MoveMachine(s, m, to), moved = true;
  }
  for (int k = 1; k <= s.matrix->components; ++k) {
    const int from = s.component_cell[k];
    if (s.components_in[from] == 1) continue;
    const int to = BestOtherCell(s, from, [&](int c) {
      return s.Of(s.ones_inside + s.ComponentOnes(k, c) - s.ComponentOnes(k, from),
                  s.entries_inside + s.machines_in[c] - s.machines_in[from]);
    });
    if (to >= 0) MoveComponent(s, k, to), moved = true;
  }
  return moved;
}

// The best new cell of one operation, taken from cells that keep others.
bool OpenBestCell(State& s) {
  if (s.count == s.width) return false;
  Efficacy best = s.Now();
  int best_m = 0, best_k = 0;
  for (int m = 1; m <= s.matrix->machines; ++m) {
    const int a = s.machine_cell[m];
    if (s.machines_in[a] == 1) continue;
    for (int k : s.matrix->components_of[m]) {
      const int b = s.component_cell[k];
      if (s.components_in[b] == 1) continue;
      const int same = a == b;
      const std::int64_t ones = s.ones_inside - s.MachineOnes(m, a) - (s.ComponentOnes(k, b) - same) + 1;
      const std::int64_t entries = s.entries_inside - s.components_in[a] - (s.machines_in[b] - same) + 1;
      const Efficacy e = s.Of(ones, entries);
      if (Better(e, best)) best = e, best_m = m, best_k = k;
    }
  }
  if (best_m == 0) return false;
  OpenCell(s, best_m, best_k);
  return true;
}

// The best merger of two cells, when it raises the efficacy.
bool MergeBestPair(State& s) {
  const int n = s.count;
  std::vector<std::int64_t> between(static_cast<std::size_t>(n) * n, 0);  // machines of a, components of b
  for (int m = 1; m <= s.matrix->machines; ++m)
    for (int c = 0; c < n; ++c) between[static_cast<std::size_t>(s.machine_cell[m]) * n + c] += s.MachineOnes(m, c);
  Efficacy best = s.Now();
  int into = -1, gone = -1;
  for (int a = 0; a < n; ++a)
    for (int b = a + 1; b < n; ++b) {
      const Efficacy e = s.Of(
          s.ones_inside + between[static_cast<std::size_t>(a) * n + b] + between[static_cast<std::size_t>(b) * n + a],
          s.entries_inside + static_cast<std::int64_t>(s.machines_in[a]) * s.components_in[b] +
              static_cast<std::int64_t>(s.machines_in[b]) * s.components_in[a]);
      if (Better(e, best)) best = e, into = a, gone = b;
    }
  if (into < 0) return false;
  Merge(s, into, gone);
  return true;
}

// The steps of one pass of the local search, and of a copy of the state.
std::int64_t PassSteps(const State& s) {
  const Incidence& matrix = *s.matrix;
  return static_cast<std::int64_t>(matrix.machines + matrix.components) * (s.count + s.width) + matrix.operations +
         static_cast<std::int64_t>(s.count) * s.count;
}

// The number of passes.
int LocalSearch(State& s) {
  int passes = 1;
  while (MoveMembers(s) || OpenBestCell(s) || MergeBestPair(s)) ++passes;
  return passes;
}

// A few machines and components moved at random, sometimes a cell opened
// or two merged, keeping every cell with a machine and a component.
void Shake(State& s, std::mt19937& rng) {
  const Incidence& matrix = *s.matrix;
  for (int i = 0; i < kShakeMoves; ++i) {
    const unsigned kind = rng() % 8;
    if (kind == 0 && s.count < s.width) {
      const int m = 1 + static_cast<int>(rng() % matrix.machines);
      if (matrix.components_of[m].empty() || s.machines_in[s.machine_cell[m]] == 1) continue;
      const int k = matrix.components_of[m][rng() % matrix.components_of[m].size()];
      if (s.components_in[s.component_cell[k]] == 1) continue;
      OpenCell(s, m, k);
    } else if (kind == 1 && s.count > 1) {
      const int a = static_cast<int>(rng() % s.count);
      const int b = static_cast<int>(rng() % s.count);
      if (a != b) Merge(s, std::min(a, b), std::max(a, b));
    } else if (s.count > 1 && kind % 2 == 0) {
      const int m = 1 + static_cast<int>(rng() % matrix.machines);
      const int to = static_cast<int>(rng() % s.count);
      if (s.machines_in[s.machine_cell[m]] > 1 && to != s.machine_cell[m]) MoveMachine(s, m, to);
    } else if (s.count > 1) {
      const int k = 1 + static_cast<int>(rng() % matrix.components);
      const int to = static_cast<int>(rng() % s.count);
      if (s.components_in[s.component_cell[k]] > 1 && to != s.component_cell[k]) MoveComponent(s, k, to);
    }
  }
}

State Iterate(State start, std::int64_t steps, std::mt19937& rng) {
  steps -= LocalSearch(start) * PassSteps(start);
  State best = start;
  State current = start;
  int since_best = 0;
  for (int round = 0; round < kRoundsPerStart && steps > 0; ++round) {
    State trial = current;
    Shake(trial, rng);
    steps -= LocalSearch(trial) * PassSteps(trial);
    if (Better(trial.Now(), best.Now())) {
      best = trial;
      since_best = 0;
    } else if (++since_best == kRoundsBeforeReturn) {
      current = best;
      since_best = 0;
      continue;
    }
    if (!Better(current.Now(), trial.Now())) current = std::move(trial);
  }
  return best;
}

CellAssignment Numbered(const State& s) {
  const Incidence& matrix = *s.matrix;
  std::vector<int> number(static_cast<std::size_t>(s.count), 0);
  CellAssignment cells;
  cells.machine_cell.assign(static_cast<std::size_t>(matrix.machines) + 1, 0);
  cells.component_cell.assign(static_cast<std::size_t>(matrix.components) + 1, 0);
  for (int m = 1; m <= matrix.machines; ++m) {
    int& n = number[s.machine_cell[m]];
    if (n == 0) n = ++cells.count;
    cells.machine_cell[m] = n;
  }
  for (int k = 1; k <= matrix.components; ++k) cells.component_cell[k] = number[s.component_cell[k]];
  return cells;
}

}  // namespace

CellAssignment MaximiseEfficacy(const Incidence& matrix, const std::vector<CellAssignment>& starts) {
  std::mt19937 rng(kSeed);
  int most = 0;
  for (const CellAssignment& start : starts) most = std::max(most, start.count);
  const int width = std::min({matrix.machines, matrix.components, most + kSpareCells});
  const std::int64_t steps = kStepsInAll / static_cast<std::int64_t>(starts.size());
  State best = MakeState(matrix, starts.front(), width);
  for (const CellAssignment& start : starts) {
    State found = Iterate(MakeState(matrix, start, width), steps, rng);
    if (Better(found.Now(), best.Now())) best = std::move(found);
  }
  return Numbered(best);
}

}  // namespace cellform
