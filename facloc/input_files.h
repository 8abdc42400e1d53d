#pragma once
// The four input files on drive B:. Distances and flows take the first
// value of each line that holds one; the variable costs take a row per
// read, which may run over several lines, and ignore the rest of the line
// where the row ends. Every file is read and checked before any is deleted.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "facloc/problem.h"
#include "host/line_reader.h"

namespace facloc {

inline constexpr char kCountFile[] = "b:mac.DAT";
inline constexpr char kDistanceFile[] = "b:dist.DAT";
inline constexpr char kFlowFile[] = "b:flow.DAT";
inline constexpr char kCostFile[] = "b:cost.DAT";

/// Reads the problem from the files in `work_dir`; a missing cost file means
/// all variable costs 0. False with one message naming the file (and the
/// line) when a required file is missing, a file ends early, N is not a
/// whole number from 1 to 20, or a value is not a number or lies beyond the
/// single-precision range (±3.4 × 10³⁸).
bool ReadProblem(const std::filesystem::path& work_dir, FacilityProblem* problem, std::string* err);

// The reads the files are made of, which the QAPLIB file shares.

/// A file being read, a line at a time as its values are asked for.
struct InputFile {
  std::string_view name;
  host::LineReader reader;
};

/// Opens `path` for reading; messages name the file `name`.
bool OpenInputFile(const std::filesystem::path& path, std::string_view name, InputFile* file, std::string* err);

enum class ReadResult { kRead, kEnded, kFailed };

/// One read: `count` values from the next line that holds any, running over
/// further lines as needed; the rest of the last line is passed over. At the
/// end of the file *taken says how many values were read; a value that is
/// not a number or lies beyond the single-precision range, or a line that
/// cannot be read, sets the message.
ReadResult ReadValues(InputFile& file, int count, double* values, int* taken, std::string* err);

/// An accepted value as a single-precision table holds it, the nearest;
/// above the largest it is the largest.
float SingleValue(double value);

/// N as one read: a whole number from 1 to `largest`, else false with the
/// message.
bool ReadCount(InputFile& file, int largest, std::int32_t* n, std::string* err);

/// Deletes the files the problem was read from, all or none: each is checked
/// before any goes. False with a message naming the file that cannot be
/// deleted and, should one fail after the check, which went and which stay.
bool RemoveInputFiles(const std::filesystem::path& work_dir, bool has_cost_file, std::string* err);

}  // namespace facloc
