/*
 * Cuts a file into lines from 4096-byte chunks, and turns raw text into a form fit for messages.
 * After a successful Open, Next takes characters from chunk_ and calls Fill once pos_ reaches
 * len_; a refill that leaves len_ at 0 means the end of the file. after_cr_ outlives both a call
 * and a chunk, so a CR LF pair split between two of them still ends one line. Printable and
 * Excerpt step by ShownLength and render with Shown, which keeps a two-byte control whole.
 */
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

constexpr unsigned char kDelete = 0x7f;
constexpr unsigned char kC1Lead = 0xc2;  // U+0080..U+009F in UTF-8: this byte, then 0x80..0x9f
constexpr unsigned char kC1First = 0x80, kC1Last = 0x9f;

bool IsControlByte(unsigned char byte) { return byte < 0x20 || byte == kDelete; }

// How many bytes from text[i] make one character of a message: two for a
// C1 control in UTF-8, else one.
std::size_t ShownLength(std::string_view text, std::size_t i) {
  const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
  return byte(i) == kC1Lead && i + 1 < text.size() && byte(i + 1) >= kC1First && byte(i + 1) <= kC1Last ? 2 : 1;
}

// The character at text[i] as a message shows it.
std::string Shown(std::string_view text, std::size_t i) {
  const std::size_t length = ShownLength(text, i);
  if (length == 1 && !IsControlByte(static_cast<unsigned char>(text[i]))) return std::string(1, text[i]);
  std::string shown;
  for (const char c : text.substr(i, length)) {
    char escaped[5];
    // The cast stops a byte above 0x7f from being sign-extended into more digits; four characters
    // and the null fill the five bytes.
    std::snprintf(escaped, sizeof escaped, "\\x%02x", static_cast<unsigned char>(c));
    shown += escaped;
  }
  return shown;
}

}  // namespace

std::string Printable(std::string_view text) {
  std::string shown;
  for (std::size_t i = 0; i < text.size(); i += ShownLength(text, i)) shown += Shown(text, i);
  return shown;
}

std::string Excerpt(std::string_view field) {
  std::string text;
  for (std::size_t i = 0; i < field.size(); i += ShownLength(field, i)) {
    const std::string shown = Shown(field, i);
    // Checked before a whole rendering is added: after 38 letters a DEL would make 42, so the
    // result is the 38 letters and the dots, which come on top of the limit.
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
    // Saved because the stat below can overwrite errno.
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
  // The old file is given up only here, so a failed Open leaves the reader where it was.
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

// Looks ahead without taking a character, except the LF that belongs to the CR just read. A failed
// read also returns false, so the caller has to look at err.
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
    // For "1\r\r\n2" the second CR arrives here with the flag set, is no LF, and so ends an empty
    // line of its own; the LF after it is then skipped.
    if (after_cr_) {
      after_cr_ = false;
      if (c == '\n') continue;
    }
    // Tested before the length, so a line of exactly kMaxLineLength characters is still accepted.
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
  // A Ctrl+Z line is dropped only with nothing after it. If the look-ahead fails to read, the next
  // test reports that.
  if (*line == kEndOfFileMark && AtEnd(err)) return false;
  if (!err->empty()) return false;
  ++line_number_;
  return true;
}

}  // namespace host
