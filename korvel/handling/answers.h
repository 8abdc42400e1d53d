#pragma once
// How the handling dialogues take their answers and print their numbers.

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "console/console.h"

namespace korvel {

/// A number in free format (" 5 ", "-.25 ").
std::string Num(double value);

/// Changes the text colour and keeps the background.
void SetForeground(console::Console& con, int fg);

/// One answer to `prompt` (with "? ") of `shortest` to `longest` characters;
/// any other length prints `refusal` and gives nullopt.
std::optional<std::string> AskSized(console::Console& con, std::string_view prompt, std::size_t longest,
                                    std::string_view refusal, std::size_t shortest = 0);

/// Asks `prompt` until the answer is Y, y, N or n, printing the lines of
/// `refusal` after any other answer; true for yes.
bool AskYes(console::Console& con, std::string_view prompt, std::initializer_list<std::string_view> refusal,
            console::AskOptions options = {});

/// The working minutes a day at a typed efficiency: the whole minutes of
/// efficiency × 480, formed in extended precision, plus 1 (.85 gives 408).
std::int32_t MinutesAtEfficiency(double efficiency);

}  // namespace korvel
