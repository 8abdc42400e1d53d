#pragma once
// The exchange sort of the handling analyses. Its order among equal keys is
// part of their results, so it is kept exactly rather than replaced by a
// library sort.

#include <utility>
#include <vector>

namespace korvel {

/// For every position a and every later position b, exchanges the entries
/// at a and b when `out_of_order(entry at a, entry at b)`.
template <typename T, typename OutOfOrder>
void ExchangeSort(std::vector<T>& entries, OutOfOrder out_of_order) {
  for (std::size_t a = 0; a + 1 < entries.size(); ++a)
    for (std::size_t b = a + 1; b < entries.size(); ++b)
      if (out_of_order(entries[a], entries[b])) std::swap(entries[a], entries[b]);
}

}  // namespace korvel
