#pragma once
// What the handling dialogues share beyond the common questions: the text
// colour change and the working minutes of a day.

#include <cstdint>

#include "console/console.h"

namespace korvel {

/// Changes the text colour and keeps the background.
void SetForeground(console::Console& con, int fg);

/// The working minutes a day at a typed efficiency: the whole minutes of
/// efficiency × 480, formed in extended precision, plus 1 (.85 gives 408).
std::int32_t MinutesAtEfficiency(double efficiency);

}  // namespace korvel
