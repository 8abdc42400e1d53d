/*
 * Drives the menu and its items with scripted keys and checks the screens, the problem and the
 * files they leave. A Rig is given all its keys at the start; Run gives true when the code under
 * test returns by itself and false when it still waits after the last key. AtKey(i) is the screen
 * on which key i, counted from 0, was awaited, and After(n) the screen that followed the nth
 * Enter. Many tests therefore stop at a question on purpose and read the final screen.
 */
#include "cellform/program.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cellform/problem_input.h"
#include "cellform/save_and_run.h"
#include "console/testing/rig.h"

namespace cellform {
namespace {

using console::Rig;
using console::Text;

const char* const kMenu[][2] = {
    {"6", "INPUT FROM A FILE  ............ 1"},  {"8", "INPUT FROM KEYBOARD ........... 2"},
    {"10", "CHANGE INPUT DATA ............. 3"}, {"12", "SAVE CHANGES .................. 4"},
    {"14", "RUN THE PROGRAM ............... 5"}, {"18", "CHANGE PERCENTAGE ............. 6"},
    {"20", "EXIT .......................... 7"},
};

// True when the items stand in their places, row 16 is blank and the choice question is on row 22.
// The question is compared by its start, since rfind with position 0 matches just there, so a
// partly typed answer does not matter.
bool ShowsMenu(const console::TextScreen& screen) {
  for (const auto& item : kMenu)
    if (Text(screen, std::stoi(item[0]), 15) != item[1]) return false;
  return Text(screen, 16) == "" && Text(screen, 22, 15).rfind("ENTER YOUR CHOICE .......... ?", 0) == 0;
}

// The blank dismisses the title, so key 0 is awaited on the title and key 1, the "7", on the menu.
// The status starts at -1 to show that the 0 really came from RunProgram.
TEST(RunProgram, TitleThenMenuThenExit) {
  Rig rig(" 7\r");
  int status = -1;
  ASSERT_TRUE(rig.Run([&] { status = RunProgram(rig.con); }));
  EXPECT_EQ(status, 0);
  const console::TextScreen& title = rig.AtKey(0);
  const std::string stars(56, '*');
  const std::string empty = "*" + std::string(54, ' ') + "*";
  EXPECT_EQ(Text(title, 4, 10), stars);
  EXPECT_EQ(Text(title, 17, 10), stars);
  for (int row : {5, 7, 9, 11, 13, 15}) EXPECT_EQ(Text(title, row, 10), empty) << row;
  EXPECT_EQ(Text(title, 6, 10), "*            GROUP TECHNOLOGY PROGRAM                  *");
  EXPECT_EQ(Text(title, 10, 10), "*                     BASED ON                         *");
  EXPECT_EQ(Text(title, 12, 10), "*              ALGORITHM DEVELOPED BY                  *");
  // These rows are checked for their frame alone: 56 columns, a star at both ends and something
  // between them.
  for (int row : {8, 14, 16}) {
    const std::string credit = Text(title, row, 10);
    EXPECT_EQ(credit.size(), 56u) << row;
    EXPECT_EQ(credit.front(), '*');
    EXPECT_EQ(credit.back(), '*');
    EXPECT_NE(credit, empty) << row;
  }
  EXPECT_EQ(Text(title, 4), std::string(9, ' ') + stars);
  EXPECT_EQ(Text(title, 22), std::string(14, ' ') + "PRESS ANY KEY TO CONTINUE");
  EXPECT_TRUE(ShowsMenu(rig.AtKey(1)));
  for (int row = 1; row <= 25; ++row) EXPECT_EQ(Text(rig.Final(), row), "") << row;  // exit clears
}

// The keys run out at the first question of the chosen item, so the question on the last screen
// tells which item was taken. 2.4 and 2.5 both reach item 2, 3.5 reaches item 4 and 6.5 reaches
// item 6.
TEST(MainMenu, TheRoundedChoiceSelectsTheItem) {
  struct Case {
    const char* answer;
    int row, col;
    const char* question;  // where the keys ran out
  };
  const Case cases[] = {
      {"1", 10, 4, "GIVE THE NAME OF INPUT FILE?"},
      {"0", 10, 4, "GIVE THE NAME OF INPUT FILE?"},
      {"8", 10, 4, "GIVE THE NAME OF INPUT FILE?"},
      {"9", 10, 4, "GIVE THE NAME OF INPUT FILE?"},
      {"255", 10, 4, "GIVE THE NAME OF INPUT FILE?"},
      {"-.4", 10, 4, "GIVE THE NAME OF INPUT FILE?"},
      {"\r", 10, 4, "GIVE THE NAME OF INPUT FILE?"},  // an empty answer is 0
      {"2.4", 8, 14, "GIVE THE NUMBER OF MACHINES?"},
      {"2.5", 8, 14, "GIVE THE NUMBER OF MACHINES?"},
      {"3", 23, 2, "DO YOU WANT TO MAKE CHANGES (Y/N)?"},
      {"3.5", 15, 4, "GIVE THE DATA FILE NAME?"},
      {"5", 1, 1, "GIVE OUTPUT FILE NAME?"},
      {"6.5", 12, 10, "GIVE THE NEW PERCENTAGE?"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    // The case that is a bare Enter gets no second one, which would answer the next question as
    // well.
    Rig rig(std::string(c.answer) + (c.answer[0] == '\r' ? "" : "\r"));
    CellProblem problem;
    EXPECT_FALSE(rig.Run([&] { MainMenu(problem, rig.con); }));
    EXPECT_EQ(Text(rig.Final(), c.row, c.col).rfind(c.question, 0), 0u) << Text(rig.Final(), c.row, c.col);
  }
}

// The limits apply after rounding: 255.6 becomes 256 and -.6 becomes -1, and both fall outside
// 0..255.
TEST(MainMenu, ChoicesOutsideTheRangeShowTheMenuAgain) {
  for (const char* answer : {"-1", "256", "255.6", "-.6"}) {
    SCOPED_TRACE(answer);
    Rig rig(std::string(answer) + "\r");
    CellProblem problem;
    EXPECT_FALSE(rig.Run([&] { MainMenu(problem, rig.con); }));
    EXPECT_TRUE(ShowsMenu(rig.Final()));
    EXPECT_EQ(Text(rig.Final(), 22, 15), "ENTER YOUR CHOICE .......... ?");
  }
}

// The question is repeated two rows below the rejected answer, on the same screen. The menu is not
// drawn again, because AskNumber has not yet returned to MainMenu.
TEST(MainMenu, TextThatIsNoNumberIsRedone) {
  Rig rig("six\r");
  CellProblem problem;
  EXPECT_FALSE(rig.Run([&] { MainMenu(problem, rig.con); }));
  EXPECT_EQ(Text(rig.Final(), 22, 15), "ENTER YOUR CHOICE .......... ? six");
  EXPECT_EQ(Text(rig.Final(), 23), "Redo from start");
  EXPECT_EQ(Text(rig.Final(), 24), "ENTER YOUR CHOICE .......... ?");
}

// The two disjoint blocks: components 1-2 use machines 1-2, components 3-4
// use machines 3-4.
const std::vector<std::string> kBlocksFile = {" 4 ",          " 4 ",          " .5 ",        " 1  1  0  0 ",
                                              " 1  1  0  0 ", " 0  0  1  1 ", " 0  0  1  1 "};

// A whole session: "x" dismisses the title, item 1 loads the file, item 5 writes the report and
// item 7 leaves. The file is stored as BLOCKS.DAT and asked for as blocks.dat, so the lookup has
// to ignore case.
TEST(Program, LoadRunReportExit) {
  Rig rig("x1\rblocks.dat\rn\r5\rgroups.out\r7\r");
  rig.dir.Write("BLOCKS.DAT", kBlocksFile);
  ASSERT_TRUE(rig.Run([&] { RunProgram(rig.con); }));
  EXPECT_EQ(Text(rig.After(2), 10, 15), "DO YOU WANT TO SEE THE DATA?");
  EXPECT_TRUE(ShowsMenu(rig.After(3)));  // "n": straight back to the menu
  // Row 1 is left out because it holds the question for the output file.
  for (int row = 2; row <= 25; ++row) EXPECT_EQ(Text(rig.After(4), row), "") << row;
  EXPECT_EQ(rig.dir.Read("groups.out"),
            "\r\nMACHINES ASSIGNED TO GROUP 1 \r\n\r\n 1  2 \r\nCOMPONENTS ASSIGNED TO GROUP 1 \r\n 1 \r\n 2 \r\n"
            "\r\nMACHINES ASSIGNED TO GROUP 2 \r\n\r\n 3  4 \r\nCOMPONENTS ASSIGNED TO GROUP 2 \r\n 3 \r\n 4 \r\n");
}

// The "n" after the pages leads straight to the menu, which shows that no save question came
// between. Component 4 is on row 8 and uses machines 3 and 4.
TEST(InputFromFile, SeeingTheDataShowsItsPagesAndAsksNoSave) {
  Rig rig("1\rBLOCKS.DAT\ry\rn\r");
  rig.dir.Write("BLOCKS.DAT", kBlocksFile);
  CellProblem problem;
  EXPECT_FALSE(rig.Run([&] { MainMenu(problem, rig.con); }));
  const console::TextScreen& page = rig.After(3);
  EXPECT_EQ(Text(page, 1), "INPUT THE MACHINE-COMPONENT MATRIX");
  EXPECT_EQ(Text(page, 3), "     | 1   2   3   4");
  EXPECT_EQ(Text(page, 8), "B 4  | 0   0   1   1");
  EXPECT_TRUE(ShowsMenu(rig.Final()));
  EXPECT_EQ(problem.MachineCount, 4);
  EXPECT_EQ(problem.Percentage, 0.5f);
  EXPECT_FALSE(problem.DataChanged);
}

// The problem starts with 3 machines and its change mark set, values that none of the bad files
// would produce, so finding them again proves it was not replaced. The blank at the end of the
// keys dismisses the failure message.
TEST(InputFromFile, AFileThatCannotBeReadKeepsTheProblem) {
  struct Case {
    const char* name;
    std::vector<std::string> lines;  // written to "BAD.DAT"
    const char* message;
  };
  const Case cases[] = {
      {"missing.dat", {}, "FILE ERROR: missing.dat: cannot open: No such file or directory"},
      {"bad.dat", {" 2 ", " 2 ", " 1 ", " 1  0 "}, "FILE ERROR: bad.dat: the file ends before all values are read"},
      {"bad.dat", {" 128 ", " 1 ", " 1 "}, "FILE ERROR: bad.dat: M = 128 and N = 1 do not fit the tables"},
      // A long junk field is quoted in part, so the name, the reason and the
      // key to press all stay on the screen.
      {"bad.dat",
       {" 2 ", " 2 ", " 1 ", std::string(3000, 'x')},
       "FILE ERROR: bad.dat: line 4 holds \"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx...\", which is not a number"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Rig rig(std::string("1\r") + c.name + "\r ");
    if (!c.lines.empty()) rig.dir.Write("BAD.DAT", c.lines);
    CellProblem problem = NewProblem(3, 1, 0.25f);
    problem.DataChanged = true;
    EXPECT_FALSE(rig.Run([&] { MainMenu(problem, rig.con); }));
    // A long message runs on into the next row, so both rows are joined before the comparison.
    const std::string shown = Text(rig.After(2), 10, 4) + Text(rig.After(2), 11);
    EXPECT_EQ(shown.rfind(c.message, 0), 0u) << shown;
    EXPECT_EQ(Text(rig.After(2), 22, 15), "PRESS ANY KEY TO CONTINUE");
    EXPECT_TRUE(ShowsMenu(rig.Final()));
    EXPECT_EQ(problem.MachineCount, 3);
    EXPECT_TRUE(problem.DataChanged);
  }
}

// The three answers 3, 2 and .5 come first, then the corrections of the case. "x" still opens the
// letter question because it is not a no, and when a count is corrected twice the last value
// stands.
TEST(InputFromKeyboard, CorrectionsBeforeTheMatrixSizeItsTables) {
  struct Case {
    const char* corrections;
    float machines, components, percentage;
    const char* headings;  // row 3 of the first matrix page
  };
  const Case cases[] = {
      {"n\r", 3, 2, .5f, "     | 1   2   3"},
      {"Y\rM\r4\rn\r", 4, 2, .5f, "     | 1   2   3   4"},
      {"y\rc\r5\rN\r", 3, 5, .5f, "     | 1   2   3"},
      {"x\rP\r.7\rn\r", 3, 2, .7f, "     | 1   2   3"},
      {"no\rq\rY\rmc\rn\r", 3, 2, .5f, "     | 1   2   3"},  // neither changes anything
      {"y\rm\r1\ry\rm\r2\rn\r", 2, 2, .5f, "     | 1   2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.corrections);
    Rig rig(std::string("3\r2\r.5\r") + c.corrections);
    CellProblem problem;
    EXPECT_FALSE(rig.Run([&] { InputFromKeyboard(problem, rig.con); }));  // waits in the first cell
    EXPECT_EQ(problem.MachineCount, c.machines);
    EXPECT_EQ(problem.ComponentCount, c.components);
    EXPECT_EQ(problem.Percentage, c.percentage);
    // The matrix has one column more than there are machines, as machines are numbered from 1.
    EXPECT_EQ(problem.MachineComponentMatrix.cols, static_cast<int>(c.machines) + 1);
    EXPECT_EQ(Text(rig.Final(), 3), c.headings);
  }
}

// M brings the machines question back on its own row with the old 3 still showing, and the typed
// 40 then replaces it. The other two answers keep their rows.
TEST(InputFromKeyboard, TheCorrectionDialogueOnTheScreen) {
  Rig rig("3\r2\r.5\rY\rM\r40\r");
  CellProblem problem;
  EXPECT_FALSE(rig.Run([&] { InputFromKeyboard(problem, rig.con); }));
  const console::TextScreen& asked = rig.After(4);
  EXPECT_EQ(Text(asked, 8, 14), "GIVE THE NUMBER OF MACHINES? 3");
  EXPECT_EQ(Text(asked, 10, 14), "GIVE THE NUMBER OF COMPONENTS? 2");
  EXPECT_EQ(Text(asked, 12, 14), "GIVE THE PERCENTAGE? .5");
  EXPECT_EQ(Text(asked, 16), std::string(19, ' ') + "ENTER M/C/P?");
  EXPECT_EQ(Text(rig.After(5), 8), std::string(13, ' ') + "GIVE THE NUMBER OF MACHINES? 3");
  EXPECT_EQ(Text(rig.After(6), 8), std::string(13, ' ') + "GIVE THE NUMBER OF MACHINES? 40");
  EXPECT_EQ(Text(rig.After(6), 16, 10), "DO YOU WANT TO MAKE CORRECTIONS (Y/N)?");
}

// The correction question with its question mark and blank fills columns 10 to 48, so the answer
// starts at 49. The blanks end at 53, which leaves the sixth letter, "s", in view.
TEST(InputFromKeyboard, TheLetterQuestionBlanksFortyFourColumnsFirst) {
  // The answer "yesyes" reaches column 54, one past the blanks.
  Rig rig("3\r2\r.5\ryesyes\r");
  CellProblem problem;
  EXPECT_FALSE(rig.Run([&] { InputFromKeyboard(problem, rig.con); }));
  EXPECT_EQ(Text(rig.Final(), 16), std::string(19, ' ') + "ENTER M/C/P?" + std::string(22, ' ') + "s");
}

// The first five Enters pick item 2, give the counts and percentage and decline corrections; the
// next four fill the matrix, and the tenth brings the menu. Typing a fresh matrix does not set
// DataChanged.
TEST(InputFromKeyboard, TheMatrixThenTheMenu) {
  Rig rig("2\r2\r2\r.5\rn\r1\r0\r0\r1\ry\r7\r");
  CellProblem problem;
  ASSERT_TRUE(rig.Run([&] { MainMenu(problem, rig.con); }));
  EXPECT_EQ(problem.MachineComponentMatrix(1, 1), 1);
  EXPECT_EQ(problem.MachineComponentMatrix(2, 1), 0);
  EXPECT_EQ(problem.MachineComponentMatrix(2, 2), 1);
  EXPECT_TRUE(ShowsMenu(rig.After(10)));
  EXPECT_FALSE(problem.DataChanged);
}

// The limit is checked after the "n", so the refusal follows the fifth Enter. The last two keys
// are "7" and Enter, which makes used() - 2 the index of the "7" and its screen the menu reached
// after the refusal.
TEST(InputFromKeyboard, CountsBeyondTheTablesAreRefused) {
  Rig rig("2\r200\r1\r1\rn\r 7\r");
  CellProblem problem = NewProblem(1, 1, 1);
  ASSERT_TRUE(rig.Run([&] { MainMenu(problem, rig.con); }));
  EXPECT_EQ(Text(rig.After(5), 10, 4).rfind("M = 200 and N = 1 do not fit the tables", 0), 0u);
  EXPECT_TRUE(ShowsMenu(rig.AtKey(rig.backend.used() - 2)));
  EXPECT_EQ(problem.MachineCount, 1);
}

// DataChanged starts as true and must be cleared by a successful write, while a failed one has to
// leave it set. The default problem has no machines or components, so its file is three zeros with
// no matrix rows.
TEST(SaveChanges, WritesTheProblemAndClearsTheChangeMark) {
  struct Case {
    const char* name;
    bool written;
  };
  for (const Case& c : {Case{"OUT.DAT", true}, Case{"NODIR\\OUT.DAT", false}}) {
    SCOPED_TRACE(c.name);
    Rig rig(std::string("4\r") + c.name + "\r x");
    CellProblem problem;
    problem.DataChanged = true;
    EXPECT_FALSE(rig.Run([&] { MainMenu(problem, rig.con); }));
    EXPECT_EQ(Text(rig.After(1), 15, 4), "GIVE THE DATA FILE NAME?");
    EXPECT_EQ(problem.DataChanged, !c.written);
    if (c.written) {
      EXPECT_EQ(rig.dir.Read("OUT.DAT"), " 0 \r\n 0 \r\n 0 \r\n");
      EXPECT_TRUE(ShowsMenu(rig.Final()));
    } else {
      EXPECT_EQ(Text(rig.After(2), 10, 4).rfind("FILE ERROR: NODIR\\OUT.DAT: cannot write", 0), 0u);
    }
  }
}

// Run gives true because the blank dismisses the message and the menu then takes the 7: a failed
// report does not end the program.
TEST(RunTheProgram, AReportThatCannotBeWrittenIsReported) {
  Rig rig("5\rNODIR\\R.OUT\r 7\r");
  CellProblem problem;
  ASSERT_TRUE(rig.Run([&] { MainMenu(problem, rig.con); }));
  EXPECT_EQ(Text(rig.After(2), 10, 4).rfind("FILE ERROR: NODIR\\R.OUT: cannot write", 0), 0u);
}

// "half" is refused and asked again on the spot, so the second Enter ends that answer and the
// third gives .65.
TEST(ChangePercentage, TakesTheNewValue) {
  Rig rig("6\rhalf\r.65\r7\r");
  CellProblem problem;
  ASSERT_TRUE(rig.Run([&] { MainMenu(problem, rig.con); }));
  EXPECT_EQ(Text(rig.After(2), 12, 10), "GIVE THE NEW PERCENTAGE? half");
  EXPECT_EQ(Text(rig.After(2), 13), "Redo from start");
  EXPECT_EQ(problem.Percentage, 0.65f);
  EXPECT_FALSE(problem.DataChanged);
}

}  // namespace
}  // namespace cellform
