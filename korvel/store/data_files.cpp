/*
 * Moves lines of text and numbers between vectors and the data files in the console's working
 * directory. Reading is layered: ReadWholeNumbers checks what ReadNumberFile parsed from the lines
 * ReadTextFile fetched, and WriteNumberFile formats its numbers for WriteTextFile. The layer that
 * finds a failure puts the DOS name in front of the reason, and the layers above pass it on
 * unchanged, ready for ReportFileError.
 */
#include "korvel/store/data_files.h"

#include <filesystem>
#include <system_error>

#include "console/colours.h"
#include "host/dos_files.h"
#include "host/numbers.h"

namespace korvel {

bool ReadTextFile(console::Console& con, std::string_view dos_name, int count, std::vector<std::string>* lines,
                  std::string* err) {
  if (!host::ReadLines(host::HostPath(con.work_dir, dos_name), count, lines, err)) {
    *err = std::string(dos_name) + ": " + *err;
    return false;
  }
  if (static_cast<int>(lines->size()) < count) {
    *err = std::string(dos_name) + ": the file ends at line " + std::to_string(lines->size() + 1) + " of " +
           std::to_string(count);
    return false;
  }
  return true;
}

bool ReadNumberFile(console::Console& con, std::string_view dos_name, int count, std::vector<double>* values,
                    std::string* err) {
  std::vector<std::string> lines;
  if (!ReadTextFile(con, dos_name, count, &lines, err)) return false;
  values->clear();
  for (int i = 0; i < count; ++i) {
    const std::string& line = lines[i];
    const std::size_t start = line.find_first_not_of(' ');
    // Takes the text up to the next blank: " 5 " gives start 1 and length 1, so "5". Without a
    // closing blank, substr runs to the end of the line.
    const std::string field = start == std::string::npos ? "" : line.substr(start, line.find(' ', start) - start);
    const auto value = host::ParseNumber(field);
    if (!value) {
      *err = std::string(dos_name) + ": line " + std::to_string(i + 1) + " holds no number";
      return false;
    }
    values->push_back(*value);
  }
  return true;
}

bool ReadWholeNumbers(console::Console& con, std::string_view dos_name, int count, int least, int most,
                      const char* what, std::vector<int16>* values, std::string* err) {
  std::vector<double> read;
  if (!ReadNumberFile(con, dos_name, count, &read, err)) return false;
  values->clear();
  for (int i = 0; i < count; ++i) {
    // Checked before the 16-bit wrap, which would pass 65537 as 1.
    const double v = host::RoundHalfEven(read[i]);
    // The rounded value is compared, so with a limit of 20 a line of 20.4 passes as 20 and 20.6 is
    // refused as 21.
    if (v < least || v > most) {
      *err = std::string(dos_name) + ": line " + std::to_string(i + 1) + " holds no " + what + " from " +
             std::to_string(least) + " to " + std::to_string(most);
      return false;
    }
    // Fits only while callers keep `least` and `most` within 16 bits.
    values->push_back(static_cast<int16>(v));
  }
  return true;
}

bool WriteTextFile(console::Console& con, std::string_view dos_name, const std::vector<std::string>& lines,
                   std::string* err) {
  const std::filesystem::path path = host::HostPath(con.work_dir, dos_name);
  // Only the DATA folder is made, inside a working directory that is still
  // there: one deleted under a running program is not made again.
  std::error_code ec;
  // The error code is dropped on purpose: if the folder could not be made, the write below fails
  // and gives the reason.
  if (path.parent_path() != con.work_dir) std::filesystem::create_directory(path.parent_path(), ec);
  if (host::WriteLines(path, lines, err)) return true;
  *err = std::string(dos_name) + ": " + *err;
  return false;
}

bool WriteNumberFile(console::Console& con, std::string_view dos_name, const std::vector<double>& values,
                     std::string* err) {
  std::vector<std::string> lines;
  // Numbers go out in single precision, so a whole number above 16777216 may lose its last digit.
  for (double v : values) lines.push_back(host::FreeFormat(static_cast<float>(v)));
  return WriteTextFile(con, dos_name, lines, err);
}

void ReportFileError(console::Console& con, const std::string& err) {
  // Saved before any output, because SetColour below changes the pen that the last line puts back.
  const console::Cell pen = con.display.text.pen;
  if (console::CursorCol(con) > 1) console::PrintLine(con);
  console::SetColour(con, console::LightRed, pen.bg);
  console::PrintLine(con, "FILE ERROR: " + err);
  console::Ask(con, "Hit ENTER to continue", {false, false});
  con.display.text.pen = pen;
}

}  // namespace korvel
