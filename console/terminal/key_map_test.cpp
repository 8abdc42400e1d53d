/*
 * Runs KeyFromCurses over a table of codes and expected keys, covering special keys, printable
 * characters and codes that have no key of their own.
 */
#include "console/terminal/key_map.h"

#include <curses.h>
#include <gtest/gtest.h>

namespace console {
namespace {

TEST(KeyFromCurses, DecodesFromTheTable) {
  struct Case {
    int code;
    Key key;
  };
  // Special keys carry the character 0, and letters keep their case. Code 16 is Ctrl+P written as
  // a number, so the test does not lean on the constant it checks; F3, 1 and 200 must all give
  // Other.
  const Case cases[] = {
      {KEY_UP, {KeyCode::Up, 0}},       {KEY_DOWN, {KeyCode::Down, 0}},
      {KEY_LEFT, {KeyCode::Left, 0}},   {KEY_RIGHT, {KeyCode::Right, 0}},
      {'\r', {KeyCode::Enter, 0}},      {'\n', {KeyCode::Enter, 0}},
      {KEY_ENTER, {KeyCode::Enter, 0}}, {27, {KeyCode::Esc, 0}},
      {KEY_F(2), {KeyCode::F2, 0}},     {KEY_BACKSPACE, {KeyCode::Backspace, 0}},
      {127, {KeyCode::Backspace, 0}},   {8, {KeyCode::Backspace, 0}},
      {KEY_F(8), {KeyCode::F8, 0}},     {KEY_F(12), {KeyCode::F12, 0}},
      {16, {KeyCode::CtrlP, 0}},        {KEY_PRINT, {KeyCode::PrintScreen, 0}},
      {'q', {KeyCode::Char, 'q'}},      {'Q', {KeyCode::Char, 'Q'}},
      {' ', {KeyCode::Char, ' '}},      {KEY_F(3), {KeyCode::Other, 0}},
      {1, {KeyCode::Other, 0}},         {200, {KeyCode::Other, 0}},
  };
  // The code is streamed so that a failure names its table entry.
  for (const Case& c : cases) EXPECT_EQ(KeyFromCurses(c.code), c.key) << c.code;
}

}  // namespace
}  // namespace console
