#pragma once
// Reading and writing the problem's data files on drive A: (one value per
// line, numbers in free format), and telling the user when that fails.

#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"
#include "korvel/state/problem_state.h"

namespace korvel {

inline constexpr char kDeptCountFile[] = "A:\\DATA\\KRV_ND.DAT";

/// Reads `count` numbers, one from the start of each line. False with a
/// reason naming the file when it is missing, short or holds a non-number.
bool ReadNumberFile(console::Console& con, std::string_view dos_name, int count, std::vector<double>* values,
                    std::string* err);

/// Reads `count` numbers as ReadNumberFile does, each rounded as a typed
/// answer is and refused with its line unless it is a whole number from
/// `least` to `most` ("line 3 holds no department from 0 to 4").
bool ReadWholeNumbers(console::Console& con, std::string_view dos_name, int count, int least, int most,
                      const char* what, std::vector<int16>* values, std::string* err);

/// Writes the numbers one per line in free format (" 5 ", "-1 "), creating
/// the DATA folder the name is in when the working directory has none yet.
bool WriteNumberFile(console::Console& con, std::string_view dos_name, const std::vector<double>& values,
                     std::string* err);

/// Writes text lines the same way.
bool WriteTextFile(console::Console& con, std::string_view dos_name, const std::vector<std::string>& lines,
                   std::string* err);

/// Reads the first `count` lines of a data file. False with a reason naming
/// the file when it is missing or shorter.
bool ReadTextFile(console::Console& con, std::string_view dos_name, int count, std::vector<std::string>* lines,
                  std::string* err);

/// Shows a file failure on a new line in light red and waits for Enter; the
/// colours and the text window stay as they were.
void ReportFileError(console::Console& con, const std::string& err);

}  // namespace korvel
