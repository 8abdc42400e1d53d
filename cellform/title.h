#pragma once
// The title banner.

#include "console/console.h"

namespace cellform {

/// The framed title banner; returns after any key.
void ShowTitle(console::Console& con);

}  // namespace cellform
