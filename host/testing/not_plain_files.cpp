/*
 * Puts things other than regular files under a chosen name and gives tests the means to check how
 * a reader copes. A test can walk the table of cases, make each kind at its input path, time the
 * reader, and compare snapshots of the directory from before and after.
 */
#include "host/testing/not_plain_files.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace host {

namespace fs = std::filesystem;

std::vector<SpecialFileCase> SpecialFileCases() {
  return {{"a fifo", SpecialFile::Fifo},
          {"a link to /dev/zero", SpecialFile::ZeroDevice},
          {"a link to /dev/urandom", SpecialFile::RandomDevice},
          {"a directory", SpecialFile::Directory},
          {"a socket", SpecialFile::Socket}};
}

void MakeSpecialFile(const fs::path& path, SpecialFile kind) {
  // Stays false unless the chosen kind's system call succeeds, so the one throw at the end serves
  // every kind.
  bool made = false;
  switch (kind) {
    case SpecialFile::Fifo:
      made = mkfifo(path.c_str(), 0644) == 0;
      break;
    case SpecialFile::ZeroDevice:
      made = symlink("/dev/zero", path.c_str()) == 0;
      break;
    case SpecialFile::RandomDevice:
      made = symlink("/dev/urandom", path.c_str()) == 0;
      break;
    case SpecialFile::Directory:
      made = mkdir(path.c_str(), 0755) == 0;
      break;
    case SpecialFile::Socket: {
      // The socket file stays once the socket is closed.
      sockaddr_un address{};
      address.sun_family = AF_UNIX;
      const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
      // Strictly less leaves room for the ending zero, which the zeroed address already holds.
      if (path.native().size() < sizeof address.sun_path && fd >= 0) {
        std::memcpy(address.sun_path, path.c_str(), path.native().size());
        // Binding is what creates the socket file.
        made = bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
      }
      if (fd >= 0) close(fd);
      break;
    }
  }
  if (!made) throw std::runtime_error("cannot make " + path.string());
}

std::map<std::string, std::string> Snapshot(const fs::path& dir) {
  std::map<std::string, std::string> entries;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(dir)) {
    // The entry is made before its type is known, so a directory or fifo is listed with empty
    // bytes.
    std::string& bytes = entries[fs::relative(entry.path(), dir).string()];
    // is_regular_file follows links; the second test keeps a link's target from being read.
    if (entry.is_regular_file() && !entry.is_symlink()) {
      std::ifstream in(entry.path(), std::ios::binary);
      bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
  }
  return entries;
}

double SecondsTaken(const std::function<void()>& f) {
  const auto start = std::chrono::steady_clock::now();
  f();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace host
