#pragma once
// Reading a text file as a damaged disk or a hostile user may present it:
// only a regular file is read (a fifo, a device, a socket or a directory
// under the name is refused at once, never waited on), one line at a time,
// and no line is taken longer than any the programs write. Memory stays
// bounded whatever the file holds.

#include <array>
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace host {

/// The longest line a text file may hold; a longer one is refused.
inline constexpr std::size_t kMaxLineLength = 64 * 1024;

/// The most characters of a file's field that a message quotes.
inline constexpr std::size_t kExcerptLength = 40;

/// Text from a file or the command line as a message shows it: each byte
/// of a control character as \xNN (those of C0, DEL, and C1 written in
/// UTF-8), so that no name or field ever sends commands to the terminal.
std::string Printable(std::string_view text);

/// A file's field as a message quotes it: Printable, and no more than
/// kExcerptLength characters, then "...".
std::string Excerpt(std::string_view field);

/// A text file's lines, CR LF, LF or CR ended; a last line without an end
/// counts, and a last line that is only a DOS end-of-file mark (Ctrl+Z) does
/// not.
class LineReader {
 public:
  LineReader() = default;
  ~LineReader();
  LineReader(const LineReader&) = delete;
  LineReader& operator=(const LineReader&) = delete;

  /// Opens a regular file for reading. False with a reason ("not a plain
  /// file", "cannot open: No such file or directory") for anything else.
  bool Open(const std::filesystem::path& path, std::string* err);

  /// The next line without its end. False at the end of the file with `err`
  /// empty, or with a reason that names the line when it cannot be read or
  /// is longer than kMaxLineLength.
  bool Next(std::string* line, std::string* err);

  /// The number of the last line given, from 1; at the end of the file, how
  /// many lines it holds.
  std::size_t line_number() const { return line_number_; }

 private:
  static constexpr std::size_t kChunk = 4096;

  bool Fill(std::string* err);  // the next chunk; false with a reason
  bool AtEnd(std::string* err);

  int fd_ = -1;
  std::array<char, kChunk> chunk_{};
  std::size_t pos_ = 0, len_ = 0;
  bool after_cr_ = false;  // a LF right after the CR that ended a line ends nothing
  std::size_t line_number_ = 0;
};

}  // namespace host
