#pragma once
// A problem in the QAPLIB format: n, then the n × n matrix A and the n × n
// matrix B, the numbers separated by blanks, commas or line ends, anywhere
// on the lines. Its cost is the sum of a(i, j)·b(p(i), p(j)), so A gives the
// flows and B the distances; the format has no variable costs.

#include <filesystem>
#include <string>
#include <string_view>

#include "facloc/problem.h"

namespace facloc {

/// Reads the problem from `path`; messages name the file `name`. False
/// with one message (and the line) when the file cannot be read, n is not a
/// whole number from 1 to 20, a value is not a number, or the file holds
/// fewer or more values than n and the two matrices.
bool ReadQaplibProblem(const std::filesystem::path& path, std::string_view name, FacilityProblem* problem,
                       std::string* err);

}  // namespace facloc
