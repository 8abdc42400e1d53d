#pragma once
// The plan drawing of a layout, for a proposal rather than a copy of the
// screen: each department one outlined region in its screen colour,
// labelled where the label fits, the frame, a scale bar, a legend and the
// score.

#include <string>
#include <vector>

#include "korvel/layout/scored_layout.h"

namespace korvel {

/// The drawing as the lines of an SVG document. The scale bar is in feet
/// when the block side is known, in blocks otherwise; every text is escaped.
std::vector<std::string> PlanDrawingSvg(const ScoredLayout& layout);

}  // namespace korvel
