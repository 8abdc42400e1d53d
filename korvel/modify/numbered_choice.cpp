/*
 * Repeats a menu question on the console until the typed answer yields a choice within the menu's
 * range.
 */
#include "korvel/modify/numbered_choice.h"

#include <string>

#include "console/numbers.h"

namespace korvel {

using namespace console;

int AskNumberedChoice(Console& con, std::string_view prompt, int last) {
  for (;;) {
    const std::string answer = Ask(con, prompt);
    if (answer.size() > 2) {
      PrintLine(con, "* NOT VALID *");
      continue;
    }
    // Rounding precedes the range test: ".6" becomes 1 and passes, ".5" becomes 0 and is refused.
    const double choice = RoundHalfEven(ValueOf(answer));
    if (choice >= 1 && choice <= last) return static_cast<int>(choice);
    PrintLine(con, " ** MUST BE  1 - " + std::to_string(last));
    PrintLine(con);
  }
}

}  // namespace korvel
