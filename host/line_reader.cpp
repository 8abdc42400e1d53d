#include "host/line_reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace host {

namespace {

constexpr char kNotPlain[] = "not a plain file";
constexpr char kEndOfFileMark[] = "\x1a";

std::string Reason(const char* what, int error) { return std::string(what) + ": " + std::strerror(error); }

}  // namespace

std::string Excerpt(std::string_view field) {
  std::string text;
  for (const char c : field) {
    const auto byte = static_cast<unsigned char>(c);
    std::string shown(1, c);
    if (byte < 0x20 || byte == 0x7f) {
      char escaped[5];
      std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
      shown = escaped;
    }
    if (text.size() + shown.size() > kExcerptLength) return text + "...";
    text += shown;
  }
  return text;
}

LineReader::~LineReader() {
  if (fd_ >= 0) close(fd_);
}

bool LineReader::Open(const std::filesystem::path& path, std::string* err) {
  // Without O_NONBLOCK a fifo with no writer would hold the open for ever;
  // on a regular file the flag changes nothing.
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    const int error = errno;
    // A socket cannot be opened at all: name it like the other special files.
    struct stat st {};
    *err = stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode) ? kNotPlain : Reason("cannot open", error);
    return false;
  }
  struct stat st {};
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    close(fd);
    *err = kNotPlain;
    return false;
  }
  if (fd_ >= 0) close(fd_);
  fd_ = fd;
  pos_ = len_ = 0;
  after_cr_ = false;
  line_number_ = 0;
  return true;
}

bool LineReader::Fill(std::string* err) {
  pos_ = len_ = 0;
  if (fd_ < 0) return true;
  for (;;) {
    const ssize_t n = read(fd_, chunk_.data(), chunk_.size());
    if (n >= 0) {
      len_ = static_cast<std::size_t>(n);
      return true;
    }
    if (errno != EINTR) {
      *err = Reason("cannot read", errno);
      return false;
    }
  }
}

bool LineReader::AtEnd(std::string* err) {
  if (pos_ == len_ && !Fill(err)) return false;
  if (after_cr_ && pos_ < len_ && chunk_[pos_] == '\n') {
    ++pos_;
    after_cr_ = false;
    return AtEnd(err);
  }
  return len_ == 0;
}

bool LineReader::Next(std::string* line, std::string* err) {
  line->clear();
  err->clear();
  bool ended = false;
  while (!ended) {
    if (pos_ == len_) {
      if (!Fill(err)) return false;
      if (len_ == 0) break;
    }
    const char c = chunk_[pos_++];
    if (after_cr_) {
      after_cr_ = false;
      if (c == '\n') continue;
    }
    if (c == '\n' || c == '\r') {
      after_cr_ = c == '\r';
      ended = true;
    } else if (line->size() == kMaxLineLength) {
      *err = "line " + std::to_string(line_number_ + 1) + " is longer than " + std::to_string(kMaxLineLength) +
             " characters";
      return false;
    } else {
      line->push_back(c);
    }
  }
  if (!ended && line->empty()) return false;
  if (*line == kEndOfFileMark && AtEnd(err)) return false;
  if (!err->empty()) return false;
  ++line_number_;
  return true;
}

}  // namespace host
