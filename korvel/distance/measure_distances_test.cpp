/*
 * Drives the pointing dialogue with scripted keys and checks what it shows, sounds, stores and
 * writes. Measure draws the layout first, because MeasureDistances adds only its instructions to
 * the screen, then runs the dialogue over it. A script has to end the dialogue too, either with q
 * or by measuring the last pair, and then supply one Enter for the closing question. Screens are
 * looked up by the index of the key being waited for, so AfterKeys can show the state in the
 * middle of a script, while the matrices and the sounds are compared after the run.
 */
#include "korvel/distance/measure_distances.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "console/testing/rig.h"
#include "korvel/layout/layout_display.h"
#include "korvel/layout/layout_fixture.h"

namespace korvel {
namespace {

using console::At;
using console::ParseKeys;
using console::Rig;
using console::SoundEvent;
using console::Text;
using console::TextScreen;

// What a refusal records: both numbers 0 and the flag set.
const SoundEvent kBeep{0, 0, true};
// The two numbers are those ChooseBlock passes to Tone once a pair is accepted.
const SoundEvent kPairTone{1000, 4, false};

// Three departments with a block side of 20 feet, drawn as the modification
// menu leaves them. Block (1, 4) is empty; from (1, 1) the cursor reaches
// (2, 3) of department 2 by {Down}{Right*2}, and (4, 6) of department 3 by
// {Up}{Left}.
//   1 1 2 . . 3
//   1 1 2 3 3 .
//   1 . 2 . 3 3
//   1 1 2 . 3 3
ProblemState ThreeDepartments() {
  ProblemState ps;
  ps.DeptCount = 3;
  // A side other than 0 keeps MeasureDistances from asking for one, so the scripts can start with
  // cursor keys.
  ps.BlockSide = 20;
  fixtures::DrawGrid(ps, {"112..3", "11233.", "1.2.33", "112.33"});
  return ps;
}

// Runs the measurement on the layout drawn on the rig's screen.
bool Measure(Rig& rig, ProblemState& ps) {
  // The score is left out, as it is when D redraws the layout inside the dialogue.
  ShowLayout(ps, rig.con, {.with_score = false});
  return rig.Run([&] { MeasureDistances(ps, rig.con); });
}

// The screen as it was when the key after `keys` was read.
const TextScreen& AfterKeys(const Rig& rig, std::string_view keys) { return rig.AtKey(ParseKeys(keys).size()); }

TEST(MeasureDistances, ShowsTheInstructionsUnderTheLayoutWithTheCursorOnTheFirstBlock) {
  Rig rig("q\r");
  ProblemState ps = ThreeDepartments();
  ASSERT_TRUE(Measure(rig, ps));
  const TextScreen& screen = rig.AtKey(0);
  // The first text runs on into the second without a line end.
  EXPECT_EQ(Text(screen, 20), "use the ARROW KEYS to point to the desired block ofyour dept, then hit ENTER to");
  // The two joined texts reach column 79 and a blank fills column 80, so the rest wraps to this
  // row.
  EXPECT_EQ(Text(screen, 21), "select it (turn Caps & Num Locks OFF).");
  EXPECT_EQ(Text(screen, 22), "PRESS >>> q/Q <<< TO quit - Press  F2  to see distances so far");
  EXPECT_EQ(Text(screen, 23), "you will here a beep once the dist. for two depts. is calculated");
  EXPECT_EQ(At(screen, 20, 1).fg, 14);
  EXPECT_EQ(At(screen, 20, 1).bg, 1);
  // The last text is 64 characters long, so this is its final letter and the colour holds to the
  // end.
  EXPECT_EQ(At(screen, 23, 64).fg, 14);
  EXPECT_EQ(Text(screen, 4), "  1  1 1 2     3");  // the layout stays
  EXPECT_TRUE(screen.cursor_shown);
  // Block (1, 1) has its number in row 4, column 6. Each further block lies two columns on, which
  // puts block (1, 6) in column 16.
  EXPECT_EQ(screen.row, 4);
  EXPECT_EQ(screen.col, 6);
  // The instructions were yellow on blue; later messages need white on black again.
  EXPECT_EQ(screen.pen.fg, 7);
  EXPECT_EQ(screen.pen.bg, 0);
  // The window used for the question and the instructions is lifted, otherwise the cursor could
  // not be placed up in the layout.
  EXPECT_EQ(screen.window_top, 1);
  EXPECT_EQ(screen.window_bottom, 25);
}

TEST(MeasureDistances, CursorKeysWrapAroundAtEveryEdge) {
  struct Case {
    const char* keys;
    int row, col;  // the block under the cursor afterwards
  };
  // The grid has 4 rows and 6 columns. {Down*3} still stops on row 4 and {Down*4} comes round to
  // row 1; {Up*2}{Left*2} passes both edges and goes one block further, to (3, 5).
  const Case cases[] = {
      {"", 1, 1},
      {"{Up}", 4, 1},
      {"{Down*3}", 4, 1},
      {"{Down*4}", 1, 1},
      {"{Up}{Down}", 1, 1},
      {"{Left}", 1, 6},
      {"{Right*5}", 1, 6},
      {"{Right*6}", 1, 1},
      {"{Left}{Right}", 1, 1},
      {"{Up*2}{Left*2}", 3, 5},
      {"{Down}{Right}azX1{Esc}{Bs}", 2, 2},  // other keys do nothing
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    // The q leaves the key loop and the Enter answers the closing question.
    Rig rig(std::string(c.keys) + "q\r");
    ProblemState ps = ThreeDepartments();
    ASSERT_TRUE(Measure(rig, ps));
    const TextScreen& at_q = AfterKeys(rig, c.keys);
    EXPECT_EQ(at_q.row, BlockScreenRow(c.row));
    EXPECT_EQ(at_q.col, BlockScreenCol(c.col) + 1);
    // Moving, wrapping and ignored keys are silent.
    EXPECT_TRUE(rig.sounds().empty());
  }
}

TEST(MeasureDistances, RefusedBlocksAreToldOnRow24WithABeep) {
  struct Case {
    const char* what;
    const char* keys;
    const char* row24;
    std::vector<SoundEvent> sounds;
    int row, col;  // the block the cursor is back on
  };
  // In the pair case the third Enter falls on (2, 4), where the second one completed 2-3, and so
  // starts a new pair from department 3. Going back to department 2 is refused because
  // PairMeasured was set in both directions.
  const Case cases[] = {
      {"an empty block", "{Right*3}\r", " There is no department here!", {kBeep}, 1, 4},
      {"the next choice blanks the message", "{Right*3}\r{Left}\r", "", {kBeep}, 1, 3},
      {"the same department twice", "\r{Down}\r", "MOVE OVER TO ANOTHER DEPARTMENT", {kBeep}, 2, 1},
      {"a pair measured the other way round",
       "{Down}{Right*2}\r{Right}\r\r{Left}\r",
       "DIST. BETN. DEPTS. 3 AND 2  HAS ALREADY BEEN DETERMINED, GET ANOTHER ONE",
       {kPairTone, kBeep},
       2,
       3},
      {"a measured pair", "{Down}{Right*2}\r{Right}\r", "", {kPairTone}, 2, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Rig rig(std::string(c.keys) + "q\r");
    ProblemState ps = ThreeDepartments();
    ASSERT_TRUE(Measure(rig, ps));
    const TextScreen& at_q = AfterKeys(rig, c.keys);
    // The message is printed with a blank after "here!", which Text drops from the end of the row.
    EXPECT_EQ(Text(at_q, 24), c.row24);
    // The list covers the whole run in order, so an extra or a missing sound fails as well.
    EXPECT_EQ(rig.sounds(), c.sounds);
    EXPECT_EQ(at_q.row, BlockScreenRow(c.row));
    EXPECT_EQ(at_q.col, BlockScreenCol(c.col) + 1);
    // Writing to row 24 must not scroll or overwrite the layout.
    EXPECT_EQ(Text(at_q, 4), "  1  1 1 2     3");
  }
}

TEST(MeasureDistances, DistanceIsTheBlocksBetweenTimesTheBlockSide) {
  struct Case {
    const char* what;
    const char* keys;
    int a, b, feet;
  };
  // The feet are (rows apart + columns apart - 1) × 20. From (1, 1) to (4, 6) that is (3 + 5 - 1)
  // × 20 = 140, and touching blocks give 0. After the refusal at (2, 1) the pair still counts from
  // (1, 1): (1 + 2 - 1) × 20 = 40, where (2, 1) would give 20. The refused second try at 1-3, from
  // (3, 6) to (3, 1), would have stored 80.
  const Case cases[] = {
      {"touching blocks (2, 3) and (2, 4)", "{Down}{Right*2}\r{Right}\r", 2, 3, 0},
      {"(1, 1) and (4, 6)", "\r{Up}{Left}\r", 1, 3, 140},
      {"diagonal neighbours (1, 2) and (2, 3)", "{Right}\r{Down}{Right}\r", 1, 2, 20},
      {"the first block stays after a refusal", "\r{Down}\r{Right*2}\r", 1, 2, 40},
      {"a refused pair keeps its first distance", "\r{Up}{Left}\r{Up}\r{Left*5}\r", 1, 3, 140},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Rig rig(std::string(c.keys) + "q\r");
    ProblemState ps = ThreeDepartments();
    ASSERT_TRUE(Measure(rig, ps));
    EXPECT_EQ(ps.DistanceMatrix[c.a][c.b], c.feet);
    EXPECT_EQ(ps.DistanceMatrix[c.b][c.a], c.feet);
    EXPECT_EQ(ps.PairMeasured[c.a][c.b], 1);
    // Both directions are marked, since the user may later choose the departments in either order.
    EXPECT_EQ(ps.PairMeasured[c.b][c.a], 1);
  }
}

// Pairs 1-2 (40 feet), 2-3 (0) and 1-3 (140): the last one ends the
// measurement, whose closing question takes the final Enter.
constexpr char kEveryPair[] = "\r{Down}{Right*2}\r\r{Right}\r{Up}{Left*3}\r{Up}{Left}\r\r";

TEST(MeasureDistances, TheLastPairEndsAtOnceAndWritesTheFileWhenSaving) {
  struct Case {
    const char* save_input;
    bool written;
  };
  const Case cases[] = {{"Y", true}, {"y", true}, {"N", false}, {"", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.save_input);
    // No q is needed: three departments make 3 × 2 / 2 = 3 pairs, and the third one leaves the
    // loop by itself.
    Rig rig(kEveryPair);
    ProblemState ps = ThreeDepartments();
    ps.SaveInput = c.save_input;
    ASSERT_TRUE(Measure(rig, ps));
    // The file goes by department numbers, (1, 2), (1, 3), (2, 3), although 2-3 was measured
    // before 1-3.
    EXPECT_EQ(rig.dir.Read("KRV_DIST.DAT"), c.written ? " 40 \r\n 140 \r\n 0 \r\n" : "");
    // Measured distances are written outside the DATA directory that the computed ones use.
    EXPECT_FALSE(std::filesystem::exists(rig.dir.path() / "DATA"));
    EXPECT_EQ(rig.sounds(), std::vector<SoundEvent>(3, kPairTone));
    // Index of the final Enter, so this is the screen while the closing question waits.
    const TextScreen& closing = rig.AtKey(ParseKeys(kEveryPair).size() - 1);
    EXPECT_EQ(Text(closing, 25), "hit ENTER to exit!");
    EXPECT_EQ(Text(closing, 4), "  1  1 1 2     3");
    EXPECT_EQ(rig.Final().row, 18);
    EXPECT_EQ(rig.Final().col, 9);
  }
}

TEST(MeasureDistances, QuittingKeepsTheDistancesAndWritesNoFile) {
  for (const char* quit : {"q", "Q"}) {
    SCOPED_TRACE(quit);
    Rig rig(std::string("\r{Down}{Right*2}\r{Up}") + quit + "\r");
    ProblemState ps = ThreeDepartments();
    // Saving is asked for, yet the file is written only when the last pair has been measured, so
    // quitting early leaves none.
    ps.SaveInput = "Y";
    ASSERT_TRUE(Measure(rig, ps));
    EXPECT_EQ(ps.DistanceMatrix[1][2], 40);
    // The mark tells an unmeasured pair from one whose measured distance is 0.
    EXPECT_EQ(ps.PairMeasured[1][3], 0);
    EXPECT_EQ(rig.dir.Read("KRV_DIST.DAT"), "");
    EXPECT_EQ(Text(rig.Final(), 25), "hit ENTER to exit!");
  }
}

TEST(MeasureDistances, F2ShowsTheTableAndDBringsTheLayoutBackWithTheChoiceKept) {
  // Department 2 chosen at (2, 3), the table shown, the layout back with the
  // cursor at (1, 1), whose department 1 completes the pair.
  const std::string before_d = "{Down}{Right*2}\r{F2}";
  // After d the cursor is on (1, 1), so this Enter completes the pair with (2, 3): 1 row + 2
  // columns - 1 = 2 blocks, 40 feet.
  const std::string before_table = before_d + "d\r{F2}";
  Rig rig(before_table + "q\r");
  ProblemState ps = ThreeDepartments();
  ASSERT_TRUE(Measure(rig, ps));

  const TextScreen& first_table = AfterKeys(rig, before_d);
  // The table starts in column 2 and gives each number four places, the first four being blank in
  // the heading; that puts the 1 in column 9.
  EXPECT_EQ(Text(first_table, 3), "        1   2   3");
  EXPECT_EQ(Text(first_table, 4), "    1   0   0   0");
  EXPECT_EQ(Text(first_table, 24), " Hit D/d to display the layout");

  const TextScreen& layout = AfterKeys(rig, before_d + "d");
  EXPECT_EQ(Text(layout, 1), "            A                   B                   C                   D");
  EXPECT_EQ(Text(layout, 4), "  1  1 1 2     3");
  // The number of block (1, 3), back in its own colour.
  EXPECT_EQ(At(layout, 4, 10).fg, 2);
  EXPECT_EQ(Text(layout, 22), "PRESS >>> q/Q <<< TO quit - Press  F2  to see distances so far");
  EXPECT_EQ(At(layout, 22, 1).bg, 1);
  // The table's hint on row 24 is gone once the layout is back.
  EXPECT_EQ(Text(layout, 24), "");
  // Redrawing the layout sends the cursor to the first block; only the chosen block survives.
  EXPECT_EQ(layout.row, 4);
  EXPECT_EQ(layout.col, 6);

  const TextScreen& table = AfterKeys(rig, before_table);
  EXPECT_EQ(Text(table, 3), "        1   2   3");
  // The new distance appears in both halves of the table, here and in the next row.
  EXPECT_EQ(Text(table, 4), "    1   0  40   0");
  EXPECT_EQ(Text(table, 5), "    2  40   0   0");
  EXPECT_EQ(Text(table, 6), "    3   0   0   0");
  EXPECT_EQ(Text(table, 7), "");
  // The table and the redrawn layout make no sound.
  EXPECT_EQ(rig.sounds(), std::vector<SoundEvent>{kPairTone});
}

TEST(MeasureDistances, AsksTheBlockSideWhenTheBlocksWereTyped) {
  // (1, 1) to (4, 6) has 7 blocks between.
  struct Case {
    const char* answers;
    const char* row21;  // under the first answer
    int feet;
  };
  const char* const taken = "select it (turn Caps & Num Locks OFF).";  // the instructions follow
  // An answer may have two characters, so 100 is refused for its length. The -5 is short enough
  // but lies below one foot.
  const Case cases[] = {
      {"15\r", taken, 105},
      {"99\r", taken, 693},
      {"100\r15\r", "** too large/invalid **", 105},
      {"-5\r15\r", "** too small/invalid **", 105},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answers);
    // After the answers the script measures 1-3 from (1, 1) to (4, 6) and quits.
    Rig rig(std::string(c.answers) + "\r{Up}{Left}\rq\r");
    ProblemState ps = ThreeDepartments();
    // Zero stands for a layout without a known side and brings up the question.
    ps.BlockSide = 0;
    ASSERT_TRUE(Measure(rig, ps));
    EXPECT_EQ(Text(rig.AtKey(0), 20), "How many FEET is your BLOCK SIZE (max = 99 feet)?");
    EXPECT_EQ(Text(rig.After(1), 21), c.row21);
    EXPECT_EQ(ps.DistanceMatrix[1][3], c.feet);
    // Seven blocks lie between, so feet / 7 is the typed side; it is stored here because no side
    // for computed distances was set before.
    EXPECT_EQ(ps.DistanceBlockSide, c.feet / 7);
    // The question is cleared away for the instructions.
    const TextScreen& measuring = AfterKeys(rig, c.answers);
    EXPECT_EQ(Text(measuring, 23), "you will here a beep once the dist. for two depts. is calculated");
    EXPECT_EQ(Text(measuring, 24), "");
  }
}

TEST(MeasureDistances, TheLayoutsBlockSideIsTakenAndLeavesAComputedOneAlone) {
  Rig rig("\r{Up}{Left}\rq\r");
  ProblemState ps = ThreeDepartments();
  // The measurement takes 12 × 7 = 84 feet from this side, while the 30 stays because it is not 0.
  ps.BlockSide = 12;
  ps.DistanceBlockSide = 30;
  ASSERT_TRUE(Measure(rig, ps));
  EXPECT_EQ(ps.DistanceMatrix[1][3], 84);
  EXPECT_EQ(ps.DistanceBlockSide, 30);
}

TEST(MeasureDistances, AFileThatCannotBeWrittenIsToldUnderTheLayout) {
  // The added Enter is needed because the error message also waits for one.
  Rig rig(std::string(kEveryPair) + "\r");
  // The directory blocks the file even though its name is in lower case.
  std::filesystem::create_directory(rig.dir.path() / "krv_dist.dat");
  ProblemState ps = ThreeDepartments();
  ps.SaveInput = "Y";
  ASSERT_TRUE(Measure(rig, ps));
  // The Enter that otherwise ends the dialogue is the one the error message waits for here.
  const TextScreen& told = rig.AtKey(ParseKeys(kEveryPair).size() - 1);
  EXPECT_EQ(Text(told, 24).rfind("FILE ERROR: A:KRV_DIST.DAT: ", 0), 0u);
  EXPECT_EQ(Text(told, 25), "Hit ENTER to continue");
  EXPECT_EQ(Text(told, 4), "  1  1 1 2     3");
  EXPECT_EQ(Text(rig.Final(), 25), "hit ENTER to exit!");
  // A failed write leaves the measured distances in place.
  EXPECT_EQ(ps.DistanceMatrix[1][3], 140);
}

}  // namespace
}  // namespace korvel
