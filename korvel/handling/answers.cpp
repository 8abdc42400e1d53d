#include "korvel/handling/answers.h"

#include <cmath>

#include "console/numbers.h"
#include "korvel/control/problem_state.h"

namespace korvel {

using namespace console;

std::string Num(double value) { return FreeFormat(static_cast<float>(value)); }

void SetForeground(Console& con, int fg) { SetColour(con, fg, con.display.text.pen.bg); }

std::optional<std::string> AskSized(Console& con, std::string_view prompt, std::size_t longest,
                                    std::string_view refusal, std::size_t shortest) {
  std::string answer = Ask(con, prompt);
  if (answer.size() >= shortest && answer.size() <= longest) return answer;
  PrintLine(con, refusal);
  return std::nullopt;
}

bool AskYes(Console& con, std::string_view prompt, std::initializer_list<std::string_view> refusal,
            AskOptions options) {
  for (;;) {
    const std::string answer = Ask(con, prompt, options);
    if (IsYes(answer)) return true;
    if (IsNo(answer)) return false;
    for (std::string_view line : refusal) PrintLine(con, line);
  }
}

std::int32_t MinutesAtEfficiency(double efficiency) {
  const long double minutes = std::floor(static_cast<long double>(efficiency) * 480.0L) + 1;
  return ToInt32(static_cast<double>(minutes));
}

}  // namespace korvel
