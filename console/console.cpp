/*
 * Carries the programs' screen, key and sound calls to the Display and the Backend held in the
 * Console. Printing and drawing change only the Display; WaitKey, Tone and Beep show it before
 * they read a key or play. Ask reads through WaitKey, and AskYes and AskSized go through Ask, so
 * screen copies and a bound F8 work inside every prompt. The pen in the text screen is shared
 * state that each later print uses.
 */
#include "console/console.h"

#include <algorithm>

#include "console/colours.h"
#include "console/screen_copy.h"
#include "host/numbers.h"

namespace console {

namespace {
// A DOS input line holds at most 255 characters.
constexpr std::size_t kMaxAnswer = 254;
TextScreen& Screen(Console& con) { return con.display.text; }
}  // namespace

void MoveCursor(Console& con, int row, int col) { console::MoveCursor(Screen(con), row, col); }

// Out-of-range codes wrap round instead of failing, negative ones included: fg 20 gives colour 4
// blinking, bg -1 gives 7.
void SetColour(Console& con, int fg, int bg) {
  Cell& pen = Screen(con).pen;
  const bool blink = fg >= 16;
  pen.fg = static_cast<std::uint8_t>((fg % 16 + 16) % 16);
  pen.bg = static_cast<std::uint8_t>((bg % 8 + 8) % 8);
  pen.blink = blink;
}

void SetForeground(Console& con, int fg) { SetColour(con, fg, Screen(con).pen.bg); }

void Print(Console& con, std::string_view text) { PutText(Screen(con), text); }

void PrintTiles(Console& con, std::string_view text) {
  Cell& pen = Screen(con).pen;
  pen.tile = true;
  PutText(Screen(con), text);
  // The mark sits in the shared pen, so it must come off again or later ordinary text would count
  // as tiles.
  pen.tile = false;
}

void PrintLine(Console& con, std::string_view text) {
  PutText(Screen(con), text);
  LineFeed(Screen(con));
}

void PrintNumber(Console& con, float value) { Print(con, host::FreeFormat(value)); }

void SetTextWindow(Console& con, int top, int bottom) { SetWindow(Screen(con), top, bottom); }

void ResetTextWindow(Console& con) { SetWindow(Screen(con), 1, kRows); }

void ClearTextWindow(Console& con) {
  TextScreen& s = Screen(con);
  ClearWindow(s);
  // Only a window covering every row wipes the whole picture; clearing a band such as rows 20 to
  // 25 keeps the F8 action.
  if (s.window_top == 1 && s.window_bottom == kRows) con.f8_action = nullptr;
}

void ClearScreen(Console& con) {
  // The window is released first, because ClearTextWindow clears just the current window and drops
  // the F8 action only when that is the full screen.
  ResetTextWindow(con);
  ClearTextWindow(con);
}

void SetColumns(Console& con, int cols) {
  console::SetColumns(Screen(con), cols);
  con.f8_action = nullptr;
}

void ShowCursor(Console& con, bool shown) { Screen(con).cursor_shown = shown; }

int CursorRow(const Console& con) { return con.display.text.row; }

int CursorCol(const Console& con) { return std::min(con.display.text.col, con.display.text.cols); }

const Cell& CellAt(const Console& con, int row, int col) { return At(con.display.text, row, col); }

Key WaitKey(Console& con) {
  for (;;) {
    // Shown again on each pass, so whatever an F8 action drew is visible before the next key is
    // awaited.
    con.backend.Show(con.display);
    const Key key = con.backend.NextKey();
    if (key.code == KeyCode::F8 && con.f8_action) {
      con.f8_action(con);
    } else if (IsScreenCopyKey(key)) {
      CopyScreen(con);
    } else {
      return key;
    }
  }
}

namespace {

// Steps the cursor back over the last echoed character and blanks it.
void EraseLast(TextScreen& s) {
  if (s.col > 1) {
    --s.col;
  } else if (s.row > 1) {
    // At column 1 the last character was echoed at the end of the row above, before the line
    // wrapped.
    --s.row;
    s.col = s.cols;
  }
  At(s, s.row, s.col) = Cell{' ', s.pen.fg, s.pen.bg, false};
}

}  // namespace

std::string Ask(Console& con, std::string_view prompt, AskOptions options) {
  TextScreen& s = Screen(con);
  PutText(s, prompt);
  if (options.question_mark) PutText(s, "? ");
  // Remembered so that the caller's cursor setting comes back once the line is read.
  const bool was_shown = s.cursor_shown;
  s.cursor_shown = true;
  std::string answer;
  for (;;) {
    const Key key = WaitKey(con);
    if (key.code == KeyCode::Enter) break;
    // Once 254 characters are held, further ones match no branch and are dropped without echo, so
    // the answer and the screen stay in step.
    if (key.code == KeyCode::Char && answer.size() < kMaxAnswer) {
      answer += key.ch;
      PutText(s, std::string_view(&key.ch, 1));
    } else if (key.code == KeyCode::Backspace && !answer.empty()) {
      answer.pop_back();
      EraseLast(s);
    } else if (key.code == KeyCode::Esc) {
      // One cell is blanked for each character held, which stops the erasing at the end of the
      // prompt.
      for (; !answer.empty(); answer.pop_back()) EraseLast(s);
    }
  }
  s.cursor_shown = was_shown;
  if (!options.stay_on_line) LineFeed(s);
  return answer;
}

bool IsYes(std::string_view answer) { return answer == "Y" || answer == "y"; }

bool IsNo(std::string_view answer) { return answer == "N" || answer == "n"; }

bool AskYes(Console& con, std::string_view prompt, std::initializer_list<std::string_view> refusal,
            AskOptions options) {
  for (;;) {
    const std::string answer = Ask(con, prompt, options);
    if (IsYes(answer)) return true;
    if (IsNo(answer)) return false;
    for (std::string_view line : refusal) PrintLine(con, line);
  }
}

std::optional<std::string> AskSized(Console& con, std::string_view prompt, std::size_t longest,
                                    std::string_view refusal, std::size_t shortest) {
  std::string answer = Ask(con, prompt);
  // Both limits are inclusive. There is a single try here, unlike AskYes, so asking again is up to
  // the caller.
  if (answer.size() >= shortest && answer.size() <= longest) return answer;
  PrintLine(con, refusal);
  return std::nullopt;
}

std::vector<std::string> SplitAnswers(std::string_view text) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (;;) {
    const std::size_t comma = text.find(',', start);
    // The text after the last comma is a part even when empty: for ",," start runs 0, 1, 2 and
    // three empty parts come back.
    parts.emplace_back(text.substr(start, comma == std::string_view::npos ? text.npos : comma - start));
    if (comma == std::string_view::npos) return parts;
    start = comma + 1;
  }
}

std::string TrimBlanks(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return "";
  // For "  12 " the first non-blank is at 2 and the last at 3, so 3 - 2 + 1 = 2 characters are
  // taken. Only spaces are trimmed; tabs stay.
  return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

void Tone(Console& con, int hertz, int ticks) {
  con.backend.Show(con.display);
  con.backend.Play(SoundEvent{hertz, ticks, false});
}

void Beep(Console& con) {
  con.backend.Show(con.display);
  con.backend.Play(SoundEvent{0, 0, true});
}

void EnterGraphics(Console& con) {
  con.display.graphics = true;
  con.display.page = GraphicsPage{};
  // The colours are set before SetColumns clears the text screen; that call also drops any F8
  // action.
  SetColour(con, BrightWhite, Black);
  SetColumns(con, 80);
}

void LeaveGraphics(Console& con) {
  con.display.graphics = false;
  SetColumns(con, 80);
}

void DrawBox(Console& con, int x1, int y1, int x2, int y2) { console::DrawBox(con.display.page, x1, y1, x2, y2); }

}  // namespace console
