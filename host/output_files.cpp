#include "host/output_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <map>
#include <set>
#include <system_error>
#include <utility>

#include "host/pending_file.h"

namespace host {
namespace fs = std::filesystem;

namespace {

constexpr int kMostLinks = 40;  // as the kernel follows them
constexpr int kStandardStreams[] = {STDOUT_FILENO, STDERR_FILENO};

bool Fail(int error, std::string* err) {
  *err = std::string("cannot write: ") + std::strerror(error);
  return false;
}

// Puts the name of the file, if any, before the reason.
bool Named(std::string_view name, std::string* err) {
  if (!name.empty()) *err = std::string(name) + ": " + *err;
  return false;
}

bool Fail(std::string_view name, int error, std::string* err) { return Fail(error, err) || Named(name, err); }

bool SameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

fs::path Folder(const fs::path& path) { return path.has_parent_path() ? path.parent_path() : fs::path("."); }

// Writes the whole of `body` to `fd`: 0, or the errno of what failed.
int WriteAll(int fd, std::string_view body) {
  while (!body.empty()) {
    const ssize_t n = write(fd, body.data(), body.size());
    if (n > 0) {
      body.remove_prefix(static_cast<std::size_t>(n));
    } else if (n == 0 || errno != EINTR) {
      return n == 0 ? EIO : errno;
    }
  }
  return 0;
}

// Makes `temp` hold `body` on the disk: 0, or the errno of what failed.
int WriteTemporary(const fs::path& temp, std::string_view body) {
  const int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (fd < 0) return errno;
  int error = WriteAll(fd, body);
  if (error == 0 && fsync(fd) != 0) error = errno;
  if (close(fd) != 0 && error == 0) error = errno;
  return error;
}

enum class OutputWay {
  kReplace,    // a plain file, there or not: made whole, then renamed over the name
  kWriteInto,  // a fifo, a device, a standard stream: written into as it stands
};

// Where a write to a name goes.
struct OutputTarget {
  fs::path path;  // the file replaced (the name with its links followed), or the name written into
  OutputWay way = OutputWay::kReplace;
  int stream = -1;  // the standard stream (1 or 2) that the file is, written through; else -1
};

// Writes into a fifo or a device as it stands: one with no reader is
// refused at once (ENXIO), never waited on, and nothing is made or cut.
int WriteInto(const OutputTarget& target, std::string_view body) {
  if (target.stream >= 0) return WriteAll(target.stream, body);
  const int fd = open(target.path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return errno;
  const int flags = fcntl(fd, F_GETFL);
  int error = flags < 0 || fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0 ? errno : WriteAll(fd, body);
  if (close(fd) != 0 && error == 0) error = errno;
  return error;
}

// Puts a rename in the folder on the disk too: 0, or the errno of what
// failed. A file system that cannot sync a folder (EINVAL) has nothing to do.
int SyncDirectory(const fs::path& dir) {
  const int fd = open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return errno;
  const int error = fsync(fd) == 0 || errno == EINVAL ? 0 : errno;
  close(fd);
  return error;
}

// What a file is for SameFileRefusal: its device and inode, or the folder
// and name where it would be made.
struct Identity {
  dev_t device = 0;
  ino_t inode = 0;
  std::string path;  // when the file is not there yet
  auto operator<=>(const Identity&) const = default;
};

Identity IdentityOf(const fs::path& path) {
  struct stat st {};
  if (stat(path.c_str(), &st) == 0) return {st.st_dev, st.st_ino, {}};
  std::error_code ec;
  return {0, 0, fs::weakly_canonical(fs::absolute(path, ec), ec).string()};
}

// The rule for `name`; false with the reason a folder, a name ending in
// "/" or a name that cannot lead to a file is refused.
bool FindOutput(const fs::path& name, OutputTarget* target, std::string* err) {
  struct stat st {};
  if (!name.empty() && name.native().back() == '/')
    return Fail(stat(name.c_str(), &st) != 0 && errno == ENOTDIR ? ENOTDIR : EISDIR, err);
  if (stat(name.c_str(), &st) == 0) {
    if (S_ISDIR(st.st_mode)) return Fail(EISDIR, err);
    for (const int stream : kStandardStreams) {
      struct stat open_file {};
      if (fstat(stream, &open_file) == 0 && SameFile(st, open_file)) {
        *target = {name, OutputWay::kWriteInto, stream};
        return true;
      }
    }
    if (!S_ISREG(st.st_mode)) {
      *target = {name, OutputWay::kWriteInto, -1};
      return true;
    }
  } else if (errno != ENOENT) {
    return Fail(errno, err);
  }
  fs::path path = name;
  for (int links = 0;; ++links) {
    struct stat entry {};
    if (lstat(path.c_str(), &entry) != 0 || !S_ISLNK(entry.st_mode)) break;
    if (links == kMostLinks) return Fail(ELOOP, err);
    std::error_code ec;
    const fs::path to = fs::read_symlink(path, ec);
    if (ec) return Fail(ec.value(), err);
    path = to.is_absolute() ? to : Folder(path) / to;
  }
  *target = {path, OutputWay::kReplace, -1};
  return true;
}

}  // namespace

bool WriteFile(const fs::path& name, std::string_view body, std::string* err) {
  OutputFiles files;
  return files.Add("", name, std::string(body), err) && files.Commit(err);
}

bool WriteNewFiles(std::span<const NewFile> files, std::string* err) {
  std::vector<std::pair<const fs::path*, int>> made;  // each file made, with its pending slot
  const auto undo = [&](int error) {
    for (const auto& [path, slot] : made) {
      unlink(path->c_str());
      ClearPendingFile(slot);
    }
    return Fail(error, err);
  };
  std::set<fs::path> folders;
  for (const NewFile& file : files) {
    const int fd = open(file.path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) return undo(errno);
    // Noted only once it is ours: a file of that name made by someone else is never removed.
    const int slot = NotePendingFile(file.path.native());
    int error = slot < 0 ? ENAMETOOLONG : WriteAll(fd, file.body);
    if (error == 0 && fsync(fd) != 0) error = errno;
    if (close(fd) != 0 && error == 0) error = errno;
    if (slot < 0)
      unlink(file.path.c_str());
    else
      made.emplace_back(&file.path, slot);
    if (error != 0) return undo(error);
    folders.insert(Folder(file.path));
  }
  for (const fs::path& folder : folders)
    if (const int error = SyncDirectory(folder)) return undo(error);
  for (const auto& [path, slot] : made) ClearPendingFile(slot);
  return true;
}

struct OutputFiles::Output {
  std::string name;
  OutputTarget target;
  fs::path temp;     // for kReplace
  int pending = -1;  // its slot in host/pending_file.h
  std::string body;  // for kWriteInto, until written
};

OutputFiles::OutputFiles() = default;

OutputFiles::~OutputFiles() {
  for (Output& output : outputs_) Drop(output);
}

void OutputFiles::Drop(Output& output) {
  if (output.pending < 0) return;
  unlink(output.temp.c_str());
  ClearPendingFile(output.pending);
  output.pending = -1;
}

bool OutputFiles::Add(std::string_view name, const fs::path& path, std::string body, std::string* err) {
  Output output{std::string(name), {}, {}, -1, {}};
  if (!FindOutput(path, &output.target, err)) return Named(name, err);
  if (output.target.way == OutputWay::kWriteInto) {
    output.body = std::move(body);
    outputs_.push_back(std::move(output));
    return true;
  }
  const fs::path& target = output.target.path;
  output.temp = Folder(target) /
                std::string(".").append(target.filename().string()).append(".tmp").append(std::to_string(getpid()));
  // In the set before its file is made, so that the set removes the file
  // however Add ends.
  outputs_.push_back(std::move(output));
  Output& added = outputs_.back();
  added.pending = NotePendingFile(added.temp.native());
  if (const int error = added.pending < 0 ? ENAMETOOLONG : WriteTemporary(added.temp, body)) {
    Drop(added);
    outputs_.pop_back();
    return Fail(name, error, err);
  }
  return true;
}

bool OutputFiles::WriteStreams(std::string* err) {
  if (streams_written_) return true;
  streams_written_ = true;
  for (const Output& output : outputs_)
    if (output.target.way == OutputWay::kWriteInto)
      if (const int error = WriteInto(output.target, output.body)) return Fail(output.name, error, err);
  return true;
}

bool OutputFiles::Commit(std::string* err) {
  if (!WriteStreams(err)) return false;
  std::map<fs::path, const Output*> folders;  // each with the first file renamed into it
  for (Output& output : outputs_) {
    if (output.pending < 0) continue;
    if (rename(output.temp.c_str(), output.target.path.c_str()) != 0) return Fail(output.name, errno, err);
    ClearPendingFile(output.pending);
    output.pending = -1;
    folders.emplace(Folder(output.target.path), &output);
  }
  for (const auto& [folder, first] : folders)
    if (const int error = SyncDirectory(folder)) return Fail(first->name, error, err);
  return true;
}

std::string SameFileRefusal(std::span<const NamedFile> inputs, std::span<const NamedFile> outputs) {
  std::vector<std::pair<Identity, std::string_view>> seen;
  for (const NamedFile& input : inputs) seen.emplace_back(IdentityOf(input.path), input.option);
  for (const NamedFile& output : outputs) {
    OutputTarget target;
    std::string ignored;
    if (!FindOutput(output.path, &target, &ignored) || target.way == OutputWay::kWriteInto) continue;
    const Identity identity = IdentityOf(target.path);
    for (const auto& [other, option] : seen)
      if (other == identity)
        return "options '" + std::string(option) + "' and '" + std::string(output.option) + "' name the same file";
    seen.emplace_back(identity, output.option);
  }
  return "";
}

}  // namespace host
