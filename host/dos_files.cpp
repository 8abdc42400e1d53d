/*
 * Finds the host files that DOS-style names mean, and reads, writes and deletes files for programs
 * that use such names. HostPath takes a name apart and looks up each part in the folder reached so
 * far, so every folder on the way may differ in case. The file operations return false on failure
 * and put the reason in `err`.
 */
#include "host/dos_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>

#include "host/line_reader.h"
#include "host/output_files.h"

namespace host {
namespace fs = std::filesystem;

namespace {

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    // Folds ASCII letters only, whatever the locale; other bytes must be equal.
    auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

// The entry of `dir` named `name`: the exact spelling if it exists, else the
// first entry (in name order, so the choice is stable) that matches ignoring case.
fs::path MatchEntry(const fs::path& dir, const std::string& name) {
  // With an error code a missing or unreadable folder does not throw; the search just finds
  // nothing.
  std::error_code ec;
  if (fs::exists(dir / name, ec)) return dir / name;
  std::string best;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string entry = it->path().filename().string();
    // Names compare by bytes: for "data.txt", "DATA.TXT" wins over "Data.txt".
    if (SameIgnoringCase(entry, name) && (best.empty() || entry < best)) best = entry;
  }
  // Without a match the name stays as given, so a new file gets that spelling.
  return dir / (best.empty() ? name : best);
}

std::string Reason(const char* what, int error) { return std::string(what) + ": " + std::strerror(error); }

}  // namespace

fs::path HostPath(const fs::path& work_dir, std::string_view dos_name) {
  // The drive is dropped and the empty part before a leading separator is skipped, so
  // "C:\JOBS\IN.TXT" is looked up as JOBS, then IN.TXT, below work_dir.
  if (dos_name.size() >= 2 && dos_name[1] == ':') dos_name.remove_prefix(2);
  fs::path result = work_dir;
  std::string part;
  auto take = [&] {
    if (part.empty() || part == ".") {
    } else if (part == "..") {
      result = result.parent_path();
    } else {
      result = MatchEntry(result, part);
    }
    part.clear();
  };
  for (char c : dos_name) {
    if (c == '\\' || c == '/')
      take();
    else
      part += c;
  }
  // The last part has no separator after it to trigger this.
  take();
  // A name ending in a separator names a folder, and a writer must see that.
  if (!dos_name.empty() && (dos_name.back() == '\\' || dos_name.back() == '/')) result /= "";
  return result;
}

bool ReadLines(const fs::path& path, std::size_t most, std::vector<std::string>* lines, std::string* err) {
  LineReader reader;
  if (!reader.Open(path, err)) return false;
  // Cleared only once the file is open, so a failed open leaves the caller's lines alone.
  lines->clear();
  std::string line;
  while (lines->size() < most && reader.Next(&line, err)) lines->push_back(line);
  // The loop ends alike at the limit, the end of the file and a read error; only the text in `err`
  // tells them apart.
  return err->empty();
}

std::string CrLfText(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text.append(line).append("\r\n");
  return text;
}

bool WriteLines(const fs::path& path, const std::vector<std::string>& lines, std::string* err) {
  return WriteFile(path, CrLfText(lines), err);
}

bool CanRemoveFile(const fs::path& path, std::string* err) {
  struct stat file {};
  struct stat dir {};
  const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
  int error = 0;
  // Deleting needs write and search rights on the folder, not on the file. lstat looks at a link
  // itself, since that is what would be deleted. The chain stops at the first call that fails, so
  // errno is that call's.
  if (lstat(path.c_str(), &file) != 0 || stat(folder.c_str(), &dir) != 0 ||
      faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) != 0) {
    error = errno;
  } else if ((dir.st_mode & S_ISVTX) != 0 && geteuid() != 0 && file.st_uid != geteuid() && dir.st_uid != geteuid()) {
    error = EPERM;  // a shared folder: only the owner may delete
  }
  if (error == 0) return true;
  *err = Reason("cannot delete", error);
  return false;
}

bool RemoveFile(const fs::path& path, std::string* err) {
  std::error_code ec;
  // remove also returns false, with no error set, when there was nothing to delete, hence the text
  // of our own.
  if (!fs::remove(path, ec)) {
    *err = "cannot delete: " + (ec ? ec.message() : std::string("No such file or directory"));
    return false;
  }
  return true;
}

// The fields are views into `line` and must not outlive its text. Separators in a row count as
// one: "1, 2,,3" gives three fields, never an empty one.
std::vector<std::string_view> SplitFields(std::string_view line) {
  std::vector<std::string_view> fields;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == ',')) ++i;
    const std::size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != ',') ++i;
    if (i > start) fields.push_back(line.substr(start, i - start));
  }
  return fields;
}

}  // namespace host
