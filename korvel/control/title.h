#pragma once
// The title screen.

#include "console/console.h"

namespace korvel {

/// The 40-column title screen; returns after any key, back in 80 columns.
void ShowTitle(console::Console& con);

}  // namespace korvel
