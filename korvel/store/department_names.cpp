#include "korvel/store/department_names.h"

#include <filesystem>
#include <string_view>
#include <system_error>

#include "host/dos_files.h"
#include "host/line_reader.h"

namespace korvel {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";  // an editor's mark at the start of the file

// The number of characters of a UTF-8 text of printable characters, or -1
// when it is not one: a control character would reach the terminal and the
// picture as a command.
int PrintableLength(std::string_view text) {
  int length = 0;
  for (std::size_t i = 0; i < text.size(); ++length) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const int trail = lead < 0x80                    ? 0
                      : lead >= 0xC2 && lead <= 0xDF ? 1
                      : lead >= 0xE0 && lead <= 0xEF ? 2
                      : lead >= 0xF0 && lead <= 0xF4 ? 3
                                                     : -1;
    if (trail < 0 || text.size() - i <= static_cast<std::size_t>(trail) || lead < 0x20 || lead == 0x7F) return -1;
    unsigned code = trail == 0 ? lead : lead & (0x3Fu >> trail);
    for (int k = 1; k <= trail; ++k) {
      const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
      if ((next & 0xC0) != 0x80) return -1;
      code = (code << 6) | (next & 0x3Fu);
    }
    // Overlong forms, surrogates, the C1 controls and what lies beyond
    // Unicode are no characters of a name.
    constexpr unsigned kLeast[] = {0, 0x80, 0x800, 0x10000};
    if (code < kLeast[trail] || (code >= 0xD800 && code <= 0xDFFF) || (code >= 0x80 && code < 0xA0) || code > 0x10FFFF)
      return -1;
    i += static_cast<std::size_t>(trail) + 1;
  }
  return length;
}

std::string Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return "";
  return std::string(text.substr(first, text.find_last_not_of(" \t") - first + 1));
}

}  // namespace

bool ReadDepartmentNames(console::Console& con, int count, std::vector<std::string>* names, std::string* err) {
  const std::filesystem::path path = host::HostPath(con.work_dir, kDeptNamesFile);
  std::vector<std::string> lines;
  std::error_code ec;
  if (std::filesystem::symlink_status(path, ec).type() != std::filesystem::file_type::not_found &&
      !host::ReadLines(path, static_cast<std::size_t>(count), &lines, err)) {
    *err = std::string(kDeptNamesFile) + ": " + *err;
    return false;
  }
  if (!lines.empty() && lines[0].starts_with(kByteOrderMark)) lines[0].erase(0, kByteOrderMark.size());
  std::vector<std::string> read(static_cast<std::size_t>(count) + 1);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    read[i + 1] = Trimmed(lines[i]);
    const int length = PrintableLength(read[i + 1]);
    if (length < 0 || length > kMostNameLength) {
      *err = std::string(kDeptNamesFile) + ": line " + std::to_string(i + 1) + " holds no name of at most " +
             std::to_string(kMostNameLength) + " printable UTF-8 characters: " + host::Excerpt(lines[i]);
      return false;
    }
  }
  *names = std::move(read);
  return true;
}

}  // namespace korvel
