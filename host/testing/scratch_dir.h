#pragma once
// Test fixture: a scratch directory that is removed afterwards.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace host {

/// A fresh directory under the system's temporary directory, removed with
/// everything in it when the object goes.
class ScratchDir {
 public:
  ScratchDir();
  ~ScratchDir();
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;
  const std::filesystem::path& path() const { return path_; }
  /// Writes a file under the directory with CR LF line ends.
  void Write(std::string_view name, const std::vector<std::string>& lines) const;
  /// A file's bytes, or "" if it does not exist.
  std::string Read(std::string_view name) const;

 private:
  std::filesystem::path path_;
};

}  // namespace host
