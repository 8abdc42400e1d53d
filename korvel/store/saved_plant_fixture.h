#pragma once
// Test fixture: a hand-checked plant of four departments (receiving,
// machining, assembly, shipping) and two items, as its saved files in
// testdata/saved_plant/DATA and as the workspace they load into.
//
// SHAFT (24 x 4 in, 12 lb, 100 a day) runs 1 -> 2 -> 3 -> 4, GEAR (8 x 8 in,
// 5 lb, 40 a day) runs 1 -> 2 -> 4 -> 3. Pair flows 140, 0, 0, 100, 40, 140
// over a range of 140 give bands 21, 28, 42, 28, 21 with floors 119, 91,
// 49, 21, 0, hence the codes A U U E O A, values 4 0 0 3 1 4 and totals
// 4 8 7 5. Blocks 10, 12, 8, 6.

#include <filesystem>

#include "korvel/control/problem_state.h"

namespace korvel {

/// Copies the plant's saved files (a DATA folder) into `dir`.
inline void CopySavedPlant(const std::filesystem::path& dir) {
  std::filesystem::copy(KORVEL_SAVED_PLANT, dir, std::filesystem::copy_options::recursive);
}

/// The plant as the loader leaves it: the pairs i < j, both chart halves.
inline ProblemState SavedPlant() {
  ProblemState ps;
  ps.DeptCount = 4;
  ps.ItemCount = 2;
  ps.ItemAttr[1] = {0, 24, 4, 12, 100};
  ps.ItemAttr[2] = {0, 8, 8, 5, 40};
  ps.RouteCount[1][2] = 2;
  ps.RouteCount[2][3] = 1;
  ps.RouteCount[2][4] = 1;
  ps.RouteCount[3][4] = 2;
  ps.RouteItems[1][2] = {1, 2};
  ps.RouteItems[2][3] = {1};
  ps.RouteItems[2][4] = {2};
  ps.RouteItems[3][4] = {1, 2};
  const char* codes[] = {"A", "U", "U", "E", "O", "A"};
  const int16 values[] = {4, 0, 0, 3, 1, 4};
  int p = 0;
  for (int i = 1; i < 4; ++i) {
    for (int j = i + 1; j <= 4; ++j, ++p) {
      ps.RelCode[i][j] = ps.RelCode[j][i] = codes[p];
      ps.RelValue[i][j] = ps.RelValue[j][i] = values[p];
    }
  }
  ps.ClosenessTotal = {0, 4, 8, 7, 5};
  ps.CodeValues = {4, 3, 2, 1, 0, -1};
  return ps;
}

}  // namespace korvel
