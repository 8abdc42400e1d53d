#include "korvel/relchart/code_values.h"

#include <string>

#include "console/colours.h"
#include "host/numbers.h"
#include "korvel/store/input_files.h"

namespace korvel {

using namespace console;
using namespace host;

namespace {

constexpr int kX = 5;

// Six values typed in turn, each from -20 to 20; 99 stands for 0 (X: -1).
void AskOwnValues(ProblemState& ps, Console& con) {
  PrintLine(con);
  PrintLine(con,
            "Input your values for the codes A,E,I,O,U,X respectively, values must be within the range  20 & -20 "
            "(Must type 99 for 0)");
  for (int code = 0; code < 6; ++code) {
    for (;;) {
      const std::string answer = Ask(con, std::string("... ") + kChartCodes[code] + " =");
      if (answer.size() > 3) {
        PrintLine(con, " TOO LARGE!");
        continue;
      }
      const double v = RoundHalfEven(ValueOf(answer));
      if (v == 0 || v < -kMostCodeValue || (v > kMostCodeValue && v != 99)) {
        PrintLine(con, " INVALID");
        continue;
      }
      ps.CodeValues[code] = v != 99 ? static_cast<int16>(v) : code == kX ? int16{-1} : int16{0};
      break;
    }
  }
}

// The place of a chart letter in CodeValues; a blank counts as U, anything
// that is not A, E, I, O or U as X.
int CodeIndex(const std::string& letter) {
  if (letter == " ") return 4;
  for (int code = 0; code < kX; ++code)
    if (letter == std::string(1, kChartCodes[code])) return code;
  return kX;
}

}  // namespace

void SetCodeValues(ProblemState& ps, Console& con) {
  // Not AskYes: a refused answer gets the whole question again at row 22.
  for (;;) {
    PrintLine(con);
    SetColour(con, Brown, Cyan);
    ResetTextWindow(con);
    MoveCursor(con, 22, 1);
    PrintLine(con, "Do you wish to CHANGE the default values for the relationship");
    const std::string answer = Ask(con, " codes (A=4,E=3,I=2,O=1,U=0,X=-1) (Y/N)");
    SetColour(con, White, Black);
    if (IsNo(answer)) {
      ps.CodeValues = kDefaultCodeValues;
      break;
    }
    if (IsYes(answer)) {
      AskOwnValues(ps, con);
      break;
    }
  }
  RelValuesFromCodes(ps, ps);
  if (IsYes(ps.SaveInput)) SaveCodeValues(ps, con);
}

void RelValuesFromCodes(const ProblemState& ps, RelationshipChart& out) {
  for (int i = 1; i < ps.DeptCount; ++i) {
    for (int j = i + 1; j <= ps.DeptCount; ++j) {
      const int code = CodeIndex(out.RelCode[i][j]);
      if (code == kX) {
        if (out.CodeValues[kX] > 0) out.CodeValues[kX] = static_cast<int16>(-out.CodeValues[kX]);
        out.RelValue[i][j] = out.CodeValues[kX];
      } else {
        out.RelValue[i][j] = out.CodeValues[code];
      }
      out.RelValue[j][i] = out.RelValue[i][j];
    }
  }
}

}  // namespace korvel
