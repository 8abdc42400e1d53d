/*
 * Turns a typed efficiency into whole working minutes.
 */
#include "korvel/handling/working_day.h"

#include <cmath>

#include "host/numbers.h"

namespace korvel {

using namespace host;

std::int32_t MinutesAtEfficiency(double efficiency) {
  // In plain double, .85 × 480 rounds to 408 and would give 409.
  const long double minutes = std::floor(static_cast<long double>(efficiency) * 480.0L) + 1;
  return ToInt32(static_cast<double>(minutes));
}

}  // namespace korvel
