#pragma once
// The working minutes of a handling day.

#include <cstdint>

namespace korvel {

/// The working minutes a day at a typed efficiency: the whole minutes of
/// efficiency × 480, formed in extended precision, plus 1 (.85 gives 408).
std::int32_t MinutesAtEfficiency(double efficiency);

}  // namespace korvel
