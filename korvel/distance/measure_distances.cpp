#include "korvel/distance/measure_distances.h"

#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "console/colours.h"
#include "host/numbers.h"
#include "korvel/layout/layout_display.h"
#include "korvel/state/questions.h"
#include "korvel/store/input_files.h"

namespace korvel {

using namespace console;
using namespace host;

namespace {

constexpr int kMessageRow = 24;

struct Block {
  int row = 1;
  int col = 1;
};

// The first block of the pair under way and its department.
struct Chosen {
  Block block;
  int dept = 0;
};

// What the dialogue keeps between keys.
struct Measuring {
  int16 side = 0;  // feet per block
  Block at;        // the block under the cursor
  std::optional<Chosen> first;
  int measured = 0;  // pairs measured in this dialogue
};

// The cursor sits on the second character of the block's number.
void PlaceCursor(Console& con, Block at) { MoveCursor(con, BlockScreenRow(at.row), BlockScreenCol(at.col) + 1); }

int Wrap(int index, int delta, int last) {
  index += delta;
  if (index < 1) return last;
  if (index > last) return 1;
  return index;
}

// Rows 20 to 23 from the cursor, which is at row 20.
void ShowInstructions(Console& con) {
  SetColour(con, Yellow, Blue);
  Print(con, "use the ARROW KEYS to point to the desired block of");
  PrintLine(con, "your dept, then hit ENTER to select it (turn Caps & Num Locks OFF).");
  PrintLine(con, "PRESS >>> q/Q <<< TO quit - Press  F2  to see distances so far");
  PrintLine(con, "you will here a beep once the dist. for two depts. is calculated");
  SetColour(con, White, Black);
}

void ShowDistanceTable(const ProblemState& ps, Console& con) {
  const int n = ps.DeptCount;
  ClearScreen(con);
  MoveCursor(con, 3, 2);
  std::string heading = "    ";
  for (int b = 1; b <= n; ++b) heading += FieldFormat(b, "####");
  Print(con, heading);
  for (int a = 1; a <= n; ++a) {
    MoveCursor(con, 3 + a, 2);
    std::string line = FieldFormat(a, "####");
    for (int b = 1; b <= n; ++b) line += FieldFormat(ps.DistanceMatrix[a][b], "####");
    Print(con, line);
  }
  MoveCursor(con, kMessageRow, 1);
  Print(con, " Hit D/d to display the layout");
}

void Refuse(Console& con, std::string_view message) {
  MoveCursor(con, kMessageRow, 1);
  Print(con, message);
  Beep(con);
}

// Enter on the block under the cursor: the first of a pair is remembered;
// the second one, when it is of another department and the pair is new,
// gives the distance. True when that pair was the last one to measure.
bool ChooseBlock(ProblemState& ps, Console& con, Measuring& m) {
  MoveCursor(con, kMessageRow, 1);
  Print(con, std::string(74, ' '));
  const int d = ps.LayoutGrid[m.at.row][m.at.col];
  bool all_measured = false;
  if (d == 0) {
    Refuse(con, " There is no department here! ");
  } else if (!m.first) {
    m.first = Chosen{m.at, d};
  } else if (d == m.first->dept) {
    Refuse(con, "MOVE OVER TO ANOTHER DEPARTMENT");
  } else if (ps.PairMeasured[m.first->dept][d] == 1) {
    Refuse(con, "DIST. BETN. DEPTS." + FreeFormat(static_cast<float>(m.first->dept)) + "AND" +
                    FreeFormat(static_cast<float>(d)) + " HAS ALREADY BEEN DETERMINED, GET ANOTHER ONE");
  } else {
    const Chosen& first = *m.first;
    ps.PairMeasured[first.dept][d] = ps.PairMeasured[d][first.dept] = 1;
    ++m.measured;
    Tone(con, 1000, 4);
    const int between = std::abs(first.block.row - m.at.row) + std::abs(first.block.col - m.at.col) - 1;
    ps.DistanceMatrix[first.dept][d] = ps.DistanceMatrix[d][first.dept] = Wrap16(m.side * between);
    m.first.reset();
    all_measured = m.measured == ps.DeptCount * (ps.DeptCount - 1) / 2;
  }
  PlaceCursor(con, m.at);
  return all_measured;
}

// A failed write is told in rows 24 and 25, under the layout.
void SaveMeasuredDistances(const ProblemState& ps, Console& con) {
  SetTextWindow(con, kMessageRow, 25);
  SaveDistances(ps, con, kMeasuredDistanceFile);
  ResetTextWindow(con);
}

}  // namespace

void MeasureDistances(ProblemState& ps, Console& con) {
  SetTextWindow(con, 20, 24);
  ClearTextWindow(con);
  Measuring m;
  m.side = ps.BlockSide != 0 ? ToInt16(ps.BlockSide)
                             : AskFeetPerBlock(con, "How many FEET is your BLOCK SIZE (max = 99 feet)", 2,
                                               "** too large/invalid **", "** too small/invalid **");
  // An iteration re-run computes its distances; without an answer of its
  // own it takes the block side measured with.
  if (ps.DistanceBlockSide == 0) ps.DistanceBlockSide = m.side;
  ClearTextWindow(con);
  ShowInstructions(con);
  ResetTextWindow(con);
  const bool was_shown = con.display.text.cursor_shown;
  ShowCursor(con, true);
  PlaceCursor(con, m.at);
  for (;;) {
    const Key key = WaitKey(con);
    if (key.Is('q') || key.Is('Q')) break;
    if (key.code == KeyCode::Up || key.code == KeyCode::Down) {
      m.at.row = Wrap(m.at.row, key.code == KeyCode::Up ? -1 : 1, ps.GridRows);
      PlaceCursor(con, m.at);
    } else if (key.code == KeyCode::Left || key.code == KeyCode::Right) {
      m.at.col = Wrap(m.at.col, key.code == KeyCode::Left ? -1 : 1, ps.GridCols);
      PlaceCursor(con, m.at);
    } else if (key.code == KeyCode::Enter) {
      if (ChooseBlock(ps, con, m)) {
        if (IsYes(ps.SaveInput)) SaveMeasuredDistances(ps, con);
        break;
      }
    } else if (key.code == KeyCode::F2) {
      ShowDistanceTable(ps, con);
    } else if (key.Is('D') || key.Is('d')) {
      ShowLayout(ps, con, {.with_score = false});
      MoveCursor(con, 20, 1);
      ShowInstructions(con);
      m.at = Block{};
      PlaceCursor(con, m.at);
    }
  }
  MoveCursor(con, 25, 1);
  Ask(con, "hit ENTER to exit!", {.question_mark = false, .stay_on_line = true});
  ShowCursor(con, was_shown);
  MoveCursor(con, 18, 9);
}

}  // namespace korvel
