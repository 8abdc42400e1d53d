/*
 * Sets the text colour over the current background and turns an efficiency into working minutes.
 */
#include "korvel/handling/answers.h"

#include <cmath>

#include "console/numbers.h"

namespace korvel {

using namespace console;

void SetForeground(Console& con, int fg) { SetColour(con, fg, con.display.text.pen.bg); }

std::int32_t MinutesAtEfficiency(double efficiency) {
  // The double nearest .85 lies just below it, so the extended product stays under 408 and floors
  // to 407; rounded to double first, it would become 408 and give 409.
  const long double minutes = std::floor(static_cast<long double>(efficiency) * 480.0L) + 1;
  return ToInt32(static_cast<double>(minutes));
}

}  // namespace korvel
