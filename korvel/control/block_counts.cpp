#include "korvel/control/block_counts.h"

#include <string>
#include <vector>

#include "console/colours.h"
#include "host/numbers.h"
#include "korvel/store/data_files.h"
#include "korvel/store/input_files.h"

namespace korvel {

using namespace console;
using namespace host;

namespace {

constexpr int kMaxArea = 32000;
constexpr char kExceedsTotal[] = "  EXCEEDS the maximum TOTAL allowed (608)!, TRY AGAIN";
constexpr char kReminder[] =
    "(Reminder: Due to screen limitations, TOTAL number of blocks for the layout may not exceed 608!";

// A correction "department , value": asked until both parts are short
// enough (blanks around them do not count) and the department is 1..N.
struct Correction {
  int16 dept;
  std::string value;
};

Correction AskCorrection(const ProblemState& ps, Console& con, const char* prompt, std::size_t value_width,
                         const char* too_long, const char* no_such_dept) {
  for (;;) {
    const std::vector<std::string> parts = SplitAnswers(Ask(con, prompt));
    const std::string dept = TrimBlanks(parts[0]);
    const std::string value = parts.size() > 1 ? TrimBlanks(parts[1]) : "";
    if (value.size() > value_width || dept.size() > 2) {
      PrintLine(con, too_long);
      continue;
    }
    const double n = ValueOf(dept);
    if (n >= 1 && n <= ps.DeptCount) return {ToInt16(n), value};
    PrintLine(con, no_such_dept);
  }
}

// "Do you wish to use the # of BLOCKS/AREAS of the previous problem": true
// when the saved counts were read.
bool AskReuseBlocks(ProblemState& ps, Console& con) {
  // Not AskYes: a refused answer clears the screen and draws the question anew.
  for (;;) {
    ClearScreen(con);
    MoveCursor(con, 22, 20);
    SetColour(con, Blinking(Red), Black);
    Print(con, "MUST HAVE ALREADY SAVED BLOCKS/AREAS!!!");
    SetColour(con, White, Black);
    MoveCursor(con, 8, 6);
    const std::string answer = Ask(con, "Do you wish to use the # of BLOCKS/AREAS of the previous problem (Y/N)");
    if (IsNo(answer)) return false;
    if (!IsYes(answer)) continue;
    if (IsNo(ps.SaveInput)) {
      MoveCursor(con, 11, 5);
      SetColour(con, Blinking(Red), Black);
      Ask(con, " YOU DID NOT ASK TO SAVE ANY INPUT, HIT Enter TO CONT.", {false, false});
      SetColour(con, White, Black);
      return false;
    }
    std::string err;
    if (LoadBlockCounts(ps, con, &err)) return true;
    ReportFileError(con, err);
  }
}

// The typed count of one department, 1..608.
int16 AskDeptBlocks(Console& con, int dept) {
  for (;;) {
    PrintLine(con, "Number of blocks for department: " + FreeFormat(static_cast<float>(dept)));
    const std::string answer = Ask(con, "");
    if (answer.size() > 3) {
      PrintLine(con, " ... TOO L A R G E! ");
      continue;
    }
    const double n = RoundHalfEven(ValueOf(answer));
    if (n > kMaxBlocks) {
      PrintNumber(con, static_cast<float>(n));
      PrintLine(con, std::string(kExceedsTotal) + " ");
    } else if (n < 1) {
      PrintLine(con, " *NOT VALID* ");
    } else {
      return static_cast<int16>(n);
    }
  }
}

// One correction of a typed count. A count of 0 or less is refused and not
// stored, so no department is left without blocks; one above 608 is stored
// for the total check to catch.
void CorrectBlockCount(ProblemState& ps, Console& con) {
  for (;;) {
    const Correction c = AskCorrection(ps, con, "Input  'DEPARTMENT NUMBER , NUMBER OF BLOCKS'--,--", 3,
                                       "... TOO L A R G E!", "... DEPT. # OUT OF RANGE");
    const double n = RoundHalfEven(ValueOf(c.value));
    if (n <= 0) {
      PrintLine(con, "--> 0 BLOCKS!!??? ");
      continue;
    }
    ps.BlockCount[c.dept] = static_cast<int16>(n);
    if (n > kMaxBlocks) {
      PrintNumber(con, static_cast<float>(n));
      PrintLine(con, kExceedsTotal);
      PrintLine(con);
    }
    return;
  }
}

// The counts typed department by department, a running total above 608
// starting them again, then the corrections and the list of the counts.
void AskTypedBlocks(ProblemState& ps, Console& con) {
  for (bool over = true; over;) {
    PrintLine(con, kReminder);
    PrintLine(con);
    int total = 0;
    over = false;
    for (int d = 1; d <= ps.DeptCount && !over; ++d) {
      ps.BlockCount[d] = AskDeptBlocks(con, d);
      total += ps.BlockCount[d];
      if (total > kMaxBlocks) {
        PrintNumber(con, static_cast<float>(total));
        PrintLine(con, std::string(kExceedsTotal) + " ");
        over = true;
      }
    }
  }
  // Not AskYes: after a correction, or a refused answer, another prompt asks.
  std::string answer = Ask(con, "Any MISTAKES ( Y or N)");
  while (!IsNo(answer)) {
    if (IsYes(answer)) {
      CorrectBlockCount(ps, con);
      answer = Ask(con, "Any more corrections ( Y  or  N )");
    } else {
      answer = Ask(con, "TYPE  Y  or  N");
    }
  }
  ClearScreen(con);
  PrintLine(con);
  PrintLine(con, "[] [] [] [] [] BLOCKS AS TYPED BY YOU [] [] [] [] []");
  for (int d = 1; d <= ps.DeptCount; ++d) {
    PrintLine(con, "Number of blocks for department(" + FreeFormat(static_cast<float>(d)) +
                       ")=" + FreeFormat(ps.BlockCount[d]));
  }
  PrintLine(con);
  Ask(con, " Hit < Return > to see the LAYOUT ...");
}

// The refusal of an area, or nullptr for an area of 1..32000.
const char* AreaRefusal(double area) {
  if (area > kMaxArea) return " ... MAGNITUDE OF THE AREA UNACCEPTABLE (MAX=32000 SQ FT); TRY AGAIN";
  if (area < 1) return " * INVALID * ";
  return nullptr;
}

void CorrectArea(ProblemState& ps, Console& con) {
  for (;;) {
    const Correction c = AskCorrection(ps, con, "Input the 'DEPARTMENT NUMBER , AREA'", 5,
                                       " ... VALUE(S) OUT OF RANGE / INVALID ", "... DEPT. OUT OF RANGE / INVALID");
    const double area = RoundHalfEven(ValueOf(c.value));
    if (const char* refusal = AreaRefusal(area)) {
      PrintLine(con, refusal);
      continue;
    }
    ps.DeptArea[c.dept] = static_cast<int16>(area);
    return;
  }
}

// The areas department by department, the corrections, and the list.
void AskAreas(ProblemState& ps, Console& con) {
  PrintLine(con);
  PrintLine(con, "Please input departmental areas (square feet)");
  for (int d = 1; d <= ps.DeptCount; ++d) {
    for (;;) {
      const std::string answer = Ask(con, "DEPARTMENT #" + FreeFormat(static_cast<float>(d)));
      if (answer.size() > 5) {
        PrintLine(con, " ... TOO  L A R G E / INVALID");
        continue;
      }
      const double area = RoundHalfEven(ValueOf(answer));
      if (const char* refusal = AreaRefusal(area)) {
        PrintLine(con, refusal);
        continue;
      }
      ps.DeptArea[d] = static_cast<int16>(area);
      break;
    }
  }
  // Not AskYes: after a correction another prompt asks.
  const char* question = "Are all the AREAS correct  ( Y  or  N )";
  std::string answer = Ask(con, question);
  while (!IsYes(answer)) {
    if (IsNo(answer)) {
      CorrectArea(ps, con);
      answer = Ask(con, "All corrections made ( Y or N )");
    } else {
      PrintLine(con, "Type Y or N");
      answer = Ask(con, question);
    }
  }
  ClearScreen(con);
  PrintLine(con);
  PrintLine(con, "*********** The AREAS as typed by YOU ************");
  PrintLine(con);
  for (int d = 1; d <= ps.DeptCount; ++d) {
    PrintLine(con,
              "The area for the department(" + FreeFormat(static_cast<float>(d)) + ") =" + FreeFormat(ps.DeptArea[d]));
  }
}

// The column span: an even number up to 180; an odd one is asked again
// without a word.
void AskBlockSide(ProblemState& ps, Console& con) {
  PrintLine(con);
  PrintLine(con, "What is the COLUMN SPAN in your layout; ");
  PrintLine(con, "OR, the BLOCK SIZE of the layout (EVEN numbers only)");
  for (;;) {
    const std::string answer = Ask(con, "(AREA of a BLOCK is calculated by squaring the input value)");
    if (answer.size() > 3) {
      PrintLine(con, "... TOO LARGE / INVALID");
      continue;
    }
    const auto side = static_cast<real32>(ValueOf(answer));
    if (side > kMaxBlockSide) {
      PrintLine(con);
      PrintLine(con, R"(\\\\ DECREASE YOUR COLUMN SPAN (MAX=180 !))");
    } else if (side <= 0) {
      PrintLine(con);
      PrintLine(con, "INVALID INPUT!");
      Beep(con);
    } else if (side / 2 == RoundHalfEven(side / 2)) {
      ps.BlockSide = side;
      return;
    }
  }
}

// BlockCount and TotalBlocks from the areas; false (after saying why) when
// a department or the total needs more than 608 blocks.
bool BlocksFromAreas(ProblemState& ps, Console& con) {
  const int block_area = ToInt16(ps.BlockSide * ps.BlockSide);
  int total = 0;
  for (int d = 1; d <= ps.DeptCount; ++d) {
    const double n = BlocksForArea(ps.DeptArea[d], block_area);
    if (n > kMaxBlocks) {
      PrintLine(con, kReminder);
      PrintLine(con);
      PrintLine(con, "Number of calculated blocks for dept." + FreeFormat(static_cast<float>(d)) +
                         "has exceeded the maximum");
      PrintLine(con, "Change your area size or later the COLUMN SPAN/BLOCK SIZE");
      return false;
    }
    ps.BlockCount[d] = static_cast<int16>(n);
    total += ps.BlockCount[d];
  }
  ps.TotalBlocks = static_cast<int16>(total);
  if (total <= kMaxBlocks) return true;
  Beep(con);
  PrintLine(con);
  PrintLine(con, "*** ERROR: TOTAL #OF BLOCKS HAVE EXCEEDED THE MAXIMUM (<=608) *** ");
  PrintLine(con, "(Change your area size or later the COLUMN SPAN/BLOCK SIZE)");
  return false;
}

int TotalOfBlocks(const ProblemState& ps) {
  int total = 0;
  for (int d = 1; d <= ps.DeptCount; ++d) total += ps.BlockCount[d];
  return total;
}

}  // namespace

void AskBlocks(ProblemState& ps, Console& con) {
  if (AskReuseBlocks(ps, con)) return;
  // After a total above 608 the screen keeps its message above the question.
  for (bool clear = true;; clear = false) {
    if (clear) ClearScreen(con);
    PrintLine(con, "Do you want to input the number of BLOCKS for each department");
    ps.BlocksTyped = AskYes(con, "(Y/N)", {});
    if (!ps.BlocksTyped) break;
    AskTypedBlocks(ps, con);
    ps.TotalBlocks = static_cast<int16>(TotalOfBlocks(ps));
    if (ps.TotalBlocks <= kMaxBlocks) {
      // Saved only now, so a count the layout cannot take never replaces a good file.
      if (IsYes(ps.SaveInput)) SaveBlockCounts(ps, con);
      return;
    }
    PrintLine(con,
              " TOTAL # OF BLOCKS EXCEEDS THE MAX. ALLOWED (608)...START OVER OR PRESS             Ctr & Break KEYS "
              "TOGETHER TO STOP EXECUTION OF THE PROGRAM");
    PrintLine(con);
  }
  do {
    AskAreas(ps, con);
    AskBlockSide(ps, con);
  } while (!BlocksFromAreas(ps, con));
  if (IsYes(ps.SaveInput)) SaveBlockCounts(ps, con);
}

double BlocksForArea(int area, int block_area) {
  const double n = RoundHalfEven(static_cast<double>(area) / block_area + static_cast<double>(0.3f));
  return n == 0 ? 1 : n;
}

}  // namespace korvel
