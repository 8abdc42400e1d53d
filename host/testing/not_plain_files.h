#pragma once
// Test fixture: what a hostile user or a damaged disk may leave under the
// name of an input file instead of a file.

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace host {

enum class SpecialFile { Fifo, ZeroDevice, RandomDevice, Directory, Socket };

struct SpecialFileCase {
  const char* what;
  SpecialFile kind;
};

/// A fifo with no writer, links to /dev/zero and /dev/urandom, a directory
/// and a socket: each would hang a reader or flood it.
std::vector<SpecialFileCase> SpecialFileCases();

/// Makes `path` one of them; throws std::runtime_error when it cannot.
void MakeSpecialFile(const std::filesystem::path& path, SpecialFile kind);

/// Every entry under `dir` (its path below it) with a regular file's bytes;
/// anything else is only named, never opened.
std::map<std::string, std::string> Snapshot(const std::filesystem::path& dir);

/// The seconds `f` takes: a reader that waits on a fifo or reads a device
/// dry takes far longer than one.
double SecondsTaken(const std::function<void()>& f);

}  // namespace host
