/*
 * Turns production flows into letter codes for department pairs, shows them as a chart and lets
 * the user change them. Both directions of a pair's flow are summed and ranked, the range from
 * largest to smallest is cut into five bands by the shares, and the band a flow falls in gives the
 * letter. The steps share the chart in ProblemState, so their order matters: ranking fills
 * PairFlow and PairOrder, which the banding reads together with CodePercent. Drawing, editing and
 * saving then work on the finished RelCode.
 */
#include "korvel/relchart/closeness_codes.h"

#include <string>
#include <utility>

#include "console/colours.h"
#include "host/numbers.h"
#include "korvel/relchart/chart_editor.h"
#include "korvel/store/input_files.h"

namespace korvel {

using namespace console;
using namespace host;

namespace {

// The position of a letter here is also its index in CodePercent, BandWidth and BandFloor, so the
// order must match theirs.
constexpr char kCodeLetters[] = "AEIOU";

// Counts unordered pairs: 4 departments give 6, and a single one gives 0.
int PairCount(const ProblemState& ps) { return ps.DeptCount * (ps.DeptCount - 1) / 2; }

// One share typed for `letter`, asked until it is short and below 1.
real32 AskShare(Console& con, char letter) {
  for (;;) {
    const std::string answer = Ask(con, std::string("What is your percentage for ") + letter);
    // The limit counts characters, so ".125" passes while "0.125" is asked again.
    if (answer.size() > 4) {
      PrintLine(con, "too long/invalid");
      continue;
    }
    const auto share = static_cast<real32>(ValueOf(answer));
    // Only the upper end is tested; a negative share is returned as typed.
    if (share < 1) return share;
    PrintLine(con, "Equal or greater than one!, try again");
  }
}

// Five shares typed in turn; a sum above 1 starts again from A.
void AskOwnShares(std::array<real32, 5>& shares, Console& con) {
  for (;;) {
    real32 sum = 0;
    int code = 0;
    for (; code < 5; ++code) {
      PrintLine(con);
      shares[code] = AskShare(con, kCodeLetters[code]);
      sum += shares[code];
      if (sum > 1) {
        PrintLine(con, " Sum greater than one!, try again");
        break;
      }
    }
    // The break above skips the increment, so even a fifth share that overshoots leaves code at 4
    // and the round restarts. A sum below 1 is accepted.
    if (code == 5) return;
  }
}

// "Do you wish to change any of the above codes (Y/N) ?", one key, no echo.
bool AskChangeCodes(Console& con) {
  SetTextWindow(con, 24, 25);
  SetColour(con, Blue, Green);
  Print(con, "Do you wish to change any of the above codes (Y/N) ?");
  for (;;) {
    const Key key = WaitKey(con);
    if (key.Is('Y') || key.Is('y')) {
      // Clears the question from row 24, where EditRelChart prints its note next.
      ClearTextWindow(con);
      return true;
    }
    if (key.Is('N') || key.Is('n')) return false;
    Beep(con);
  }
}

}  // namespace

void DeriveClosenessCodes(ProblemState& ps, Console& con) {
  // A single department has no pairs: nothing to band, only the diagonal.
  if (ps.DeptCount > 1) {
    // ps goes in twice, as the source of DeptCount and as the chart being written. Ranking must
    // come before AssignClosenessCodes, which takes the ends of the range from PairOrder.
    ListPairFlows(ps, ps);
    AskCodePercent(ps, con);
  }
  AssignClosenessCodes(ps, ps);
  SetColour(con, White, Black);
  ClearScreen(con);
  DrawRelChart(ps, con);
  if (AskChangeCodes(con)) EditRelChart(ps, con);
  SetColour(con, White, Black);
  // Saving comes last so that the user's edits are in the saved chart.
  if (IsYes(ps.SaveInput)) SaveItemsAndChart(ps, con);
}

void ListPairFlows(const ProblemState& ps, RelationshipChart& out) {
  int p = 0;
  for (int i = 1; i < ps.DeptCount; ++i) {
    for (int j = i + 1; j <= ps.DeptCount; ++j) {
      // The sum goes into the upper half first and is then mirrored. Running this again on the
      // same matrix would double the flows: 5 and 3 become 8 and 8, then 16 and 16.
      out.FlowMatrix[i][j] += out.FlowMatrix[j][i];
      out.FlowMatrix[j][i] = out.FlowMatrix[i][j];
      out.PairFlow[++p] = out.FlowMatrix[i][j];
    }
  }
  const int pairs = PairCount(ps);
  for (int a = 1; a <= pairs; ++a) out.PairOrder[a] = static_cast<int16>(a);
  // An exchange sort on the indices alone; PairFlow keeps the pair order that AssignClosenessCodes
  // walks through later.
  for (int a = 1; a < pairs; ++a)
    for (int b = a + 1; b <= pairs; ++b)
      if (out.PairFlow[out.PairOrder[a]] < out.PairFlow[out.PairOrder[b]])
        std::swap(out.PairOrder[a], out.PairOrder[b]);
}

void AskCodePercent(ProblemState& ps, Console& con) {
  ClearScreen(con);
  PrintLine(con, "Assuming a Normally distributed RELationship code system, ");
  PrintLine(con, "these percentages are used to assign the codes to the");
  PrintLine(con, "production rates, A: 0.15, E: 0.20, I: 0.30, O: 0.20, U: 0.15");
  PrintLine(con);
  AskCodeShares(ps.CodePercent, con);
}

void AskCodeShares(std::array<real32, 5>& shares, Console& con) {
  // Not AskYes: a refused answer is asked again with another prompt.
  std::string answer = Ask(con, " Do you wish to change them (Y/N)");
  for (;;) {
    if (IsNo(answer)) {
      shares = kDefaultCodePercent;
      return;
    }
    if (IsYes(answer)) {
      AskOwnShares(shares, con);
      return;
    }
    answer = Ask(con, "Type Y for Yes, N for No");
  }
}

void AssignClosenessCodes(const ProblemState& ps, RelationshipChart& out) {
  const int pairs = PairCount(ps);
  if (pairs > 0) {
    const std::int32_t top = out.PairFlow[out.PairOrder[1]];
    // PairOrder runs from largest to smallest, so its first and last entries give the range
    // without another search.
    const std::int32_t range = top - out.PairFlow[out.PairOrder[pairs]];
    std::int32_t floor = top;
    for (int code = 0; code < 5; ++code) {
      // A float share times a range below 2^29 is exact in double, so the
      // product is the extended-precision one before it is rounded.
      out.BandWidth[code] = ToInt32(static_cast<double>(out.CodePercent[code]) * range);
      // Widths are rounded one by one, so the last floor can miss the smallest flow: a range of 30
      // with the default shares gives 5+6+9+6+5 = 31.
      floor -= out.BandWidth[code];
      out.BandFloor[code] = floor;
    }
  }
  // Must visit the pairs in the same order as ListPairFlows, since p is the only link between a
  // flow and its pair.
  int p = 0;
  for (int i = 1; i < ps.DeptCount; ++i) {
    for (int j = i + 1; j <= ps.DeptCount; ++j) {
      const std::int32_t flow = out.PairFlow[++p];
      // A flow equal to a floor drops to the next band: with floors 85, 65, 35, 15, 0 a flow of 85
      // is E and 86 is A. The search stops at U, which takes whatever is left, including flows at
      // or below the last floor.
      int code = 0;
      while (code < 4 && flow <= out.BandFloor[code]) ++code;
      out.RelCode[i][j] = out.RelCode[j][i] = std::string(1, kCodeLetters[code]);
    }
  }
  // Assigned from a string, as a literal trips a false -Wrestrict in GCC 12.
  for (int d = 1; d <= ps.DeptCount; ++d) out.RelCode[d][d] = std::string("S");
}

void DrawRelChart(const ProblemState& ps, Console& con) { DrawCodeChart(ps.RelCode, ps.DeptCount, con); }

void DrawCodeChart(const Table2<std::string, 22, 22>& chart, int n, Console& con) {
  MoveCursor(con, 1, 1);
  Print(con, "   ");
  for (int d = 1; d <= n; ++d) Print(con, FieldFormat(d, "###"));
  for (int i = 1; i <= n; ++i) {
    MoveCursor(con, i + 2, 1);
    SetColour(con, White, Black);
    PrintNumber(con, static_cast<float>(i));
    for (int j = 1; j <= n; ++j) {
      const std::string& code = chart[i][j];
      // For j = 2 the blanks fill columns 7 and 8 and the code lands in column 9. Moving
      // explicitly keeps the columns fixed whatever width the row number took.
      MoveCursor(con, i + 2, 3 * j + 1);
      SetColour(con, White, Black);
      Print(con, "  ");
      SetColour(con, code == "U" ? Brown : code == "S" ? Yellow : White, Black);
      Print(con, code);
    }
  }
  SetColour(con, White, Black);
}

}  // namespace korvel
