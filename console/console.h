#pragma once
// What the programs call to talk to the user: the text screen, the graphics
// page, keys, line input and sound. Everything reaches the outside world
// through a Backend: the terminal in the programs, a script in the tests.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/graphics.h"
#include "console/screen.h"

namespace console {

enum class KeyCode : std::uint8_t {
  Char,
  Enter,
  Esc,
  Backspace,
  Up,
  Down,
  Left,
  Right,
  F2,
  F8,
  F12,
  CtrlP,
  PrintScreen,
  Other
};

/// A key event. For Char, `ch` is the printable character with its case.
struct Key {
  KeyCode code = KeyCode::Other;
  char ch = 0;
  bool Is(char c) const { return code == KeyCode::Char && ch == c; }
  friend bool operator==(const Key&, const Key&) = default;
};

/// A tone (hertz for ticks of 1/18.2 s) or the standard beep.
struct SoundEvent {
  int hertz = 0;
  int ticks = 0;
  bool beep = false;
  friend bool operator==(const SoundEvent&, const SoundEvent&) = default;
};

/// Everything the user can see: the text screen, or the graphics page with
/// the text printed on it.
struct Display {
  bool graphics = false;
  TextScreen text;
  GraphicsPage page;
};

class Backend {
 public:
  virtual ~Backend() = default;
  /// Brings the user's view up to date; called before every key read and sound.
  virtual void Show(const Display& display) = 0;
  /// The next key; blocks until one arrives.
  virtual Key NextKey() = 0;
  virtual void Play(const SoundEvent& sound) = 0;
};

struct Console {
  Backend& backend;
  std::filesystem::path work_dir;  ///< where every drive letter points
  Display display;
  /// What F8 does for the picture on the screen, answered in every key read
  /// like a screen copy; unset, F8 is read as any other key. Clearing the
  /// whole screen unsets it, since what it acts on is gone.
  std::function<void(Console&)> f8_action;
};

/// Positions the cursor (clamped to the screen).
void MoveCursor(Console& con, int row, int col);
/// Sets the pen: foreground 0..15, or 16..31 for the same colour blinking;
/// background 0..7.
void SetColour(Console& con, int fg, int bg);
/// Changes the foreground and keeps the background, for text drawn on
/// whatever the screen was cleared to.
void SetForeground(Console& con, int fg);
/// Prints at the cursor, wrapping and scrolling inside the text window.
void Print(Console& con, std::string_view text);
/// Prints like Print, with the cells marked as tiles of a drawing (the
/// blocks of a layout): the screen shows them alike, a picture of it fills
/// them with their foreground colour.
void PrintTiles(Console& con, std::string_view text);
/// Prints and ends the line.
void PrintLine(Console& con, std::string_view text = {});
/// Prints a number in free format (" 5 ", "-.25 ").
void PrintNumber(Console& con, float value);
/// Confines printing and clearing to rows top..bottom; the cursor goes to top.
void SetTextWindow(Console& con, int top, int bottom);
/// Releases the text window to the whole screen.
void ResetTextWindow(Console& con);
/// Clears the text window to the pen's background; the cursor goes to its top.
void ClearTextWindow(Console& con);
/// Releases the text window and clears the whole screen.
void ClearScreen(Console& con);
/// Switches to 40 or 80 columns (the screen is cleared).
void SetColumns(Console& con, int cols);
void ShowCursor(Console& con, bool shown);
int CursorRow(const Console& con);
int CursorCol(const Console& con);
/// A cell of the text screen, as the user sees it.
const Cell& CellAt(const Console& con, int row, int col);

/// Shows the screen and waits for one key; nothing is echoed. A screen-copy
/// key (F12, Ctrl+P, Print Screen) is answered here with a copy of the
/// screen and never returned, and so is F8 while f8_action is set.
Key WaitKey(Console& con);

struct AskOptions {
  bool question_mark = true;  ///< "? " after the prompt
  bool stay_on_line = false;  ///< no line end after the answer
};

/// Prints the prompt (and "? "), then reads one line with echo at the
/// cursor: printable keys are echoed in the pen colours, Backspace removes
/// the last character, Esc removes all of them, Enter ends the answer, other
/// keys are ignored. Returns the raw text typed.
std::string Ask(Console& con, std::string_view prompt, AskOptions options = {});

/// A yes or no answer as the dialogues take it: exactly "Y"/"y" or "N"/"n".
bool IsYes(std::string_view answer);
bool IsNo(std::string_view answer);

/// Asks `prompt` until the answer is Y, y, N or n, printing the lines of
/// `refusal` after any other answer; true for yes.
bool AskYes(Console& con, std::string_view prompt, std::initializer_list<std::string_view> refusal,
            AskOptions options = {});

/// One answer to `prompt` (with "? ") of `shortest` to `longest` characters;
/// any other length prints `refusal` and gives nullopt.
std::optional<std::string> AskSized(Console& con, std::string_view prompt, std::size_t longest,
                                    std::string_view refusal, std::size_t shortest = 0);

/// The answers of a line split at its commas ("3, 12" gives "3" and " 12").
std::vector<std::string> SplitAnswers(std::string_view text);

/// An answer without the blanks around it, as a part of a split line is
/// taken ("  12 " gives "12").
std::string TrimBlanks(std::string_view text);

/// Sounds a tone of `hertz` for `ticks` clock ticks.
void Tone(Console& con, int hertz, int ticks);
void Beep(Console& con);

/// Switches to the graphics page, cleared, with white text on black.
void EnterGraphics(Console& con);
/// Back to the 80-column text screen, cleared.
void LeaveGraphics(Console& con);
/// Draws a rectangle outline on the graphics page.
void DrawBox(Console& con, int x1, int y1, int x2, int y2);

}  // namespace console
