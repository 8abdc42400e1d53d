/*
 * Translates a curses key code to a Key by a table of special keys, then by the printable ASCII
 * range; what neither covers becomes Other.
 */
#include "console/terminal/key_map.h"

#include <curses.h>

namespace console {

namespace {
// Ctrl with a letter sends the letter's code less 64: 80 - 64 = 16.
constexpr int kCtrlP = 'P' - '@';
}  // namespace

Key KeyFromCurses(int code) {
  struct Entry {
    int code;
    KeyCode key;
  };
  static constexpr Entry kTable[] = {
      {KEY_UP, KeyCode::Up},       {KEY_DOWN, KeyCode::Down},
      {KEY_LEFT, KeyCode::Left},   {KEY_RIGHT, KeyCode::Right},
      {'\r', KeyCode::Enter},      {'\n', KeyCode::Enter},
      {KEY_ENTER, KeyCode::Enter}, {27, KeyCode::Esc},
      {KEY_F(2), KeyCode::F2},     {KEY_BACKSPACE, KeyCode::Backspace},
      {127, KeyCode::Backspace},   {8, KeyCode::Backspace},
      {KEY_F(8), KeyCode::F8},     {KEY_F(12), KeyCode::F12},
      {kCtrlP, KeyCode::CtrlP},    {KEY_PRINT, KeyCode::PrintScreen},
  };
  for (const Entry& e : kTable)
    if (e.code == code) return Key{e.key, 0};
  // 127 is DEL, not a printable character, and the table has already taken it. Codes from 128 up
  // that are not in the table, such as 200, end as Other.
  if (code >= 32 && code < 127) return Key{KeyCode::Char, static_cast<char>(code)};
  return Key{KeyCode::Other, 0};
}

}  // namespace console
