#pragma once
// DOS file names on the host: every drive letter names the working
// directory, a backslash separates directories, and a name matches an
// existing entry whatever its letter case. Text files have CR LF line ends
// and are always written whole. Failures come back as a reason string
// ("cannot open: No such file or directory"); the caller names the file.

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace host {

/// The host path of a DOS name ("A:\DATA\KRV_ND.DAT", "b:mac.DAT",
/// "report.txt") under `work_dir`. Each component takes the name of an
/// existing entry that matches it ignoring case; others keep their spelling.
/// A name ending in a separator keeps it ("out/"): it names a folder.
std::filesystem::path HostPath(const std::filesystem::path& work_dir, std::string_view dos_name);

/// The first `most` lines of a text file, fewer when it is shorter, read as
/// LineReader reads them. False with a reason when it is not a regular
/// file or cannot be read, or a line is too long.
bool ReadLines(const std::filesystem::path& path, std::size_t most, std::vector<std::string>* lines, std::string* err);

/// The lines as a text file holds them, each ended by CR LF.
std::string CrLfText(const std::vector<std::string>& lines);

/// Writes the lines as CrLfText to `path` by host/output_files.h's rule: a
/// plain file is replaced whole, so a failed write, a signal or a power cut
/// leaves the old file or the new one, never a part.
bool WriteLines(const std::filesystem::path& path, const std::vector<std::string>& lines, std::string* err);

/// Whether RemoveFile would delete the file: it is there and its directory
/// lets it go. False with the reason RemoveFile would give.
bool CanRemoveFile(const std::filesystem::path& path, std::string* err);

/// Deletes a file. False with a reason when it cannot be deleted.
bool RemoveFile(const std::filesystem::path& path, std::string* err);

/// The fields of a line of free-format values, separated by blanks or commas.
std::vector<std::string_view> SplitFields(std::string_view line);

}  // namespace host
