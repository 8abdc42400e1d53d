#pragma once
// A problem in the QAPLIB format: n, then the n × n matrix A and the n × n
// matrix B, the numbers separated by blanks, commas or line ends, anywhere
// on the lines. Its cost is the sum of a(i, j)·b(p(i), p(j)), so A gives the
// flows and B the distances. A third n × n matrix after the two, which the
// format itself does not have, gives the variable costs: row i, column k
// the cost of facility i at location k.

#include <filesystem>
#include <string>
#include <string_view>

#include "facloc/full_cost.h"

namespace facloc {

/// The most facilities a QAPLIB file may hold; each worker of the search
/// keeps some eight n × n tables of doubles.
inline constexpr int kMaxQaplibFacilities = 1000;

/// Reads the problem from `path`, each value as written; messages name the
/// file `name`. False with one message (and the line) when the file cannot
/// be read, n is not a whole number from 1 to 1000, a value is not a number
/// or lies beyond the single-precision range, or the file holds other than
/// n and two or three matrices.
bool ReadQaplibProblem(const std::filesystem::path& path, std::string_view name, DoubleProblem* problem,
                       bool* has_costs, std::string* err);

/// The problem in single precision, as the heuristic reads it (n up to 20).
FacilityProblem Narrow(const DoubleProblem& problem, bool has_costs);

}  // namespace facloc
