/*
 * Checks line input, key handling, answer parsing, sound and graphics through a Rig that feeds a
 * scripted string of keys to a Console. A test runs its dialogue inside Run, which gives true when
 * the dialogue finishes and false when the keys run out first. It then compares the answer with
 * the screen left behind, read through Final and Text.
 */
#include "console/console.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "console/testing/rig.h"

namespace console {
namespace {

// The cases cover each prompt option and each editing key. Surplus backspaces must leave the
// prompt alone, and keys such as Up and F2 must add nothing. With stay_on_line the cursor rests in
// column 8, just after the seven characters of "HOW? 12".
TEST(Ask, EchoesAndEditsTheAnswer) {
  struct Case {
    const char* keys;
    AskOptions options;
    const char* answer;
    const char* row1;  // the screen's first row after the answer
    int row, col;      // cursor after the answer
  };
  const Case cases[] = {
      {"12\r", {}, "12", "HOW? 12", 2, 1},
      {"12\r", {false, false}, "12", "HOW12", 2, 1},
      {"12\r", {true, true}, "12", "HOW? 12", 1, 8},
      {"1{Bs}{Bs}{Bs}7\r", {}, "7", "HOW? 7", 2, 1},
      {"ab{Esc}c\r", {}, "c", "HOW? c", 2, 1},
      {"{Up}{F2}Yy\r", {}, "Yy", "HOW? Yy", 2, 1},
      {"\r", {}, "", "HOW?", 2, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    Rig rig(c.keys);
    std::string answer;
    ASSERT_TRUE(rig.Run([&] { answer = Ask(rig.con, "HOW", c.options); }));
    EXPECT_EQ(answer, c.answer);
    EXPECT_EQ(Text(rig.Final(), 1), c.row1);
    EXPECT_EQ(CursorRow(rig.con), c.row);
    EXPECT_EQ(CursorCol(rig.con), c.col);
  }
}

TEST(Ask, EchoesInThePenColoursAndShowsTheCursorWhileReading) {
  Rig rig("5");
  SetColour(rig.con, 16 + 4, 7);  // blinking red on white
  // The script has no Enter, so Ask never finishes and Run gives false with the echoed key still
  // on the screen.
  EXPECT_FALSE(rig.Run([&] { Ask(rig.con, "Q"); }));
  // "Q? " fills columns 1 to 3, so the echo lands in column 4; foreground 20 is stored as colour 4
  // with the blink flag.
  EXPECT_EQ(At(rig.Final(), 1, 4), (Cell{'5', 4, 7, true}));
  EXPECT_TRUE(rig.AtKey(0).cursor_shown);
}

TEST(Ask, WrapsAndScrollsInsideTheWindow) {
  Rig rig(std::string(12, 'x') + "\r");
  PrintLine(rig.con, "above");
  SetTextWindow(rig.con, 24, 25);
  MoveCursor(rig.con, 25, 70);
  // Columns 70 to 80 take eleven characters. The twelfth wraps, which scrolls the two-row window
  // and moves the eleven up to row 24, while row 1 outside it stays put. Staying on the line
  // avoids a second scroll after Enter.
  ASSERT_TRUE(rig.Run([&] { Ask(rig.con, "", {false, true}); }));
  EXPECT_EQ(Text(rig.Final(), 1), "above");
  EXPECT_EQ(Text(rig.Final(), 24, 70), std::string(11, 'x'));
  EXPECT_EQ(Text(rig.Final(), 25), "x");
}

// The binding must outlast a partial clear and vanish with a full one. F8 is pressed twice, hence
// 2 or 0 actions, and the answer is "ab" either way because Ask ignores an F8 that WaitKey hands
// on.
TEST(WaitKey, AnswersF8WhileTheScreenKeepsWhatItActsOn) {
  struct Case {
    const char* what;
    std::function<void(Console&)> between;  ///< after F8 is bound, before the keys
    int actions;                            ///< F8 answered
    const char* answer;
  };
  const Case cases[] = {
      {"bound", [](Console&) {}, 2, "ab"},
      {"a band of rows cleared",
       [](Console& con) {
         SetTextWindow(con, 20, 25);
         ClearTextWindow(con);
       },
       2, "ab"},
      {"the screen cleared", [](Console& con) { ClearScreen(con); }, 0, "ab"},
      {"the whole window cleared", [](Console& con) { ClearTextWindow(con); }, 0, "ab"},
      {"the graphics page", [](Console& con) { EnterGraphics(con); }, 0, "ab"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Rig rig("a{F8}b{F8}\r");
    int actions = 0;
    std::string answer;
    ASSERT_TRUE(rig.Run([&] {
      // Bound before the case's own step runs, since that step is what may unset it.
      rig.con.f8_action = [&](Console&) { ++actions; };
      c.between(rig.con);
      answer = Ask(rig.con, "", {false, false});
    }));
    EXPECT_EQ(actions, c.actions);
    EXPECT_EQ(answer, c.answer) << "F8 is never typed into an answer";
  }
}

TEST(SplitAnswers, SplitsAtEveryComma) {
  EXPECT_EQ(SplitAnswers("3, 12"), (std::vector<std::string>{"3", " 12"}));
  EXPECT_EQ(SplitAnswers("7"), (std::vector<std::string>{"7"}));
  // Empty parts are kept, so two commas give three parts.
  EXPECT_EQ(SplitAnswers(",,"), (std::vector<std::string>{"", "", ""}));
}

TEST(YesNo, OnlyTheWholeOneLetterAnswerCounts) {
  struct Case {
    const char* answer;
    bool yes, no;
  };
  const Case cases[] = {{"Y", true, false},    {"y", true, false},   {"N", false, true},   {"n", false, true},
                        {"yes", false, false}, {"no", false, false}, {" y", false, false}, {"", false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    EXPECT_EQ(IsYes(c.answer), c.yes);
    EXPECT_EQ(IsNo(c.answer), c.no);
  }
}

TEST(AskYes, AsksAgainAfterEveryOtherAnswer) {
  Rig rig("yes\r\rn\r");
  // Starts as true so that the expected false can only come from the final "n".
  bool yes = true;
  ASSERT_TRUE(rig.Run([&] { yes = AskYes(rig.con, "GO ON", {"Y or N"}); }));
  EXPECT_FALSE(yes);
  EXPECT_EQ(Text(rig.Final(), 1), "GO ON? yes");
  EXPECT_EQ(Text(rig.Final(), 2), "Y or N");
  // The bare Enter counts as a wrong answer too. Its prompt is on row 3 and its refusal on row 4,
  // which puts the accepted answer on row 5.
  EXPECT_EQ(Text(rig.Final(), 3), "GO ON?");
  EXPECT_EQ(Text(rig.Final(), 5), "GO ON? n");
}

TEST(AskSized, RefusesAnAnswerOutsideItsLengths) {
  struct Case {
    const char* keys;
    std::optional<std::string> answer;
  };
  // The limits are 1 to 3 characters, so four characters and none at all are refused while one and
  // two pass.
  const Case cases[] = {{"ab\r", "ab"}, {"abcd\r", std::nullopt}, {"\r", std::nullopt}, {"a\r", "a"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    Rig rig(c.keys);
    std::optional<std::string> answer;
    ASSERT_TRUE(rig.Run([&] { answer = AskSized(rig.con, "NAME", 3, "too long", 1); }));
    EXPECT_EQ(answer, c.answer);
    EXPECT_EQ(Text(rig.Final(), 2), c.answer ? "" : "too long");
  }
}

TEST(TrimBlanks, DropsTheBlanksAroundAnAnswer) {
  EXPECT_EQ(TrimBlanks("  12 "), "12");
  EXPECT_EQ(TrimBlanks("X0"), "X0");
  // A blank between other characters is part of the answer and stays.
  EXPECT_EQ(TrimBlanks("a b"), "a b");
  EXPECT_EQ(TrimBlanks("   "), "");
  EXPECT_EQ(TrimBlanks(""), "");
}

TEST(Sound, IsRecordedInOrder) {
  // No keys are scripted, because sounds are played without reading any.
  Rig rig("");
  Tone(rig.con, 2000, 1);
  Beep(rig.con);
  EXPECT_EQ(rig.sounds(), (std::vector<SoundEvent>{{2000, 1, false}, {0, 0, true}}));
}

TEST(Graphics, BoxesAndTextShareThePage) {
  Rig rig("");
  PrintLine(rig.con, "before");
  EnterGraphics(rig.con);
  EXPECT_TRUE(rig.con.display.graphics);
  // Entering graphics clears the text screen, so the line printed before it is gone.
  EXPECT_EQ(Text(rig.Final(), 1), "");
  DrawBox(rig.con, 120, 50, 170, 70);
  // The first two points lie on the left and bottom edges and the third inside, which shows that
  // only the outline is drawn.
  EXPECT_TRUE(Pixel(rig.con.display.page, 120, 60));
  EXPECT_TRUE(Pixel(rig.con.display.page, 150, 70));
  EXPECT_FALSE(Pixel(rig.con.display.page, 150, 60));
  LeaveGraphics(rig.con);
  EXPECT_FALSE(rig.con.display.graphics);
}

}  // namespace
}  // namespace console
