#pragma once
// The facility-assignment problem: N facilities to place on N locations.
// Facilities and locations count from 1; index 0 exists and stays unused.

#include <array>
#include <cstdint>

namespace facloc {

inline constexpr int kMaxFacilities = 20;

/// A square table of reals with indices 0..20.
using Matrix = std::array<std::array<float, kMaxFacilities + 1>, kMaxFacilities + 1>;

/// The same in double precision, for sums that single precision would round.
using DoubleMatrix = std::array<std::array<double, kMaxFacilities + 1>, kMaxFacilities + 1>;

/// P(i), the location given to facility i (or the column given to row i), indices 0..20.
using Assignment = std::array<std::int32_t, kMaxFacilities + 1>;

struct FacilityProblem {
  std::int32_t N = 0;
  Matrix LocationDistance{};  ///< D(i, j): from location i to location j
  Matrix FacilityFlow{};      ///< F(i, j): from facility i to facility j
  Matrix VariableCost{};      ///< V(i, j): facility i placed at location j; all 0 without a cost file
  bool HasCostFile = false;   ///< the cost file was there, so a second pass runs
};

}  // namespace facloc
