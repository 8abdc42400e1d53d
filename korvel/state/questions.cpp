#include "korvel/state/questions.h"

#include <cstdint>
#include <string>

#include "host/numbers.h"

namespace korvel {

using namespace console;
using namespace host;

std::string Num(double value) { return FreeFormat(static_cast<float>(value)); }

int AskNumberedChoice(Console& con, std::string_view prompt, int last) {
  for (;;) {
    const std::string answer = Ask(con, prompt);
    if (answer.size() > 2) {
      PrintLine(con, "* NOT VALID *");
      continue;
    }
    const double choice = RoundHalfEven(ValueOf(answer));
    if (choice >= 1 && choice <= last) return static_cast<int>(choice);
    PrintLine(con, " ** MUST BE  1 - " + std::to_string(last));
    PrintLine(con);
  }
}

int16 AskFeetPerBlock(Console& con, std::string_view prompt, std::size_t max_chars, std::string_view too_long,
                      std::string_view too_small) {
  for (;;) {
    const std::string answer = Ask(con, prompt);
    // A short answer such as "9e9" still names more feet than 16 bits hold.
    const double side = RoundHalfEven(ValueOf(answer));
    if (answer.size() > max_chars || side > INT16_MAX) {
      PrintLine(con, too_long);
      continue;
    }
    // Below one foot (negative too) every distance would be 0 or less.
    if (side >= 1) return static_cast<int16>(side);
    PrintLine(con, too_small);
  }
}

}  // namespace korvel
