#pragma once
// The sort of the machine pairs by score.

#include "cellform/grouping.h"

namespace cellform {

/// The pairs in the order an exchange sort to descending score leaves them
/// (for i < j, entries i and j are exchanged when i scores less), found
/// without the sort's n² comparisons.
void SortPairs(Grouping& work);

}  // namespace cellform
