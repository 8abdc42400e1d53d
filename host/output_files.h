#pragma once
// One rule for every file the programs write. A name that leads to a plain
// file, or to nothing yet, gets the whole file: it is written beside, put on
// the disk, then renamed into place, so a failure, a signal or a power cut
// leaves the old file or the new one. A symbolic link is followed and the
// file it leads to is replaced, the link staying as it was. A fifo, a
// device, or the very file that is the program's standard output or error
// is written into as it stands (`--report /dev/stdout`). A folder, and a
// name ending in "/", are refused. Reasons come back as "cannot write: Is a
// directory"; the caller names the file.

#include <cstddef>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace host {

/// Writes `body` to `name` by the rule.
bool WriteFile(const std::filesystem::path& name, std::string_view body, std::string* err);

/// Several files written all or none. Add writes each plain file to a
/// temporary file beside its target (noted for host/pending_file.h, so that
/// a signal removes it) and holds the bytes for a fifo or a device;
/// WriteStreams writes those; Commit renames the temporary files into
/// place. What is not committed is removed when the set goes. A program
/// writes its standard output between WriteStreams and Commit, so that a
/// failure there leaves the older files as they were. Reasons name the file
/// as Add was told ("r.txt: cannot write: No space left on device").
class OutputFiles {
 public:
  OutputFiles();
  ~OutputFiles();
  OutputFiles(const OutputFiles&) = delete;
  OutputFiles& operator=(const OutputFiles&) = delete;

  /// Takes `body` for `path`, which messages call `name` (none when empty);
  /// false with the reason, nothing then kept for it.
  bool Add(std::string_view name, const std::filesystem::path& path, std::string body, std::string* err);

  /// Writes the bytes held for fifos and devices, in the order added; false
  /// with the reason at the first that fails.
  bool WriteStreams(std::string* err);

  /// Writes the streams not written yet, then puts every plain file in
  /// place; false with the reason at the first that fails, the files after
  /// it then not written.
  bool Commit(std::string* err);

 private:
  struct Output;
  void Drop(Output& output);  // removes its temporary file, if any

  std::vector<Output> outputs_;
  bool streams_written_ = false;
};

/// A file to be made, whose name must be free.
struct NewFile {
  std::filesystem::path path;
  std::string_view body;
};

/// Makes the files with their bodies on the disk, all or none: an entry
/// already under a name, even a link, is never replaced, and a failure or a
/// signal meanwhile removes every file made so far (a pair such as a
/// screen copy's is whole or not there). False with the reason.
bool WriteNewFiles(std::span<const NewFile> files, std::string* err);

/// A file named on the command line, by the option that names it ("--report").
struct NamedFile {
  std::string_view option;
  std::filesystem::path path;
};

/// "options '--batch' and '--report' name the same file" for the first
/// output that is one of the inputs or an earlier output, "" when there is
/// none. Files are compared by what they are, never by spelling: the device
/// and inode the links lead to, or for a file not there yet its folder and
/// name. A fifo or a device may be named as often as one likes; names the
/// rule refuses are left for the write to report.
std::string SameFileRefusal(std::span<const NamedFile> inputs, std::span<const NamedFile> outputs);

}  // namespace host
