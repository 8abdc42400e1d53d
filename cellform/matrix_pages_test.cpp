/*
 * Checks paging, cell positions and the two keyboard dialogues by playing typed keys against a
 * test console and comparing the screens. AtKey(i) is the screen on which key i, counted from 0,
 * is awaited, and After(n) the one once n answers have been entered, so indexes follow from the
 * key string of each test. Changing a key string or the order of the prompts shifts them. Run
 * gives false where the keys end before the dialogue does.
 */
#include "cellform/matrix_pages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/testing/rig.h"

namespace cellform {
namespace {

using console::Rig;
using console::Text;

TEST(NextPage, AllComponentsForABlockOfMachinesBeforeTheNextBlock) {
  struct Case {
    float machines, components;
    std::vector<MatrixPage> pages;
  };
  // Machines come in blocks of 17, so 35 of them need pages from 1, 18 and 35. A matrix without
  // machines or components still has its first page, with last numbers of 0, and 18 components
  // without machines still take two pages.
  const Case cases[] = {
      {20, 20, {{1, 1, 17, 17}, {1, 18, 17, 20}, {18, 1, 20, 17}, {18, 18, 20, 20}}},
      {17, 17, {{1, 1, 17, 17}}},
      {18, 1, {{1, 1, 17, 1}, {18, 1, 18, 1}}},
      {35, 2, {{1, 1, 17, 2}, {18, 1, 34, 2}, {35, 1, 35, 2}}},
      {0, 0, {{1, 1, 0, 0}}},
      {0, 18, {{1, 1, 0, 17}, {1, 18, 0, 18}}},
      {19, 0, {{1, 1, 17, 0}, {18, 1, 19, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.machines << " x " << c.components);
    const CellProblem problem = NewProblem(c.machines, c.components, 1);
    // The first page is recorded before NextPage is called, as the dialogues show it before moving
    // on. The limit of 10 pages in the loop ends the test if NextPage never returns false.
    std::vector<MatrixPage> shown = {PageAt(problem, 1, 1)};
    MatrixPage page = shown.front();
    while (shown.size() < 10 && NextPage(problem, &page)) shown.push_back(page);
    EXPECT_EQ(shown, c.pages);
  }
}

TEST(CellColumn, FourColumnsAMachineAndOneMoreAfterMachineNine) {
  const MatrixPage first{1, 1, 17, 17};
  const MatrixPage from18{18, 1, 20, 17};
  // The step from machine 9 to 10 is five columns, 40 to 45, and four again from there to 11.
  const std::pair<int, int> on_first[] = {{1, 8}, {2, 12}, {9, 40}, {10, 45}, {11, 49}, {17, 73}};
  for (const auto& [machine, column] : on_first) EXPECT_EQ(CellColumn(first, machine), column) << machine;
  const std::pair<int, int> on_later[] = {{18, 8}, {19, 12}, {20, 16}};
  for (const auto& [machine, column] : on_later) EXPECT_EQ(CellColumn(from18, machine), column) << machine;
  EXPECT_EQ(CellRow(first, 1), 5);
  EXPECT_EQ(CellRow(first, 17), 21);
  // Rows count from the page's first component: 5 + 20 - 18 = 7.
  EXPECT_EQ(CellRow(MatrixPage{1, 18, 17, 20}, 20), 7);
}

// Row 23 as far as the page question reaches (the percentage stands beyond).
std::string QuestionLine(const console::TextScreen& screen) {
  std::string line = Text(screen, 23).substr(0, 57);
  // On a blank line find_last_not_of gives npos, and adding 1 wraps to 0, so the whole line is
  // erased and the result is empty.
  return line.erase(line.find_last_not_of(' ') + 1);
}

// A 20 x 20 problem whose value of machine m is m, so that every value shows
// where its machine's cell is.
CellProblem Numbered20() {
  CellProblem problem = NewProblem(20, 20, 0.5f);
  for (int k = 1; k <= 20; ++k)
    for (int m = 1; m <= 20; ++m) problem.MachineComponentMatrix(k, m) = static_cast<float>(m);
  return problem;
}

TEST(ChangeInputData, DrawsTheFourPagesOfTwentyByTwentyInOrder) {
  // Each page takes two keys, n and Enter, so the four pages are awaited at keys 0, 2, 4 and 6.
  Rig rig("n\rn\rn\rn\r");
  CellProblem problem = Numbered20();
  ASSERT_TRUE(rig.Run([&] { ChangeInputData(problem, rig.con); }));
  const console::TextScreen& page1 = rig.AtKey(0);
  EXPECT_EQ(Text(page1, 1), "INPUT THE MACHINE-COMPONENT MATRIX");
  EXPECT_EQ(Text(page1, 2), std::string(29, ' ') + "MACHINE NUMBER");
  EXPECT_EQ(Text(page1, 3), "     | 1   2   3   4   5   6   7   8   9   10  11  12  13  14  15  16  17");
  EXPECT_EQ(Text(page1, 4), " ----|" + std::string(71, '-'));
  // The values from machine 10 on stand one column right of their headings in row 3: 10 starts at
  // column 45 here and at 44 there.
  EXPECT_EQ(Text(page1, 5), "  1  | 1   2   3   4   5   6   7   8   9    10  11  12  13  14  15  16  17");
  EXPECT_EQ(Text(page1, 6), "J 2  | 1   2   3   4   5   6   7   8   9    10  11  12  13  14  15  16  17");
  EXPECT_EQ(Text(page1, 9), "  5  | 1   2   3   4   5   6   7   8   9    10  11  12  13  14  15  16  17");
  EXPECT_EQ(Text(page1, 15), "R 11 | 1   2   3   4   5   6   7   8   9    10  11  12  13  14  15  16  17");
  EXPECT_EQ(Text(page1, 21), "  17 | 1   2   3   4   5   6   7   8   9    10  11  12  13  14  15  16  17");
  EXPECT_EQ(Text(page1, 22), "");
  EXPECT_EQ(Text(page1, 23), " DO YOU WANT TO MAKE CHANGES (Y/N)?" + std::string(29, ' ') + "Percentage = .5");

  const console::TextScreen& page2 = rig.AtKey(2);
  EXPECT_EQ(Text(page2, 3), "     | 1   2   3   4   5   6   7   8   9   10  11  12  13  14  15  16  17");
  EXPECT_EQ(Text(page2, 5), "  18 | 1   2   3   4   5   6   7   8   9    10  11  12  13  14  15  16  17");
  EXPECT_EQ(Text(page2, 7), "O 20 | 1   2   3   4   5   6   7   8   9    10  11  12  13  14  15  16  17");
  // The frame has a fixed height, so rows below the last component keep their letter and bar but
  // get no number.
  EXPECT_EQ(Text(page2, 8), "B    |");

  const console::TextScreen& page3 = rig.AtKey(4);
  EXPECT_EQ(Text(page3, 3), "     | 18  19  20");
  EXPECT_EQ(Text(page3, 5), "  1  | 18  19  20");
  EXPECT_EQ(Text(page3, 21), "  17 | 18  19  20");

  const console::TextScreen& page4 = rig.AtKey(6);
  EXPECT_EQ(Text(page4, 3), "     | 18  19  20");
  EXPECT_EQ(Text(page4, 5), "  18 | 18  19  20");
  EXPECT_EQ(Text(page4, 8), "B    |");
  EXPECT_EQ(Text(rig.Final(), 10), "");  // nothing changed: no save question
}

TEST(EnterMatrix, ReadsEachCellAtItsPlace) {
  // One digit and Enter per cell: cell i is awaited at key 2 * i, and the page question at key 8.
  Rig rig("1\r0\r0\r1\ry\r");
  CellProblem problem = NewProblem(2, 2, 0.5f);
  ASSERT_TRUE(rig.Run([&] { EnterMatrix(problem, rig.con); }));
  // Cells are read along a component's row before the next component, as row and column pairs on
  // the screen.
  const std::pair<int, int> cursor_at_key[] = {{5, 8}, {5, 12}, {6, 8}, {6, 12}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(rig.AtKey(2 * i).row, cursor_at_key[i].first) << i;
    EXPECT_EQ(rig.AtKey(2 * i).col, cursor_at_key[i].second) << i;
  }
  const console::TextScreen& first = rig.AtKey(0);
  EXPECT_EQ(Text(first, 5), "  1  |");
  EXPECT_EQ(Text(first, 6), "J    |");  // the next row is drawn once this one is read
  EXPECT_EQ(Text(first, 23, 65), "Percentage = .5");
  EXPECT_EQ(Text(first, 24), "INPUT THE MACHINE-COMPONENT MATRIX");
  const console::TextScreen& done = rig.AtKey(8);
  EXPECT_EQ(Text(done, 3), "     | 1   2");
  EXPECT_EQ(Text(done, 5), "  1  | 1   0");
  EXPECT_EQ(Text(done, 6), "J 2  | 0   1");
  EXPECT_EQ(QuestionLine(done), " HAS THE DATA BEEN ENTERD CORRECTLY (Y/N)?");
  EXPECT_EQ(problem.MachineComponentMatrix(1, 1), 1);
  EXPECT_EQ(problem.MachineComponentMatrix(1, 2), 0);
  EXPECT_EQ(problem.MachineComponentMatrix(2, 1), 0);
  EXPECT_EQ(problem.MachineComponentMatrix(2, 2), 1);
}

TEST(EnterMatrix, ACorrectionIsTypedIntoItsCell) {
  Rig rig("1\r0\r0\r1\rn\r2,1\r5\ry\r");
  CellProblem problem = NewProblem(2, 2, 0.75f);
  ASSERT_TRUE(rig.Run([&] { EnterMatrix(problem, rig.con); }));
  EXPECT_EQ(problem.MachineComponentMatrix(2, 1), 5);
  EXPECT_EQ(Text(rig.After(7), 6), "J 2  | 5   1");
  // Six answers are the four cells, the n and the coordinates, so the cursor now waits in the cell
  // of component 2 and machine 1. The seventh is the new value.
  EXPECT_EQ(rig.After(6).row, 6);
  EXPECT_EQ(rig.After(6).col, 8);
  EXPECT_FALSE(problem.DataChanged);  // entering new data is no change to save
}

TEST(EnterMatrix, ThePageQuestionBlanksFiftySixColumnsFirst) {
  // The coordinates "0001,00001" reach column 59, two past the blanks.
  Rig rig("1\r0\r0\r1\rn\r0001,00001\r5\r");
  CellProblem problem = NewProblem(2, 2, 0.75f);
  // The keys end without a y, so the dialogue is still at the page question, and the final screen
  // shows what the blanks left there.
  EXPECT_FALSE(rig.Run([&] { EnterMatrix(problem, rig.con); }));
  EXPECT_EQ(problem.MachineComponentMatrix(1, 1), 5);
  // The coordinates were typed from column 50 to 59. Blanking stops at column 57, so their last
  // two characters, 01, remain in columns 58 and 59.
  EXPECT_EQ(Text(rig.Final(), 23), " HAS THE DATA BEEN ENTERD CORRECTLY (Y/N)?" + std::string(15, ' ') + "01" +
                                       std::string(5, ' ') + "Percentage = .75");
}

TEST(EnterMatrix, CorrectionsOutsideTheMatrixAreRefused) {
  struct Case {
    const char* coordinates;
    const char* message;
  };
  // The pair 3,3 is wrong in both numbers and gets the job message because the component is tested
  // first. For .4 the whole count falls below 1, and 2.6 is above the two machines as typed.
  const Case cases[] = {
      {"3,1", "INVALID JOB NUMBER"},     {"0,1", "INVALID JOB NUMBER"},     {"-1,1", "INVALID JOB NUMBER"},
      {"3,3", "INVALID JOB NUMBER"},     {"", "INVALID JOB NUMBER"},        {".4,1", "INVALID JOB NUMBER"},
      {"1,3", "INVALID MACHINE NUMBER"}, {"1,0", "INVALID MACHINE NUMBER"}, {"2,2.6", "INVALID MACHINE NUMBER"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.coordinates);
    // The x dismisses the message without an Enter; the y and Enter after it answer the repeated
    // page question.
    Rig rig(std::string("1\r0\r0\r1\rn\r") + c.coordinates + "\rxy\r");
    CellProblem problem = NewProblem(2, 2, 0.75f);
    ASSERT_TRUE(rig.Run([&] { EnterMatrix(problem, rig.con); }));
    const console::TextScreen& refused = rig.After(6);  // waiting for any key
    EXPECT_EQ(QuestionLine(refused), std::string(" ") + c.message);
    // The last two keys used are y and Enter, so this is the screen on which the y was awaited.
    const console::TextScreen& again = rig.AtKey(rig.backend.used() - 2);
    EXPECT_EQ(QuestionLine(again), " HAS THE DATA BEEN ENTERD CORRECTLY (Y/N)?");
    EXPECT_EQ(problem.MachineComponentMatrix(1, 1), 1);
    EXPECT_EQ(problem.MachineComponentMatrix(2, 1), 0);
    EXPECT_EQ(problem.MachineComponentMatrix(2, 2), 1);
  }
}

TEST(EnterMatrix, ACorrectionMustBeOnThePageShown) {
  // One machine, 18 components: the second page shows component 18 alone.
  std::string keys;
  // Fills the first page, components 1 to 17. After its y, the 2 goes into component 18, the only
  // cell of the second page.
  for (int k = 1; k <= 17; ++k) keys += "1\r";
  keys += "y\r2\rn\r1,1\rxn\r18,1\r9\ry\r";
  Rig rig(keys);
  CellProblem problem = NewProblem(1, 18, 1);
  ASSERT_TRUE(rig.Run([&] { EnterMatrix(problem, rig.con); }));
  // The 21 answers are 17 cells, y, 2, n and the pair 1,1. Component 1 exists but belongs to the
  // first page, so it is refused here.
  EXPECT_EQ(QuestionLine(rig.After(21)), " INVALID JOB NUMBER");
  EXPECT_EQ(problem.MachineComponentMatrix(1, 1), 1);
  EXPECT_EQ(problem.MachineComponentMatrix(18, 1), 9);
}

TEST(ChangeInputData, AChangeClearsTheCellFirstAndAsksToSave) {
  struct Case {
    const char* keys;
    bool returned;
    bool changed;  // the flag afterwards
    bool save_asked;
    const char* saved;  // contents of OUT.DAT
  };
  // Declining the save keeps the flag set, while saving to OUT.DAT clears it. The last line of the
  // saved file is the new cell value, 7.
  const Case cases[] = {
      {"n\r", true, false, false, ""},
      {"y\r1,1\r7\rn\rn\r", true, true, true, ""},
      {"y\r1,1\r7\rn\rY\rOUT.DAT\r", true, false, true, " 1 \r\n 1 \r\n .5 \r\n 7 \r\n"},
      {"y\r5,5\rxn\rno\r", true, true, true, ""},  // refused coordinates still mark the data
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    Rig rig(c.keys);
    CellProblem problem = NewProblem(1, 1, 0.5f);
    problem.MachineComponentMatrix(1, 1) = 1.5f;
    ASSERT_EQ(rig.Run([&] { ChangeInputData(problem, rig.con); }), c.returned);
    EXPECT_EQ(problem.DataChanged, c.changed);
    bool asked = false;
    // The question comes at a different key in each case, so every screen up to the last is
    // searched. Matching only the start of the text at column 15 allows for an answer typed after
    // it.
    for (std::size_t k = 0; k <= rig.backend.used(); ++k)
      asked = asked || Text(rig.AtKey(k), 10, 15).rfind("DO YOU WANT TO SAVE THE CHANGES (Y/N)?", 0) == 0;
    EXPECT_EQ(asked, c.save_asked);
    EXPECT_EQ(rig.dir.Read("OUT.DAT"), c.saved);
  }
}

TEST(ChangeInputData, AnEarlierUnsavedChangeStillAsksToSave) {
  Rig rig("n\rY\rOUT.DAT\r");
  CellProblem problem = NewProblem(1, 1, 0.5f);
  // With the flag set beforehand, a single n to the changes question leads straight to the save
  // question.
  problem.DataChanged = true;
  ASSERT_TRUE(rig.Run([&] { ChangeInputData(problem, rig.con); }));
  EXPECT_EQ(Text(rig.After(1), 10, 15), "DO YOU WANT TO SAVE THE CHANGES (Y/N)?");
  EXPECT_EQ(rig.dir.Read("OUT.DAT"), " 1 \r\n 1 \r\n .5 \r\n 0 \r\n");
  EXPECT_FALSE(problem.DataChanged);
}

TEST(ChangeInputData, TheOldValueIsBlankedWhereTheNewOneIsTyped) {
  // The keys stop once the coordinates are accepted, which freezes the screen before a new value
  // is typed.
  Rig rig("y\r1,1\r");
  CellProblem problem = NewProblem(1, 1, 0.5f);
  problem.MachineComponentMatrix(1, 1) = 1.5f;
  EXPECT_FALSE(rig.Run([&] { ChangeInputData(problem, rig.con); }));
  EXPECT_EQ(Text(rig.AtKey(0), 5), "  1  | 1.5");
  // The value 1.5 took columns 8 to 10. Two blanks cover columns 8 and 9, so its last digit stays
  // in column 10.
  EXPECT_EQ(Text(rig.Final(), 5), "  1  |   5");
  EXPECT_EQ(rig.Final().row, 5);
  EXPECT_EQ(rig.Final().col, 8);
}

}  // namespace
}  // namespace cellform
