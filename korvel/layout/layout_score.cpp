#include "korvel/layout/layout_score.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "host/numbers.h"

namespace korvel {

namespace {

struct BlockAt {
  int r, c;
};

}  // namespace

// Each pair's gap is the least distance over the blocks the row-major scan
// meets: the first BlockCount blocks of each department. Collecting those
// blocks once gives the same gaps as rescanning the grid for every block.
void ScoreLayout(const ProblemState& ps, PlantLayout& out) {
  const int n = ps.DeptCount;
  std::vector<std::vector<BlockAt>> blocks(n + 1);
  for (int r = 1; r <= out.GridRows; ++r)
    for (int c = 1; c <= out.GridCols; ++c) {
      const int d = out.LayoutGrid[r][c];
      if (d >= 1 && d <= n) blocks[d].push_back({r, c});
    }
  // A count of 0 or less never runs out, so the scan takes every block.
  std::vector<std::size_t> scanned(n + 1);
  for (int d = 1; d <= n; ++d) {
    const std::size_t count = ps.BlockCount[d] > 0 ? static_cast<std::size_t>(ps.BlockCount[d]) : blocks[d].size();
    scanned[d] = std::min(count, blocks[d].size());
  }
  for (int d1 = 1; d1 < n; ++d1) {
    // A first department short of its count never completes: its gaps stay.
    if (ps.BlockCount[d1] <= 0 || blocks[d1].size() < static_cast<std::size_t>(ps.BlockCount[d1])) continue;
    for (int d2 = d1 + 1; d2 <= n; ++d2) {
      int gap = 999;
      for (std::size_t a = 0; a < scanned[d1]; ++a)
        for (std::size_t b = 0; b < scanned[d2]; ++b) {
          const BlockAt p = blocks[d1][a], q = blocks[d2][b];
          gap = std::min(gap, std::abs(p.c - q.c) + std::abs(p.r - q.r) - 1);
        }
      out.BlockGap[d1][d2] = out.BlockGap[d2][d1] = static_cast<int16>(gap);
    }
  }
  int16 score = 0;
  for (int d1 = 1; d1 < n; ++d1)
    for (int d2 = d1 + 1; d2 <= n; ++d2) score = host::Wrap16(score + ps.RelValue[d1][d2] * out.BlockGap[d1][d2]);
  out.LayoutScore = score;
}

void ShowScore(ProblemState& ps, console::Console& con, std::string_view note) {
  const bool silent = IsSilent(ps);
  if (silent) {
    ScoreLayout(ps, ps);
  } else {
    if (ps.LayoutScore <= 0) {
      console::MoveCursor(con, 22, 1);
      console::Print(con, "     The SCORE is being computed, please WAIT . . .");
      ScoreLayout(ps, ps);
    }
    console::SetTextWindow(con, 20, 25);
    console::ClearTextWindow(con);
    console::Print(con, " The  S C O R E  for the above LAYOUT =");
    console::PrintNumber(con, ps.LayoutScore);
    console::PrintLine(con);
    console::PrintLine(con, note);
    console::PrintLine(con, "(if HARD COPY is desired, press the 'Shift' AND the 'Prt Sc' keys");
    console::PrintLine(con, " AT THE SAME TIME)");
    console::PrintLine(con);
  }
  const int pass = ps.PassNumber;
  if (pass == 2) ps.ScoreHistory[1] = ps.LayoutScore;
  if (pass >= 0 && pass < static_cast<int>(ps.ScoreHistory.size())) ps.ScoreHistory[pass] = ps.LayoutScore;
  ps.LastScore = ps.LayoutScore;
  ps.LayoutScore = 0;
  if (!silent) console::Ask(con, "HIT 'Enter' TO CONTINUE", {.question_mark = false});
}

}  // namespace korvel
