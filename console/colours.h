#pragma once
// The sixteen text colours by name, as the screens use them: foreground
// any of them, background Black to White (0..7).

namespace console {

enum Colour : int {
  Black,
  Blue,
  Green,
  Cyan,
  Red,
  Magenta,
  Brown,
  White,  ///< the ordinary light grey text
  Grey,
  LightBlue,
  LightGreen,
  LightCyan,
  LightRed,
  LightMagenta,
  Yellow,
  BrightWhite,
};

/// The foreground code of `colour` blinking.
constexpr int Blinking(Colour colour) { return colour + 16; }

}  // namespace console
