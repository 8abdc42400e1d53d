#pragma once
// The problem's data file and the group report, both named by the user.
// Failures come back as a reason that names the file.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "cellform/cell_problem.h"
#include "cellform/grouping.h"
#include "host/line_reader.h"
#include "host/output_files.h"

namespace cellform {

/// Opens the file a typed name gives, to be read a line at a time; false
/// with a reason naming the file when there is none to read.
bool OpenNamedFile(const std::filesystem::path& work_dir, std::string_view name, host::LineReader* reader,
                   std::string* err);

/// Writes the lines to the file a typed name gives, whole, replacing an
/// older file only once they are all written.
bool WriteNamedFile(const std::filesystem::path& work_dir, std::string_view name, const std::vector<std::string>& lines,
                    std::string* err);

/// Takes the lines for the file a typed name gives into a set written all or
/// none (host/output_files.h); false with a reason naming the file.
bool AddNamedFile(host::OutputFiles& files, const std::filesystem::path& work_dir, std::string_view name,
                  const std::vector<std::string>& lines, std::string* err);

/// Reads M, N, P and the N × M matrix values, component by component, as
/// numbers separated by blanks, commas or line ends. False with a reason when
/// the file cannot be read, holds something that is not a number, ends
/// before the matrix does, or its counts do not fit the tables; `problem` is
/// then untouched.
bool ReadCellDataFile(const std::filesystem::path& work_dir, std::string_view name, CellProblem* problem,
                      std::string* err);

/// The data file's lines: M, N and P, then each component's row of values.
std::vector<std::string> CellDataLines(const CellProblem& problem);

/// Writes the data file whole, replacing an older one only once it is complete.
bool WriteCellDataFile(const std::filesystem::path& work_dir, std::string_view name, const CellProblem& problem,
                       std::string* err);

/// The report's lines: for each group its machines, then its components.
std::vector<std::string> GroupReportLines(const Grouping& work);

/// Writes the report whole (an empty file when there are no groups).
bool WriteGroupReport(const std::filesystem::path& work_dir, std::string_view name, const Grouping& work,
                      std::string* err);

}  // namespace cellform
