#include "korvel/distance/feet_per_block.h"

#include <string>

#include "console/numbers.h"

namespace korvel {

int16 AskFeetPerBlock(console::Console& con, std::string_view prompt, std::size_t max_chars, std::string_view too_long,
                      std::string_view too_small) {
  for (;;) {
    const std::string answer = console::Ask(con, prompt);
    if (answer.size() > max_chars) {
      console::PrintLine(con, too_long);
      continue;
    }
    // Below one foot (negative too) every distance would be 0 or less.
    const double side = console::RoundHalfEven(console::ValueOf(answer));
    if (side >= 1) return static_cast<int16>(side);
    console::PrintLine(con, too_small);
  }
}

}  // namespace korvel
