/*
 * Takes a self-contained snapshot of a problem's layout and derives areas and CSV lines from it.
 * The grid is scored into a scratch copy, then the blocks, names and pair shares are gathered into
 * one value, so later changes to the problem don't reach it. Departments keep their numbers as
 * indexes, with slot 0 unused.
 */
#include "korvel/layout/scored_layout.h"

#include <utility>

#include "host/csv_field.h"
#include "host/numbers.h"
#include "korvel/layout/layout_score.h"

namespace korvel {

ScoredLayout TakeScoredLayout(const ProblemState& ps, std::vector<std::string> names, int feet_per_block) {
  // A recalled layout shows its saved score without scoring the grid.
  PlantLayout scored = ps;
  ScoreLayout(ps, scored);
  const int n = ps.DeptCount;
  ScoredLayout layout;
  layout.blocks.assign(static_cast<std::size_t>(n) + 1, 0);
  for (int r = 1; r <= ps.GridRows; ++r) {
    std::vector<int>& row = layout.rows.emplace_back();
    for (int c = 1; c <= ps.GridCols; ++c) {
      const int d = ps.LayoutGrid[r][c];
      row.push_back(d);
      // Other values stay in the row but aren't counted.
      if (d >= 1 && d <= n) ++layout.blocks[static_cast<std::size_t>(d)];
    }
  }
  // Pads missing names with empty ones and cuts extras, so every department can be looked up.
  names.resize(static_cast<std::size_t>(n) + 1);
  layout.names = std::move(names);
  // Four departments give six pairs: 1-2, 1-3, 1-4, 2-3, 2-4, 3-4.
  for (int a = 1; a < n; ++a)
    for (int b = a + 1; b <= n; ++b) {
      const int value = ps.RelValue[a][b], between = scored.BlockGap[a][b];
      layout.pairs.push_back({a, b, ps.RelCode[a][b], value, between, value * between});
    }
  layout.score = scored.LayoutScore;
  layout.feet_per_block = feet_per_block;
  return layout;
}

std::optional<long> AreaOf(const ScoredLayout& layout, int d) {
  if (layout.feet_per_block <= 0) return std::nullopt;
  // Widened before multiplying; 12 blocks of 10 ft give 1200.
  return static_cast<long>(layout.blocks[static_cast<std::size_t>(d)]) * layout.feet_per_block * layout.feet_per_block;
}

std::vector<std::string> PairTableCsv(const ScoredLayout& layout) {
  std::vector<std::string> lines = {"a,b,name_a,name_b,code,value,blocks_between,contribution"};
  for (const PairShare& p : layout.pairs)
    lines.push_back(
        host::CsvLine({std::to_string(p.a), std::to_string(p.b), layout.names[static_cast<std::size_t>(p.a)],
                       layout.names[static_cast<std::size_t>(p.b)], p.code, std::to_string(p.value),
                       std::to_string(p.between), std::to_string(p.share)}));
  return lines;
}

int DialogueBlockSide(const ProblemState& ps) {
  // Ties go to the even number: 12.5 becomes 12.
  if (ps.BlockSide > 0) return static_cast<int>(host::RoundHalfEven(ps.BlockSide));
  return ps.DistanceBlockSide > 0 ? ps.DistanceBlockSide : 0;
}

}  // namespace korvel
