/*
 * Feeds scripted keys to the blocks dialogue through a rig, then checks the problem state it
 * leaves and the screens it showed on the way. The keys must answer the prompts in the order
 * AskBlocks puts them: reuse, typed counts or not, the counts or areas, the corrections, and for
 * areas the block side. A refused answer needs another one after it in the string, or the dialogue
 * is left waiting for keys. RunCases serves the cases with common checks; tests of screen
 * positions, sounds or saved files build their own rig. BlocksForArea is checked directly, without
 * a console.
 */
#include "korvel/control/block_counts.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "console/testing/rig.h"
#include "korvel/store/saved_plant_fixture.h"

namespace korvel {
namespace {

using console::At;
using console::Rig;
using console::Text;
using console::TextScreen;

// Whether any screen the user saw, or the last one, shows `text` on a row
// (trailing blanks cannot be seen).
bool EverShown(const Rig& rig, std::string text) {
  // For a text with nothing but blanks, or none at all, npos + 1 wraps to 0 and the whole text is
  // erased. The search then succeeds on the first row, so a case without a message passes.
  text.erase(text.find_last_not_of(' ') + 1);
  auto shows = [&](const TextScreen& screen) {
    for (int row = 1; row <= console::kRows; ++row)
      if (Text(screen, row).find(text) != std::string::npos) return true;
    return false;
  };
  // The last screen alone would not do: the dialogue clears the screen between its steps, and a
  // refusal is often gone by the end.
  for (const console::Display& seen : rig.backend.seen)
    if (shows(seen.text)) return true;
  return shows(rig.Final());
}

TEST(BlocksForArea, QuotientPlusASinglePrecisionThreeTenths) {
  struct Case {
    int area, block_area;
    double blocks;
  };
  // The rows with a quotient ending in .2 depend on the single precision: 1020 / 100 + 0.3 would
  // be 10.5 and round to the even 10, but 0.3f lies slightly above 0.3, which tips it to 11.
  // Likewise 20 / 100 rounds to 1 by itself, while 1 / 32400 gives 0 and needs the minimum of 1.
  const Case cases[] = {
      {1000, 100, 10}, {1010, 100, 10}, {1030, 100, 11},  // 10.3 + 0.3 = 10.6
      {220, 100, 3},                                      // 2.2 + 0.3 is just above 2.5
      {1020, 100, 11}, {150, 100, 2},   {19, 100, 1},     // 0.49 rounds to 0, which becomes 1
      {1, 32400, 1},   {20, 100, 1},    {32000, 4, 8000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.area << " / " << c.block_area);
    EXPECT_EQ(BlocksForArea(c.area, c.block_area), c.blocks);
  }
}

struct Case {
  // Each answer ends with a carriage return; a bare one answers a prompt that only waits for
  // Enter.
  std::string keys;
  // Its size also sets DeptCount, so the keys must hold an answer for each of these departments.
  std::vector<int16> counts;  // BlockCount of departments 1..N afterwards
  bool typed;                 // BlocksTyped
  std::string message;        // shown on the way, or ""
};

// Runs the blocks dialogue on a plant of counts.size() departments.
void RunCases(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    // A new rig and state for each case keep counts, screens and files of one case out of the
    // next.
    Rig rig(c.keys);
    ProblemState ps;
    ps.DeptCount = static_cast<int16>(c.counts.size());
    // A failed ASSERT returns from RunCases, so the remaining cases of the table are not run; the
    // checks below use EXPECT and let them go on.
    ASSERT_TRUE(rig.Run([&] { AskBlocks(ps, rig.con); }));
    int total = 0;
    for (int d = 1; d <= ps.DeptCount; ++d) {
      // Departments count from 1 and the expected vector from 0.
      EXPECT_EQ(ps.BlockCount[d], c.counts[d - 1]) << d;
      total += c.counts[d - 1];
    }
    EXPECT_EQ(ps.TotalBlocks, total);
    EXPECT_EQ(ps.BlocksTyped, c.typed);
    EXPECT_TRUE(EverShown(rig, c.message)) << c.message;
  }
}

TEST(AskBlocks, TypedCounts) {
  // No to the reuse question, yes to typing the counts.
  const std::string start = "n\ry\r";
  // No mistakes, then Enter to leave the list of typed counts.
  const std::string done = "n\r\r";
  // Two limits are at work. 609 for one department is refused at once and only that department is
  // asked again, whereas 300 + 309 = 609 breaks the running total and both departments are typed
  // anew. Halves go to the even neighbour, so 2.5 is stored as 2 and 3.5 as 4.
  RunCases({
      {start + "10\r12\r" + done, {10, 12}, true, "[] [] [] [] [] BLOCKS AS TYPED BY YOU [] [] [] [] []"},
      {"n\rmaybe\rY\r10\r12\r" + done, {10, 12}, true, "Number of blocks for department( 2 )= 12"},
      {start + "300\r308\r" + done, {300, 308}, true, ""},  // exactly 608
      {start + "300\r309\r300\r308\r" + done,
       {300, 308},
       true,
       " 609   EXCEEDS the maximum TOTAL allowed (608)!, TRY AGAIN"},
      {start + "609\r5\r6\r" + done, {5, 6}, true, " 609   EXCEEDS the maximum TOTAL allowed (608)!, TRY AGAIN"},
      {start + "0\r5\r6\r" + done, {5, 6}, true, " *NOT VALID* "},
      {start + "-3\r5\r6\r" + done, {5, 6}, true, " *NOT VALID* "},
      {start + "ab\r5\r6\r" + done, {5, 6}, true, " *NOT VALID* "},
      {start + "1000\r5\r6\r" + done, {5, 6}, true, " ... TOO L A R G E! "},
      {start + "2.5\r3.5\r" + done, {2, 4}, true, ""},
  });
}

TEST(AskBlocks, CorrectionsOfTypedCounts) {
  const std::string typed = "n\ry\r10\r12\r";
  const std::string end = "n\r\r";
  // After a refused correction the correction prompt itself returns, with no Y/N question between,
  // so the next pair follows directly. In "1,1000" the value has four characters where three are
  // allowed, and in "123,5" the department has three where two are allowed. A lone "1" has no
  // value part, which counts as 0 blocks.
  RunCases({
      {typed + "y\r2,5\r" + end, {10, 5}, true, "Input  'DEPARTMENT NUMBER , NUMBER OF BLOCKS'--,--?"},
      {typed + "Y\r 2 , 5 \r" + end, {10, 5}, true, "Any more corrections ( Y  or  N )?"},
      {typed + "y\r1,3\ry\r2,4\r" + end, {3, 4}, true, ""},
      {typed + "y\r3,5\r2,5\r" + end, {10, 5}, true, "... DEPT. # OUT OF RANGE"},
      {typed + "y\r0,5\r2,5\r" + end, {10, 5}, true, "... DEPT. # OUT OF RANGE"},
      {typed + "y\r123,5\r2,5\r" + end, {10, 5}, true, "... TOO L A R G E!"},
      {typed + "y\r1,1000\r1,4\r" + end, {4, 12}, true, "... TOO L A R G E!"},
      // A count of 0 is refused and not kept, also when another department is corrected next.
      {typed + "y\r1,0\r2,4\r" + end, {10, 4}, true, "--> 0 BLOCKS!!??? "},
      {typed + "y\r1\r2,4\r" + end, {10, 4}, true, "--> 0 BLOCKS!!??? "},
      {typed + "x\rn\r\r", {10, 12}, true, "TYPE  Y  or  N?"},
      {typed + "y\r1,3\rq\rn\r\r", {3, 12}, true, "TYPE  Y  or  N?"},
  });
}

TEST(AskBlocks, ATotalAbove608StartsOverAndNLeadsToTheAreas) {
  // The correction to 700 is stored and makes the total 712, so after the list the typing question
  // comes back. The second "n" there leads on to the areas: 1000 / 100 gives 10 blocks and 1030 /
  // 100 gives 11.
  Rig rig("n\ry\r10\r12\ry\r1,700\rn\r\rn\r1000\r1030\ry\r10\r");
  ProblemState ps;
  ps.DeptCount = 2;
  ps.SaveInput = "y";
  ASSERT_TRUE(rig.Run([&] { AskBlocks(ps, rig.con); }));
  // The flag holds the last answer to the typing question, not the first.
  EXPECT_FALSE(ps.BlocksTyped);
  EXPECT_EQ(ps.BlockCount[1], 10);
  EXPECT_EQ(ps.BlockCount[2], 11);
  EXPECT_EQ(ps.TotalBlocks, 21);
  EXPECT_TRUE(EverShown(rig, " 700   EXCEEDS the maximum TOTAL allowed (608)!, TRY AGAIN"));
  // The total's message stays in view above the question that follows it.
  const TextScreen& again = rig.After(8);
  const int question = again.row - 1;
  EXPECT_EQ(Text(again, question), "Do you want to input the number of BLOCKS for each department");
  EXPECT_EQ(Text(again, question - 3).rfind(" TOTAL # OF BLOCKS EXCEEDS THE MAX. ALLOWED (608)...START OVER", 0), 0u);
  // Only the counts that passed the check reached the disk.
  EXPECT_EQ(rig.dir.Read("DATA/KRVBL_AR.DAT"), " 10 \r\n 11 \r\n");
}

TEST(AskBlocks, CountsFromAreasAndTheBlockSide) {
  // No to the reuse question and no to typing counts, which leaves the areas.
  const std::string start = "n\rn\r";
  // The side must have a whole half: 7 / 2 = 3.5 and 6.5 / 2 = 3.25 are asked again, 6 / 2 = 3 is
  // taken. With side 180 a block has 32400 square feet, so areas of 32000 and 1000 both come to
  // one block.
  RunCases({
      {start + "1000\r1030\ry\r10\r", {10, 11}, false, "The area for the department( 2 ) = 1030"},
      {start + "1010\r220\rY\r10\r", {10, 3}, false, "Please input departmental areas (square feet)"},
      {start + "19\r20\ry\r10\r", {1, 1}, false, ""},
      {start + "1000\r1000\ry\r7\r6.5\r6\r", {28, 28}, false, ""},  // 1000 / 36 + 0.3
      {start + "1000\r1000\ry\r0\r10\r", {10, 10}, false, "INVALID INPUT!"},
      {start + "1000\r1000\ry\r-4\r10\r", {10, 10}, false, "INVALID INPUT!"},
      {start + "1000\r1000\ry\r181\r10\r", {10, 10}, false, R"(\\\\ DECREASE YOUR COLUMN SPAN (MAX=180 !))"},
      {start + "1000\r1000\ry\r1000\r10\r", {10, 10}, false, "... TOO LARGE / INVALID"},
      {start + "30400\r30400\ry\r10\r", {304, 304}, false, ""},  // 608 in all
      {start + "0\r1000\r1000\ry\r10\r", {10, 10}, false, " * INVALID * "},
      {start + "-5\r1000\r1000\ry\r10\r", {10, 10}, false, " * INVALID * "},
      {start + ".4\r1000\r1000\ry\r10\r", {10, 10}, false, " * INVALID * "},  // rounds to 0
      {start + "32001\r32000\r1000\ry\r180\r",
       {1, 1},
       false,
       " ... MAGNITUDE OF THE AREA UNACCEPTABLE (MAX=32000 SQ FT); TRY AGAIN"},
      {start + "123456\r1000\r1000\ry\r10\r", {10, 10}, false, " ... TOO  L A R G E / INVALID"},
  });
}

TEST(AskBlocks, CorrectionsOfAreas) {
  // The Y/N sense is the reverse of the typed counts: here "n" opens a correction and "y" accepts
  // the areas.
  const std::string typed = "n\rn\r1000\r1000\r";
  const std::string side = "10\r";
  // With a side of 10 a block has 100 square feet, so a corrected area of 500 shows up as 5 blocks
  // and 600 as 6.
  RunCases({
      {typed + "n\r1,500\ry\r" + side, {5, 10}, false, "All corrections made ( Y or N )?"},
      {typed + "N\r 1 , 500 \rY\r" + side, {5, 10}, false, "Input the 'DEPARTMENT NUMBER , AREA'?"},
      {typed + "n\r1,500\rn\r2,600\ry\r" + side, {5, 6}, false, ""},
      {typed + "n\r3,500\r1,500\ry\r" + side, {5, 10}, false, "... DEPT. OUT OF RANGE / INVALID"},
      {typed + "n\r1,123456\r1,500\ry\r" + side, {5, 10}, false, " ... VALUE(S) OUT OF RANGE / INVALID "},
      {typed + "n\r100,500\r1,500\ry\r" + side, {5, 10}, false, " ... VALUE(S) OUT OF RANGE / INVALID "},
      {typed + "n\r1,0\r1,500\ry\r" + side, {5, 10}, false, " * INVALID * "},
      {typed + "n\r1,32001\r1,500\ry\r" + side, {5, 10}, false, " ... MAGNITUDE OF THE AREA UNACCEPTABLE"},
      {typed + "x\ry\r" + side, {10, 10}, false, "Type Y or N"},
      {typed + "n\r1,500\rx\ry\r" + side, {5, 10}, false, "Type Y or N"},
  });
}

TEST(AskBlocks, TooManyBlocksAsksAllAreasAgain) {
  // The first case fails on one department, 32000 / 4 = 8000 blocks; the others only on the sum,
  // 320 + 320 = 640 and 305 + 304 = 609. Each time both the areas and the side are asked again, so
  // the keys repeat the whole sequence.
  RunCases({
      {"n\rn\r32000\r1000\ry\r2\r1000\r1000\ry\r10\r",
       {10, 10},
       false,
       "Number of calculated blocks for dept. 1 has exceeded the maximum"},
      {"n\rn\r32000\r32000\ry\r10\r1000\r1000\ry\r10\r",
       {10, 10},
       false,
       "*** ERROR: TOTAL #OF BLOCKS HAVE EXCEEDED THE MAXIMUM (<=608) *** "},
      {"n\rn\r30500\r30400\ry\r10\r1000\r1000\ry\r10\r",
       {10, 10},
       false,
       "*** ERROR: TOTAL #OF BLOCKS HAVE EXCEEDED THE MAXIMUM (<=608) *** "},  // 609
  });
}

TEST(AskBlocks, BeepsForAZeroSideAndATotalTooLarge) {
  Rig rig("n\rn\r32000\r32000\ry\r0\r10\r1000\r1000\ry\r7\r10\r");
  ProblemState ps;
  ps.DeptCount = 2;
  ASSERT_TRUE(rig.Run([&] { AskBlocks(ps, rig.con); }));
  // One beep for the side of 0 and one for the total of 640; the odd side 7 makes no sound.
  EXPECT_EQ(rig.sounds().size(), 2u);
  EXPECT_EQ(ps.BlockSide, 10.0f);
  EXPECT_EQ(ps.DeptArea[1], 1000);
  EXPECT_EQ(ps.TotalBlocks, 20);
  // 7 was asked again with no word: the prompt is on the next line.
  const TextScreen& final_screen = rig.Final();
  const std::string prompt = "(AREA of a BLOCK is calculated by squaring the input value)? ";
  EXPECT_EQ(Text(final_screen, final_screen.row - 2), prompt + "7");
  EXPECT_EQ(Text(final_screen, final_screen.row - 1), prompt + "10");
}

TEST(AskBlocks, TheReuseQuestion) {
  Rig rig("maybe\ry\r");
  CopySavedPlant(rig.dir.path());
  ProblemState ps;
  ps.DeptCount = 4;
  ps.SaveInput = "Y";
  ASSERT_TRUE(rig.Run([&] { AskBlocks(ps, rig.con); }));
  // Slot 0 is unused; the four saved counts add up to the 36 below.
  EXPECT_EQ(ps.BlockCount, (Table<int16, 22>{0, 10, 12, 8, 6}));
  EXPECT_EQ(ps.TotalBlocks, 36);
  const TextScreen& asked = rig.AtKey(0);
  EXPECT_EQ(Text(asked, 22, 20), "MUST HAVE ALREADY SAVED BLOCKS/AREAS!!!");
  EXPECT_EQ(At(asked, 22, 20), (console::Cell{'M', 4, 0, true}));
  EXPECT_EQ(Text(asked, 8, 6), "Do you wish to use the # of BLOCKS/AREAS of the previous problem (Y/N)?");
  EXPECT_EQ(At(asked, 8, 6).fg, 7);
  EXPECT_EQ(Text(rig.After(1), 9), "");  // not Y or N: cleared and asked again
}

TEST(AskBlocks, AReuseWithoutSavingGoesOnToTyping) {
  // The second Enter acknowledges the notice that nothing was saved; typing follows without the
  // reuse question being put again.
  Rig rig("y\r\ry\r5\rn\r\r");
  CopySavedPlant(rig.dir.path());
  ProblemState ps;
  ps.DeptCount = 1;
  ps.SaveInput = "n";
  ASSERT_TRUE(rig.Run([&] { AskBlocks(ps, rig.con); }));
  EXPECT_EQ(ps.BlockCount[1], 5);
  // AtKey counts single keys from 0: "y" and its Enter come first, so this is the screen waiting
  // at the notice.
  const TextScreen& told = rig.AtKey(2);
  EXPECT_EQ(Text(told, 11, 5), " YOU DID NOT ASK TO SAVE ANY INPUT, HIT Enter TO CONT.");
  EXPECT_EQ(At(told, 11, 6), (console::Cell{'Y', 4, 0, true}));
}

TEST(AskBlocks, AMissingBlocksFileIsReportedAndTheQuestionAskedAgain) {
  // No saved plant is copied into the rig's directory, so the load fails. The bare Enter leaves
  // the error report and "n" then declines the reuse.
  Rig rig("y\r\rn\ry\r5\rn\r\r");
  ProblemState ps;
  ps.DeptCount = 1;
  ps.BlockCount[1] = 7;
  ASSERT_TRUE(rig.Run([&] { AskBlocks(ps, rig.con); }));
  const TextScreen& report = rig.After(1);
  EXPECT_NE(Text(report, 9).find("FILE ERROR: A:\\DATA\\KRVBL_AR.DAT: cannot open"), std::string::npos)
      << Text(report, 9);
  EXPECT_EQ(Text(rig.After(2), 8, 6), "Do you wish to use the # of BLOCKS/AREAS of the previous problem (Y/N)?");
  EXPECT_EQ(ps.BlockCount[1], 5);
}

TEST(AskBlocks, TypedCountsAreSavedWhenAsked) {
  Rig rig("n\ry\r10\r12\r8\r6\rn\r\r");
  ProblemState ps;
  ps.DeptCount = 4;
  ps.SaveInput = "Y";
  ASSERT_TRUE(rig.Run([&] { AskBlocks(ps, rig.con); }));
  // The typed counts equal those of the saved plant, so the file written must match the fixture's
  // byte for byte.
  host::ScratchDir fixture;
  CopySavedPlant(fixture.path());
  EXPECT_EQ(rig.dir.Read("DATA/KRVBL_AR.DAT"), fixture.Read("DATA/KRVBL_AR.DAT"));
}

}  // namespace
}  // namespace korvel
