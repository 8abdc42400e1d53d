/*
 * Turns DOS-style names into host paths, reads and writes text files as lists of lines, and cuts
 * lines into fields. HostPath resolves a name one component at a time through MatchEntry, starting
 * at the work directory. The file functions take a finished path and report failure by returning
 * false with a message in err.
 */
#include "console/dos_files.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>

#include "console/line_reader.h"

namespace console {
namespace fs = std::filesystem;

namespace {

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    // Folds only the ASCII letters A to Z, so the result does not depend on the locale.
    auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

// The entry of `dir` named `name`: the exact spelling if it exists, else the
// first entry (in name order, so the choice is stable) that matches ignoring case.
fs::path MatchEntry(const fs::path& dir, const std::string& name) {
  std::error_code ec;
  if (fs::exists(dir / name, ec)) return dir / name;
  std::string best;
  // Directory order is unspecified, so the whole directory is read and the smallest matching name
  // kept.
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string entry = it->path().filename().string();
    if (SameIgnoringCase(entry, name) && (best.empty() || entry < best)) best = entry;
  }
  // With no match the name is kept as typed, which lets a new file be created under it.
  return dir / (best.empty() ? name : best);
}

std::string Reason(const std::string& what) { return what + ": " + std::strerror(errno); }

}  // namespace

fs::path HostPath(const fs::path& work_dir, std::string_view dos_name) {
  if (dos_name.size() >= 2 && dos_name[1] == ':') dos_name.remove_prefix(2);
  fs::path result = work_dir;
  std::string part;
  auto take = [&] {
    // Empty parts come from leading or doubled separators and add nothing, so "C:\DATA" and "DATA"
    // resolve alike.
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
  // The last component has no separator after it, so it is taken here.
  take();
  return result;
}

bool ReadLines(const fs::path& path, std::size_t most, std::vector<std::string>* lines, std::string* err) {
  LineReader reader;
  if (!reader.Open(path, err)) return false;
  lines->clear();
  std::string line;
  while (lines->size() < most && reader.Next(&line, err)) lines->push_back(line);
  // Next gives false both at the end of the file and on an error; the message tells them apart.
  return err->empty();
}

bool WriteLines(const fs::path& path, const std::vector<std::string>& lines, std::string* err) {
  std::string body;
  for (const std::string& line : lines) body += line + "\r\n";
  // The lines go to a temporary file in the same directory, so the rename stays on one file system
  // and the old file is untouched until the new one is complete. OUT.DAT written by process 42
  // uses .OUT.DAT.tmp42.
  const fs::path temp = path.parent_path() / ("." + path.filename().string() + ".tmp" + std::to_string(getpid()));
  errno = 0;
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out) {
      *err = Reason("cannot write");
      return false;
    }
    out.write(body.data(), static_cast<std::streamsize>(body.size()));
    // Closed before the check, because buffered data may fail only when it is flushed.
    out.close();
    if (!out) {
      *err = Reason("cannot write");
      std::error_code ignored;
      fs::remove(temp, ignored);
      return false;
    }
  }
  std::error_code ec;
  fs::rename(temp, path, ec);
  if (ec) {
    *err = "cannot write: " + ec.message();
    fs::remove(temp, ec);
    return false;
  }
  return true;
}

bool RemoveFile(const fs::path& path, std::string* err) {
  std::error_code ec;
  // Removing a file that does not exist returns false without setting ec, hence the fixed message.
  if (!fs::remove(path, ec)) {
    *err = "cannot delete: " + (ec ? ec.message() : std::string("No such file or directory"));
    return false;
  }
  return true;
}

std::vector<std::string_view> SplitFields(std::string_view line) {
  std::vector<std::string_view> fields;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == ',')) ++i;
    const std::size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != ',') ++i;
    // Runs of separators make no empty fields: "1, 2,,3" gives three. The views point into the
    // caller's line and must not outlive it.
    if (i > start) fields.push_back(line.substr(start, i - start));
  }
  return fields;
}

}  // namespace console
