#pragma once
// The departments' names, an optional file beside the saved input that the
// dialogue never asks for: line d names department d, in UTF-8.

#include <string>
#include <vector>

#include "console/console.h"

namespace korvel {

inline constexpr char kDeptNamesFile[] = "A:\\DATA\\DEPTNAMES.TXT";
inline constexpr int kMostNameLength = 40;  ///< characters, not bytes

/// The names of departments 1..count (index 0 unused), each trimmed of
/// blanks; "" where the file or its line is missing. False with the file
/// and line when a line is no name: longer than kMostNameLength characters,
/// not UTF-8, or holding a control character.
bool ReadDepartmentNames(console::Console& con, int count, std::vector<std::string>* names, std::string* err);

}  // namespace korvel
