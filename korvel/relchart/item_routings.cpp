/*
 * Takes the number of items and each item's sequence of departments from the keyboard and turns
 * the sequences into move counts, item lists and flows per ordered pair of departments. A refused
 * answer is asked again. EnterRoutings keeps a routing in a local vector until the user confirms
 * it and only then calls AddRouting, so a rejected one never reaches the tables. FoldRoutes must
 * run once, after the last item: it leaves the (j, i) counts in place, and a second run would add
 * them again.
 */
#include "korvel/relchart/item_routings.h"

#include <string>

#include "console/colours.h"
#include "host/numbers.h"

namespace korvel {

using namespace console;
using namespace host;

namespace {

// One routing as typed up to E; C takes back the last department.
std::vector<int16> AskRouting(const ProblemState& ps, Console& con) {
  std::vector<int16> routing;
  for (;;) {
    const std::string t = Ask(con, " -> ", {false, true});
    const char first = t.empty() ? ' ' : t[0];
    // The length test comes before the letters, so "ex" ends the routing but "end" is refused.
    if (t.size() > 2) {
      PrintLine(con, "** NOT VALID **");
    } else if (first == 'e' || first == 'E') {
      PrintLine(con);
      return routing;
    } else if (first == 'c' || first == 'C') {
      if (!routing.empty()) routing.pop_back();
    } else {
      const double v = ValueOf(t);
      const int last = routing.empty() ? 0 : routing.back();
      // The raw value is tested, not a rounded one, so .9 is out of range instead of becoming 1.
      if (v > ps.DeptCount || v < 1) {
        PrintLine(con, " ** <- out of range ->");
      } else if (v == last) {
        PrintLine(con, "  ** Back to the same dept.? Invalid **");
      } else if (routing.size() == kMaxRouting) {
        PrintLine(con, "  ** A routing holds at most 24 depts. **");
      } else {
        routing.push_back(ToInt16(v));
      }
    }
  }
}

// Shows the routing and asks whether it is to be typed again.
bool AskChangeRouting(Console& con, const std::vector<int16>& routing) {
  // Not AskYes: a refused answer shows the routing again above the question.
  for (;;) {
    SetColour(con, Yellow, Red);
    for (int16 dept : routing) PrintNumber(con, dept);
    SetColour(con, White, Black);
    PrintLine(con);
    const std::string answer = Ask(con, "Do you wish to change the above sequence (Y/N)");
    if (IsYes(answer)) return true;
    if (IsNo(answer)) return false;
    PrintLine(con, "type Y/N");
  }
}

}  // namespace

bool AskRetrieveSaved(Console& con) {
  // Not AskYes: a refused answer clears the screen and draws the question anew.
  for (;;) {
    SetColour(con, Blue, White);
    ClearScreen(con);
    MoveCursor(con, 8, 12);
    Print(con, "Do you wish to retrieve Items' attributes,");
    MoveCursor(con, 9, 12);
    Print(con, "REL-chart, and AREA / BLOCKS from disk    ");
    MoveCursor(con, 10, 12);
    const std::string answer = Ask(con, "(otherwise, you will be asked for each - Y/N)");
    if (IsYes(answer)) {
      SetColour(con, White, Black);
      return true;
    }
    if (IsNo(answer)) return false;
  }
}

void AskItemCount(ProblemState& ps, Console& con) {
  for (;;) {
    MoveCursor(con, 12, 5);
    const std::string answer = Ask(con, "How many items will you be processing (MAX=20)");
    if (answer.size() > 2) {
      Print(con, "   ==>>> NOT VALID");
      continue;
    }
    // Rounding comes before the range test, so .5 becomes 0 and is refused while .6 counts as 1.
    const double n = RoundHalfEven(ValueOf(answer));
    if (n >= 1 && n <= kMaxItems) {
      ps.ItemCount = static_cast<int16>(n);
      return;
    }
    MoveCursor(con, 22, 27);
    Print(con, "<<<--- Out of range --->>>");
  }
}

void EnterRoutings(ProblemState& ps, Console& con) {
  SetColour(con, White, Black);
  ClearScreen(con);
  PrintLine(con);
  PrintLine(con, "Please give the sequence of operations (i.e. depts.) for each item");
  PrintLine(con, " (ex. -> 3 -> 2 -> 4 ->7 )");
  PrintLine(con);
  PrintLine(con, "[Assign negative rate to the dept's that should not be adjacent to each other ]");
  for (int item = 1; item <= ps.ItemCount; ++item) {
    SetColour(con, LightGreen, Black);
    PrintLine(con);
    for (;;) {
      Print(con, "Sequence ( terminate by pressing E / e , change by C / c) for item: ");
      SetColour(con, Blinking(Yellow), Black);
      PrintLine(con, ps.ItemName[item]);
      SetColour(con, White, Black);
      const std::vector<int16> routing = AskRouting(ps, con);
      if (!AskChangeRouting(con, routing)) {
        AddRouting(ps, ps, item, routing);
        break;
      }
      // AskChangeRouting left the pen white; the repeated prompt needs its green back.
      SetColour(con, LightGreen, Black);
    }
  }
  FoldRoutes(ps, ps);
  for (int i = 1; i < ps.DeptCount; ++i) PrintLine(con);
}

void AddRouting(const ProblemState& ps, RelationshipChart& out, int item, const std::vector<int16>& routing) {
  out.ItemRate[item] = ps.ItemAttr[item][4];
  // Starting at the second department leaves nothing to do for a routing of none or one; only its
  // rate is recorded.
  for (std::size_t k = 1; k < routing.size(); ++k) {
    const int from = routing[k - 1], to = routing[k];
    out.RouteCount[from][to] = static_cast<int16>(out.RouteCount[from][to] + 1);
    // A count that has just become 1 means the pair had no moves, so a list still there is stale
    // and is replaced; from the second move on the item is appended, once per move.
    if (out.RouteCount[from][to] > 1) {
      out.RouteItems[from][to].push_back(static_cast<int16>(item));
    } else {
      out.RouteItems[from][to] = {static_cast<int16>(item)};
    }
    out.FlowMatrix[from][to] += out.ItemRate[item];
  }
}

void FoldRoutes(const ProblemState& ps, RelationshipChart& out) {
  for (int i = 1; i < ps.DeptCount; ++i) {
    for (int j = i + 1; j <= ps.DeptCount; ++j) {
      // Without this test a leftover list with no count behind it would be appended.
      if (out.RouteCount[j][i] <= 0) continue;
      // With 1-2-3 for item 1 and 3-2 for item 2, pair 2-3 gets the count 1 + 1 = 2 and the list
      // 1, 2. FlowMatrix is not folded here.
      out.RouteCount[i][j] = static_cast<int16>(out.RouteCount[i][j] + out.RouteCount[j][i]);
      out.RouteItems[i][j].insert(out.RouteItems[i][j].end(), out.RouteItems[j][i].begin(), out.RouteItems[j][i].end());
    }
  }
}

}  // namespace korvel
