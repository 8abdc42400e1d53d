/*
 * Draws a Display through curses, reads keys and rings the bell. Show composes want_, and Draw
 * writes the cells that differ from shown_ before copying want_ over it. Clearing shown_valid_
 * makes the next Draw repaint the whole grid. NextKey handles a resize by redrawing want_ itself,
 * so a caller waiting for a key is not disturbed.
 */
#include "console/terminal/terminal_backend.h"

#include <curses.h>
#include <term.h>

#include <cerrno>
#include <stdexcept>
#include <thread>

#include "console/terminal/key_map.h"

namespace console {

namespace {

constexpr double kTicksPerSecond = 18.2;
constexpr std::chrono::duration<double> kBeepLength{0.25};

// DOS colour order to curses colours.
constexpr short kCursesColour[8] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                    COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

// The ACS_ values come from a table curses fills when it starts, so this may be called only once
// the terminal is set up.
chtype GlyphChar(const TermCell& t) {
  switch (t.glyph) {
    case Glyph::HLine:
      return ACS_HLINE;
    case Glyph::VLine:
      return ACS_VLINE;
    case Glyph::ULCorner:
      return ACS_ULCORNER;
    case Glyph::URCorner:
      return ACS_URCORNER;
    case Glyph::LLCorner:
      return ACS_LLCORNER;
    case Glyph::LRCorner:
      return ACS_LRCORNER;
    case Glyph::LTee:
      return ACS_LTEE;
    case Glyph::RTee:
      return ACS_RTEE;
    case Glyph::TTee:
      return ACS_TTEE;
    case Glyph::BTee:
      return ACS_BTEE;
    case Glyph::Plus:
      return ACS_PLUS;
    case Glyph::Char:
      break;
  }
  // Without the cast a negative char would sign-extend into the attribute bits of chtype.
  return static_cast<unsigned char>(Shown(t.ch));
}

}  // namespace

TerminalBackend::TerminalBackend(std::FILE* out, std::FILE* in, const char* term_type) {
  screen_ = newterm(term_type, out, in);
  if (!screen_) throw std::runtime_error("cannot use this terminal (check TERM)");
  set_term(screen_);
  // Every screen places its text; a terminal without cursor addressing
  // would show it all in one stream.
  const char* cup = tigetstr(const_cast<char*>("cup"));
  // Null means the capability is absent, -1 that it is not a string. The destructor does not run
  // when a constructor throws, so curses is shut down here.
  if (cup == nullptr || cup == reinterpret_cast<char*>(-1)) {
    endwin();
    delscreen(screen_);
    screen_ = nullptr;
    throw std::runtime_error("cannot use this terminal (check TERM)");
  }
  cbreak();  // keeps ISIG: Ctrl+C still stops the program
  noecho();
  // Lets Enter arrive as CR instead of being turned into LF.
  nonl();
  keypad(stdscr, TRUE);
  // Milliseconds to wait after an Esc byte for the rest of a key sequence, so a lone Esc is
  // reported quickly.
  set_escdelay(25);
  curs_set(0);
  if (has_colors()) {
    start_color();
    // Pair 0 is reserved by curses, so 16 * 8 pairs numbered from 1 need 129.
    bright_colours_ = COLORS >= 16 && COLOR_PAIRS >= 129;
    for (int fg = 0; fg < (bright_colours_ ? 16 : 8); ++fg)
      for (int bg = 0; bg < 8; ++bg) {
        // Bright colours are the basic ones plus 8: 12 gives red, 1, plus 8, so 9.
        const short fore = static_cast<short>(kCursesColour[fg % 8] + (fg >= 8 ? 8 : 0));
        init_pair(static_cast<short>(1 + fg * 8 + bg), fore, kCursesColour[bg]);
      }
  }
}

TerminalBackend::~TerminalBackend() {
  if (!screen_) return;
  curs_set(1);
  endwin();
  delscreen(screen_);
}

bool TerminalBackend::LargeEnough() const { return LINES >= kRows && COLS >= kMaxCols; }

void TerminalBackend::WaitUntilLargeEnough() {
  while (!LargeEnough()) {
    erase();
    attrset(A_NORMAL);
    mvaddstr(0, 0, "Please make this window at least 80 columns wide and 25 rows high.");
    refresh();
    // Cleared so that an EINTR left by an earlier call cannot pass for an interrupted read, which
    // would loop forever on a closed terminal.
    errno = 0;
    const int ch = getch();
    if (ch == ERR && errno != EINTR) throw std::runtime_error("the terminal was closed");
  }
  // The notice has overwritten the screen, so nothing in shown_ holds any more.
  shown_valid_ = false;
}

void TerminalBackend::Draw() {
  if (!LargeEnough()) WaitUntilLargeEnough();
  if (!shown_valid_) clear();
  for (int r = 1; r <= kRows; ++r) {
    for (int c = 1; c <= kMaxCols; ++c) {
      const TermCell& t = want_.at(r, c);
      if (shown_valid_ && t == shown_.at(r, c)) continue;
      attr_t attr = A_NORMAL;
      short pair = 0;
      if (has_colors()) {
        const int fg = bright_colours_ ? t.fg : t.fg % 8;
        // Must match the numbering in the constructor, with bg in 0..7. Colour 15 on 1 is pair 1 +
        // 120 + 1 = 122, or, with 8 colours, 1 + 56 + 1 = 58 in bold.
        pair = static_cast<short>(1 + fg * 8 + t.bg);
        if (!bright_colours_ && t.fg >= 8) attr |= A_BOLD;
      } else if (t.fg >= 8) {
        attr |= A_BOLD;
      }
      if (t.blink) attr |= A_BLINK;
      attr_set(attr, pair, nullptr);
      mvaddch(r - 1, c - 1, GlyphChar(t));
    }
  }
  shown_ = want_;
  shown_valid_ = true;
  // Comes after the loop because mvaddch moves the cursor too.
  move(want_.cursor_row - 1, want_.cursor_col - 1);
  curs_set(want_.cursor_shown ? 1 : 0);
  refresh();
}

void TerminalBackend::Show(const Display& display) {
  want_ = Compose(display);
  Draw();
}

Key TerminalBackend::NextKey() {
  for (;;) {
    errno = 0;
    const int ch = getch();
    if (ch == KEY_RESIZE) {
      shown_valid_ = false;
      Draw();
      continue;
    }
    if (ch == ERR) {
      if (errno == EINTR) continue;
      throw std::runtime_error("the terminal was closed");
    }
    return KeyFromCurses(ch);
  }
}

void TerminalBackend::Play(const SoundEvent& sound) {
  // A tone lasts its ticks, as on a PC's speaker: the bell for the next one
  // waits until it has ended, so two tones are heard as two.
  std::this_thread::sleep_until(sound_ends_);
  beep();
  const auto length = sound.beep ? kBeepLength : std::chrono::duration<double>(sound.ticks / kTicksPerSecond);
  // Cut to whole milliseconds: 4 ticks are 4 / 18.2 s, so 219 ms.
  sound_ends_ = std::chrono::steady_clock::now() + std::chrono::duration_cast<std::chrono::milliseconds>(length);
}

}  // namespace console
