/*
 * Drives the interchange dialogue with scripted keys and compares the screen and the grid with
 * what they should be. Each case starts from a fresh copy of the saved plant, 6 rows by 7 columns:
 * 4443333, 4443333, 0112222, 0112222, 1112222, 1110000, where 0 is an empty block. Where the keys
 * end before the dialogue does, Run returns false and Final gives the screen as it then stood,
 * which is how the tests look at a question being asked again. ParseCoordinate is also tested by
 * itself, without a screen.
 */
#include "korvel/modify/block_interchange.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/testing/rig.h"
#include "korvel/store/saved_plant_fixture.h"

namespace korvel {
namespace {

using console::Rig;
using console::Text;
using Rows = std::vector<std::string>;

// Position and error are compared separately, because a wrong form still yields a position: "b2"
// as a row is 10 + 2 = 12 with the error set, as B names columns.
TEST(ParseCoordinate, BandLetterAndDigit) {
  struct Case {
    const char* text;
    CoordinateMode mode;
    int position;
    bool error;
  };
  const auto row = CoordinateMode::Row, col = CoordinateMode::Column;
  const Case cases[] = {
      {"X0", row, 10, false}, {"Y6", row, 16, false}, {"x1", row, 1, false},  {"y", row, 20, false},
      {"B1", col, 11, false}, {"D8", col, 38, false}, {"a1", col, 1, false},  {"c0", col, 30, false},
      {"B", col, 20, false},  {"5", col, 35, false},  {"D", col, 40, false},  {"", col, 40, false},
      {"xx", row, 10, false},  // a letter for the digit counts as 0, the tenth
      {"A1", row, 1, true},   {"b2", row, 12, true},  {"C3", row, 23, true},  {"Y1", col, 11, true},
      {"x5", col, 5, true},   {"X10", row, 10, true}, {"A10", col, 10, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const Coordinate got = ParseCoordinate(c.text, c.mode);
    EXPECT_EQ(got.position, c.position);
    EXPECT_EQ(got.error, c.error);
  }
}

TEST(InterchangeBlocks, ShowsItsOptionsUnderTheLayout) {
  Rig rig("3\r");
  ProblemState ps = PlantWithLayout();
  ASSERT_TRUE(rig.Run([&] { InterchangeBlocks(ps, rig.con); }));
  const console::TextScreen& s = rig.AtKey(0);
  // Layout row r stands on screen row r + 3, so row 4 holds the first one.
  EXPECT_EQ(Text(s, 4), "  1  4 4 4 3 3 3 3");  // drawn without its score
  EXPECT_EQ(Text(s, 20), " PLEASE PICK YOUR OPTION:");
  EXPECT_EQ(Text(s, 21), "    1   to interchange any TWO blocks");
  EXPECT_EQ(Text(s, 22), "    2   to interchange two groups of blocks, EACH ON ONE ROW ONLY");
  EXPECT_EQ(Text(s, 23), "    3   to EXIT");
  EXPECT_EQ(Text(s, 24), "YOUR CHOICE ?");
  EXPECT_EQ(LayoutRows(ps), PlantLayoutRows());
}

// "12" is turned away for its length inside the option loop, so its message remains when the
// option is asked again. The single characters come back as option 0, after which the window is
// cleared and row 24 holds the bare question.
TEST(InterchangeBlocks, OptionsOtherThanOneToThreeShowTheMenuAgain) {
  struct Case {
    const char* keys;
    const char* row24;  // as the option is asked again
    const char* row25;
  };
  const Case cases[] = {
      {"12\r", "YOUR CHOICE ?    OUT OF RANGE/INVALID", ""},
      {"4\r", "YOUR CHOICE ?", ""},
      {"0\r", "YOUR CHOICE ?", ""},
      {"x\r", "YOUR CHOICE ?", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    Rig rig(c.keys);
    ProblemState ps = PlantWithLayout();
    // The keys run out at the repeated question, so the dialogue cannot finish.
    EXPECT_FALSE(rig.Run([&] { InterchangeBlocks(ps, rig.con); }));
    EXPECT_EQ(Text(rig.Final(), 20), " PLEASE PICK YOUR OPTION:");
    EXPECT_EQ(Text(rig.Final(), 24), c.row24);
    EXPECT_EQ(Text(rig.Final(), 25), c.row25);
    EXPECT_EQ(LayoutRows(ps), PlantLayoutRows());
  }
}

// The expected rows differ from the plant in the two named blocks at most. In the first case the 4
// at row 1, column 1 trades places with the empty block at row 3, column 1; the last case
// exchanges a 4 with a 4 and so leaves the rows equal.
TEST(InterchangeBlocks, TwoBlocksChangeDepartments) {
  struct Case {
    const char* what;
    const char* blocks;  // the two answers
    Rows rows;
  };
  const Case cases[] = {
      {"a block with an empty one",
       "X1,A1\rX3,A1\r",
       {"0443333", "4443333", "4112222", "0112222", "1112222", "1110000"}},
      {"lower case, blanks around",
       "x6 , a3\r X1,a7\r",
       {"4443331", "4443333", "0112222", "0112222", "1112222", "1130000"}},
      {"two of one department", "X1,A1\rX2,A2\r", PlantLayoutRows()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // After the two blocks come Enter for the score screen and "n" to end the dialogue.
    Rig rig(std::string("1\r") + c.blocks + "\rn\r");
    ProblemState ps = PlantWithLayout();
    ASSERT_TRUE(rig.Run([&] { InterchangeBlocks(ps, rig.con); }));
    EXPECT_EQ(LayoutRows(ps), c.rows);
  }
}

TEST(InterchangeBlocks, TheLayoutIsScoredAgainThenAskedForMore) {
  // The answers are option 1, two blocks, Enter after the score, "y" and option 3. After(n) is the
  // screen once n of them have been taken.
  Rig rig("1\rX2,A3\rX3,A2\r\ry\r3\r");
  ProblemState ps = PlantWithLayout();
  ASSERT_TRUE(rig.Run([&] { InterchangeBlocks(ps, rig.con); }));
  // 4 (2, 3) and 1 (3, 2) change places: 1 and 4 still touch, 2 and 4
  // (value 1) are now one block apart in both directions: still 1.
  const console::TextScreen& scored = rig.After(3);
  EXPECT_EQ(Text(scored, 5), "  2  4 4 1 3 3 3 3");
  EXPECT_EQ(Text(scored, 6), "  3    4 1 2 2 2 2");
  EXPECT_EQ(Text(scored, 20), " The  S C O R E  for the above LAYOUT = 1");
  EXPECT_EQ(Text(scored, 25), "HIT 'Enter' TO CONTINUE");
  const console::TextScreen& more = rig.After(4);
  EXPECT_EQ(Text(more, 5), "  2  4 4 1 3 3 3 3");
  EXPECT_EQ(Text(more, 20), "Any more interchange (Y/N)?");
  EXPECT_EQ(Text(more, 22), "");  // redrawn without the score
  // The menu again over the question, not cleared: its first column stays.
  EXPECT_EQ(Text(rig.After(5), 20), "APLEASE PICK YOUR OPTION:");
  // The new score is found in LastScore, while LayoutScore is 0 afterwards even though the layout
  // scores 1.
  EXPECT_EQ(ps.LastScore, 1);
  EXPECT_EQ(ps.LayoutScore, 0);
}

TEST(InterchangeBlocks, AnswersOtherThanYOrNAskForMoreAgain) {
  // Exchanging a block with itself is enough to reach the question, which is all this test needs.
  Rig rig("1\rX1,A1\rX1,A1\r\rmaybe\rN\r");
  ProblemState ps = PlantWithLayout();
  ASSERT_TRUE(rig.Run([&] { InterchangeBlocks(ps, rig.con); }));
  EXPECT_EQ(Text(rig.After(5), 21), " Type  Y or N");
  // The question is printed again on row 20 without clearing it, so the earlier answer still
  // stands behind it.
  EXPECT_EQ(Text(rig.After(5), 20), "Any more interchange (Y/N)? maybe");
}

TEST(InterchangeBlocks, CoordinatesOutsideTheLayoutAreRefused) {
  // These fail for different reasons: a letter of the other axis (A1,A1 and X1,X1), one or three
  // parts instead of two, row 7 of 6, column 8 of 7, a coordinate of three characters, and X0,B1,
  // which is well formed but means row 10, column 11. An empty coordinate parses to position 40,
  // far outside this layout.
  const char* refused[] = {"A1,A1", "X1,X1", "X1", "X1,A1,A2", "X7,A1", "X1,A8", "X10,A1", "X0,B1", ",", ""};
  for (const char* block : refused) {
    SCOPED_TRACE(block);
    // Each bad answer is tried for both questions; a good first block leads to the second one, on
    // row 21.
    for (bool second : {false, true}) {
      Rig rig(std::string("1\r") + (second ? "X1,A1\r" : "") + block + "\r");
      ProblemState ps = PlantWithLayout();
      EXPECT_FALSE(rig.Run([&] { InterchangeBlocks(ps, rig.con); }));
      const console::TextScreen& s = rig.Final();
      EXPECT_EQ(Text(s, 23), "Check your coordinates!");
      EXPECT_EQ(Text(s, second ? 21 : 20)
                    .rfind(second ? "ROW and COLUMN for the SECOND block" : "ROW and COLUMN for the FIRST block", 0),
                0u);
      // Even with the first block accepted the grid is untouched, as the swap waits for both.
      EXPECT_EQ(LayoutRows(ps), PlantLayoutRows());
    }
  }
  // The message stays while the block is asked again and goes with the
  // next answer.
  Rig rig("1\rA1,A1\rX1,A1\r");
  ProblemState ps = PlantWithLayout();
  EXPECT_FALSE(rig.Run([&] { InterchangeBlocks(ps, rig.con); }));
  // The accepted X1,A1 cleared the rows below its question, and the old message with them.
  EXPECT_EQ(Text(rig.Final(), 23), "");
  EXPECT_EQ(Text(rig.Final(), 21), "ROW and COLUMN for the SECOND block --,--(e.g. Y2,A7)?");
}

TEST(InterchangeBlocks, TwoGroupsChangePairByPairFromTheLeft) {
  struct Case {
    const char* what;
    const char* answers;  // first element, last column, first element, last column
    Rows rows;
  };
  // In the overlapping case row 3 begins 0 1 1 2, and columns 1-3 are exchanged with 2-4. The
  // three swaps give 1 0 1 2, then 1 1 0 2, then 1 1 2 0: the group moves left and its first block
  // ends at the right. Swapping from the right would give another row.
  const Case cases[] = {
      {"rows 1 and 5", "X1,A1\rA3\rX5,A5\rA7\r", {"2223333", "4443333", "0112222", "0112222", "1112444", "1110000"}},
      {"overlapping on row 3",
       "X3,A1\rA3\rX3,A2\rA4\r",
       {"4443333", "4443333", "1120222", "0112222", "1112222", "1110000"}},
      {"one block each", "X6,A7\rA7\rX1,A1\rA1\r", {"0443333", "4443333", "0112222", "0112222", "1112222", "1110004"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Rig rig(std::string("2\r") + c.answers + "\rn\r");
    ProblemState ps = PlantWithLayout();
    ASSERT_TRUE(rig.Run([&] { InterchangeBlocks(ps, rig.con); }));
    EXPECT_EQ(LayoutRows(ps), c.rows);
  }
  // The last answer is left out so that the screen can be read with all the questions on it. No
  // refusal came between them, so nothing was cleared and the earlier answers remain.
  Rig rig("2\rX1,A1\rA3\rX5,A5\r");
  ProblemState ps = PlantWithLayout();
  EXPECT_FALSE(rig.Run([&] { InterchangeBlocks(ps, rig.con); }));
  const console::TextScreen& s = rig.Final();
  EXPECT_EQ(Text(s, 20), "ROW and COLUMN for the first element of the FIRST group --,--(e.g. X0,B1)? X1,A1");
  EXPECT_EQ(Text(s, 21), "COLUMN position for the last element of the FIRST group -- (e.g. B1)? A3");
  EXPECT_EQ(Text(s, 22), "ROW and COLUMN for the first element of the SECOND group --,--(e.g.X3,A5)? X5,A5");
  EXPECT_EQ(Text(s, 23), "COLUMN position for the last element of the SECOND group -- (e.g. A5)?");
}

TEST(InterchangeBlocks, GroupQuestionsRefuseWithTheirMessages) {
  struct Case {
    const char* what;
    const char* keys;  // ends as the refused question is asked again
    int row;           // of that question
    const char* row20;
    const char* row23;
  };
  // Questions for a row and column refuse in capitals, the one for the first group's last column
  // in small letters. The second group's last column has no such message: a reversed group is just
  // asked again, and one of another length gets its message on row 20. There the first group spans
  // 4 - 3 = 1 and the second 7 - 5 = 2.
  const Case cases[] = {
      {"a first element outside", "X7,A1\r", 20,
       "ROW and COLUMN for the first element of the FIRST group --,--(e.g. X0,B1)? X7,A1", "CHECK YOUR COORDINATES!"},
      {"a last column left of the first", "X3,A3\rA1\r", 21,
       "ROW and COLUMN for the first element of the FIRST group --,--(e.g. X0,B1)? X3,A3", "Check your coordinates!"},
      {"a last column outside", "X3,A3\rA8\r", 21,
       "ROW and COLUMN for the first element of the FIRST group --,--(e.g. X0,B1)? X3,A3", "Check your coordinates!"},
      {"a second first element as a row", "X3,A3\rA4\rA1,A1\r", 22,
       "ROW and COLUMN for the first element of the FIRST group --,--(e.g. X0,B1)? X3,A3", "CHECK YOUR COORDINATES!"},
      {"a second group reversed", "X3,A3\rA4\rX5,A5\rA4\r", 23,
       "ROW and COLUMN for the first element of the FIRST group --,--(e.g. X0,B1)? X3,A3",
       "COLUMN position for the last element of the SECOND group -- (e.g. A5)? A4"},
      // Over the first question, whose answer reached column 80.
      {"a second group of another length", "X3,A3\rA4\rX5,A5\rA7\r", 23,
       "# of COLUMNS MUST be the same as the FIRST group's                             3",
       "COLUMN position for the last element of the SECOND group -- (e.g. A5)? A7"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Rig rig(std::string("2\r") + c.keys);
    ProblemState ps = PlantWithLayout();
    EXPECT_FALSE(rig.Run([&] { InterchangeBlocks(ps, rig.con); }));
    const console::TextScreen& s = rig.Final();
    EXPECT_EQ(Text(s, 20), c.row20);
    EXPECT_EQ(Text(s, 23), c.row23);
    // The cursor's row shows that the refused question itself is waiting, not the next one.
    EXPECT_EQ(s.row, c.row);
    EXPECT_EQ(LayoutRows(ps), PlantLayoutRows());
  }
  // After a refusal's message the text area is cleared for the next question.
  Rig rig("2\rX7,A1\rX3,A1\r");
  ProblemState ps = PlantWithLayout();
  EXPECT_FALSE(rig.Run([&] { InterchangeBlocks(ps, rig.con); }));
  // Row 20 is blank here because the refusal made the next question clear the area first; without
  // one, the first question and its answer would still be there.
  EXPECT_EQ(Text(rig.Final(), 20), "");
  EXPECT_EQ(Text(rig.Final(), 21), "COLUMN position for the last element of the FIRST group -- (e.g. B1)?");
  EXPECT_EQ(Text(rig.Final(), 23), "");
}

}  // namespace
}  // namespace korvel
