/*
 * Checks the key script parser against an expected key list and malformed names, then runs a
 * scripted session that runs out of keys partway through a prompt.
 */
#include "console/testing/scripted_backend.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "console/testing/rig.h"

namespace console {
namespace {

TEST(ParseKeys, ReadsCharactersAndNamedKeys) {
  const std::vector<Key> expected = {
      {KeyCode::Char, '7'}, {KeyCode::Enter, 0}, {KeyCode::Up, 0},   {KeyCode::F2, 0},    {KeyCode::Char, 'q'},
      {KeyCode::Down, 0},   {KeyCode::Down, 0},  {KeyCode::Down, 0}, {KeyCode::Esc, 0},   {KeyCode::Backspace, 0},
      {KeyCode::Char, '{'}, {KeyCode::Enter, 0}, {KeyCode::F12, 0},  {KeyCode::CtrlP, 0}, {KeyCode::PrintScreen, 0},
  };
  // Both \r and \n give Enter, {Down*3} gives three Downs, and {Lbrace} stands for the brace that
  // would otherwise open a name.
  EXPECT_EQ(ParseKeys("7\r{Up}{F2}q{Down*3}{Esc}{Bs}{Lbrace}\n{F12}{CtrlP}{PrtSc}"), expected);
  EXPECT_THROW(ParseKeys("{Nope}"), std::invalid_argument);
  EXPECT_THROW(ParseKeys("{Up"), std::invalid_argument);
}

TEST(Rig, StopsWhenTheKeysRunOutAndKeepsWhatWasSeen) {
  Rig rig("ab\rc");
  std::string first;
  EXPECT_FALSE(rig.Run([&] {
    first = Ask(rig.con, "ONE");
    // The script has no Enter after c, so this prompt is still waiting when the keys end.
    Ask(rig.con, "TWO");
  }));
  EXPECT_EQ(first, "ab");
  EXPECT_EQ(Text(rig.After(1), 2), "TWO?");
  EXPECT_EQ(Text(rig.Final(), 2), "TWO? c");
  EXPECT_EQ(rig.backend.seen.size(), 5u);  // four keys read, then one too many
}

}  // namespace
}  // namespace console
