#pragma once
// Test fixture: a hand-checked plant of four departments (receiving,
// machining, assembly, shipping) and two items, as its saved files in
// testdata/saved_plant/DATA and as the workspace they load into.
//
// SHAFT (24 x 4 in, 12 lb, 100 a day) runs 1 -> 2 -> 3 -> 4, GEAR (8 x 8 in,
// 5 lb, 40 a day) runs 1 -> 2 -> 4 -> 3. Pair flows 140, 0, 0, 100, 40, 140
// over a range of 140 give bands 21, 28, 42, 28, 21 with floors 119, 91,
// 49, 21, 0, hence the codes A U U E O A, values 4 0 0 3 1 4 and totals
// 4 8 7 5. Blocks 10, 12, 8, 6; nodal size 2.
//
// Its layout, from the diagram 4 3 / 1 2 (department 2 at the centre):
// 6 rows by 7 columns, only 2 and 4 (O, value 1) one block apart, so the
// score is 1. Saved as layout 0 in testdata/plant_layout/DATA.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "korvel/state/problem_state.h"

namespace korvel {

/// Checks that two workspaces hold the same saved input, the tables the
/// loader fills.
inline void ExpectSameInput(const ProblemState& got, const ProblemState& want) {
  EXPECT_EQ(got.DeptCount, want.DeptCount);
  EXPECT_EQ(got.ItemCount, want.ItemCount);
  EXPECT_EQ(got.RouteCount, want.RouteCount);
  EXPECT_EQ(got.RouteItems, want.RouteItems);
  EXPECT_EQ(got.ItemAttr, want.ItemAttr);
  EXPECT_EQ(got.RelValue, want.RelValue);
  EXPECT_EQ(got.RelCode, want.RelCode);
  EXPECT_EQ(got.ClosenessTotal, want.ClosenessTotal);
  EXPECT_EQ(got.CodeValues, want.CodeValues);
}

/// Keys that take the plant through the material handling, from the question
/// whether a handling system is assigned to the run-another-problem
/// question: no requests; the conveyor limits 36 in, 50 lb a foot and 1000 lb
/// per 100 ft, the default efficiency and economics; the cost per foot of
/// each of the four conveyors kept; every truck figure at its default and no
/// table of capacities; the handling chart's shares kept and no iteration.
inline const std::string kPlantHandling =
    "n\r"                            // no handling requests
    "\r"                             // run the conveyor routine
    "36\r50\r1000\r\r"               // conveyor limits
    "\r\r\r\r"                       // life, salvage, interest, hourly cost
    "n\rn\rn\rn\r"                   // four conveyors, each cost kept
    "\r\r"                           // truck routine, truck efficiency
    "\r\r\r\r\rn\rn\r\r\r\r\r\rn\r"  // type 1, no capacity table
    "\r\r\r\r\rn\r\r\r\r\r\rn\r"     // type 2
    "\r\r\r\r\rn\r\r\r\r\r\rn\r"     // type 3
    "\r\r\r\r\rn\r\r\r\r\r\rn\r"     // type 4
    "\rn\r\rn\r";                    // route list, chart shares, chart, no iteration

/// Copies the plant's saved files (a DATA folder) into `dir`.
inline void CopySavedPlant(const std::filesystem::path& dir) {
  std::filesystem::copy(KORVEL_SAVED_PLANT, dir, std::filesystem::copy_options::recursive);
}

/// Copies the plant's layout, saved as number 0 (a DATA folder), into `dir`.
inline void CopyPlantLayout(const std::filesystem::path& dir) {
  std::filesystem::copy(KORVEL_PLANT_LAYOUT, dir,
                        std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
}

/// The rows of the plant's layout, one digit per block, 0 for an empty one.
inline const std::vector<std::string>& PlantLayoutRows() {
  static const std::vector<std::string> rows = {"4443333", "4443333", "0112222", "0112222", "1112222", "1110000"};
  return rows;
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

/// The plant with its block counts and its layout as shown after its
/// construction: the grid, the diagram's copy, the score last shown.
inline ProblemState PlantWithLayout() {
  ProblemState ps = SavedPlant();
  ps.BlockCount = {0, 10, 12, 8, 6};
  ps.TotalBlocks = 36;
  const std::vector<std::string>& rows = PlantLayoutRows();
  ps.GridRows = static_cast<int16>(rows.size());
  ps.GridCols = static_cast<int16>(rows[0].size());
  for (std::size_t r = 0; r < rows.size(); ++r)
    for (std::size_t c = 0; c < rows[r].size(); ++c) ps.LayoutGrid[r + 1][c + 1] = static_cast<int16>(rows[r][c] - '0');
  ps.NodalSize = 2;
  ps.NodalCopy[1] = {0, 4, 3};
  ps.NodalCopy[2] = {0, 1, 2};
  ps.LastScore = 1;
  return ps;
}

/// The rows of the grid in use, one digit per block, as PlantLayoutRows.
inline std::vector<std::string> LayoutRows(const ProblemState& ps) {
  std::vector<std::string> rows;
  for (int r = 1; r <= ps.GridRows; ++r) {
    std::string row;
    for (int c = 1; c <= ps.GridCols; ++c) row += static_cast<char>('0' + ps.LayoutGrid[r][c]);
    rows.push_back(row);
  }
  return rows;
}

}  // namespace korvel
