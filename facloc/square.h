#pragma once
// A square table of any size with indices 1..n; row and column 0 exist and
// hold zeros, as in the fixed tables of up to 20.

#include <cstddef>
#include <vector>

namespace facloc {

template <typename T>
struct Square {
  int n = 0;
  std::vector<T> cells;  ///< (n + 1)² values, row after row

  Square() = default;
  explicit Square(int size) : n(size), cells(static_cast<std::size_t>(size + 1) * (size + 1), T{}) {}

  T* operator[](int i) { return cells.data() + static_cast<std::size_t>(i) * (n + 1); }
  const T* operator[](int i) const { return cells.data() + static_cast<std::size_t>(i) * (n + 1); }
};

using Table = Square<double>;

}  // namespace facloc
