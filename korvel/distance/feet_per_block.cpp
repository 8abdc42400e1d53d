#include "korvel/distance/feet_per_block.h"

#include <cstdint>
#include <string>

#include "console/numbers.h"

namespace korvel {

int16 AskFeetPerBlock(console::Console& con, std::string_view prompt, std::size_t max_chars, std::string_view too_long,
                      std::string_view too_small) {
  for (;;) {
    const std::string answer = console::Ask(con, prompt);
    // A short answer such as "9e9" still names more feet than 16 bits hold.
    const double side = console::RoundHalfEven(console::ValueOf(answer));
    if (answer.size() > max_chars || side > INT16_MAX) {
      console::PrintLine(con, too_long);
      continue;
    }
    // Below one foot (negative too) every distance would be 0 or less.
    if (side >= 1) return static_cast<int16>(side);
    console::PrintLine(con, too_small);
  }
}

}  // namespace korvel
