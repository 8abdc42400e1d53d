#pragma once
// RoundUp: the smallest whole number not below a value, as the handling
// analyses count conveyor minutes, pieces and trucks.

#include <cmath>
#include <cstdint>

namespace korvel {

/// The smallest whole number not below `value`.
inline std::int32_t RoundUp(double value) { return static_cast<std::int32_t>(std::ceil(value)); }

}  // namespace korvel
