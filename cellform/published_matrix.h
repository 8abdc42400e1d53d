#pragma once
// The format the published cell-formation benchmark matrices come in: lines
// whose first character other than a blank is "#" are comments and blank
// lines are skipped; the first other line holds the machine count m and the
// part count p; then one line per machine holds its number (1..m) and the
// numbers of the parts (1..p) it processes, in any order.

#include <filesystem>
#include <string>
#include <string_view>

#include "cellform/cell_problem.h"
#include "cellform/incidence.h"

namespace cellform {

/// Reads a published matrix as a problem of M = m machines and N = p
/// components, A(k, m) = 1 where machine m processes part k, percentage 0.
/// A part that no machine processes is a component with no machine. False
/// with a reason naming the file (and the line) when the file cannot be
/// read, a field is not a whole number, a number is out of its range, a
/// machine has no line or two, or the counts do not fit the tables;
/// `problem` is then untouched.
bool ReadPublishedMatrix(const std::filesystem::path& work_dir, std::string_view name, CellProblem* problem,
                         std::string* err);

/// The same file as its operations, for matrices up to the batch limits
/// (BatchLimitError) in place of the tables'.
bool ReadPublishedOperations(const std::filesystem::path& work_dir, std::string_view name, Incidence* matrix,
                             std::string* err);

}  // namespace cellform
