/*
 * Asks until the answer gives the numbers wanted, and shows a failure until a key is pressed. Both
 * asking functions pass the text from Ask through NumberOrBlank, and its nullopt is what sends
 * them round the loop again.
 */
#include "cellform/dialogue.h"

#include <optional>
#include <string>
#include <vector>

#include "host/numbers.h"

namespace cellform {

using namespace console;
using namespace host;

std::optional<float> NumberOrBlank(std::string_view answer) {
  if (answer.find_first_not_of(' ') == std::string_view::npos) return 0.0f;
  const std::optional<double> value = ParseNumber(answer);
  if (!value) return std::nullopt;
  return static_cast<float>(*value);
}

float AskNumber(Console& con, std::string_view prompt, bool question_mark) {
  for (;;) {
    // The test is on the optional, not on the number, so an answer of 0 ends the loop.
    if (const std::optional<float> value = NumberOrBlank(Ask(con, prompt, {question_mark, false}))) return *value;
    PrintLine(con, "Redo from start");
  }
}

std::pair<float, float> AskTwoNumbers(Console& con, std::string_view prompt) {
  for (;;) {
    const std::string answer = Ask(con, prompt);
    // Taken before the split, so an answer with no comma can still mean two zeros.
    if (answer.find_first_not_of(' ') == std::string::npos) return {0.0f, 0.0f};
    const std::vector<std::string> parts = SplitAnswers(answer);
    if (parts.size() == 2) {
      const std::optional<float> first = NumberOrBlank(parts[0]);
      const std::optional<float> second = NumberOrBlank(parts[1]);
      // One bad part refuses the pair: "2,b" does not keep its 2. A blank part is 0, so "3," gives
      // 3 and 0.
      if (first && second) return {*first, *second};
    }
    PrintLine(con, "Redo from start");
  }
}

void ShowFailure(Console& con, std::string_view message) {
  ClearScreen(con);
  MoveCursor(con, 10, 4);
  Print(con, message);
  MoveCursor(con, 22, 15);
  Print(con, "PRESS ANY KEY TO CONTINUE");
  WaitKey(con);
}

}  // namespace cellform
