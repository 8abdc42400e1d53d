/*
 * Saves the display as a numbered pair of files and sounds the outcome. CopyScreen passes the
 * console's display to WriteScreenCopy, which renders both files before WriteNumberedCopy picks a
 * number from the folder's listing and hands them over in one call. Failures travel back as
 * nullopt and end as the two low tones.
 */
#include "console/screen_copy.h"

#include <strings.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <string_view>
#include <vector>

#include "console/screen_svg.h"
#include "console/screen_text.h"
#include "host/output_files.h"

namespace console {
namespace fs = std::filesystem;

namespace {

constexpr int kLastCopy = 99;  ///< two digits in an 8.3 name
constexpr int kCopiedHertz = 1000, kCopiedTicks = 2;
constexpr int kFailedHertz = 250, kFailedTicks = 4;

constexpr std::string_view kPrefix = "SCREEN";

// The number in a copy's name (prefix, two digits, one of the copy's
// extensions) whatever its letter case ("screen07.svg" gives 7), or 0 for
// any other name.
int CopyNumber(std::string_view name, std::string_view prefix, std::span<const CopyFile> files) {
  // Lengths are compared first because strncasecmp looks at a.size() characters only, and a
  // string_view need not end in a null.
  const auto same_letters = [](std::string_view a, std::string_view b) {
    return a.size() == b.size() && strncasecmp(a.data(), b.data(), a.size()) == 0;
  };
  if (name.size() < prefix.size() + 2 || !same_letters(name.substr(0, prefix.size()), prefix)) return 0;
  const std::string_view digits = name.substr(prefix.size(), 2), extension = name.substr(prefix.size() + 2);
  // isdigit is undefined for negative values, which a plain char can hold, hence the casts.
  if (!std::isdigit(static_cast<unsigned char>(digits[0])) || !std::isdigit(static_cast<unsigned char>(digits[1])))
    return 0;
  if (std::none_of(files.begin(), files.end(), [&](const CopyFile& f) { return same_letters(extension, f.extension); }))
    return 0;
  return (digits[0] - '0') * 10 + (digits[1] - '0');
}

std::optional<int> NextNumber(const fs::path& dir, std::string_view prefix, std::span<const CopyFile> files) {
  std::array<bool, kLastCopy + 1> taken{};
  std::error_code ec;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
    taken[static_cast<std::size_t>(CopyNumber(it->path().filename().string(), prefix, files))] = true;
  // A listing that fails part way could hide a higher number, so no number is given.
  if (ec) return std::nullopt;
  int highest = kLastCopy;
  while (highest > 0 && !taken[static_cast<std::size_t>(highest)]) --highest;
  // With 2 and 5 taken this gives 6, leaving the gap alone. With 1 and 99 taken, highest is 99 and
  // the loop below gives 2.
  if (highest < kLastCopy) return highest + 1;
  for (int n = 1; n <= kLastCopy; ++n)
    if (!taken[static_cast<std::size_t>(n)]) return n;
  return std::nullopt;
}

}  // namespace

bool IsScreenCopyKey(const Key& key) {
  return key.code == KeyCode::F12 || key.code == KeyCode::CtrlP || key.code == KeyCode::PrintScreen;
}

std::optional<std::string> WriteNumberedCopy(const fs::path& dir, std::string_view prefix,
                                             std::span<const CopyFile> files) {
  const std::optional<int> number = NextNumber(dir, prefix, files);
  if (!number) return std::nullopt;
  // Two digits and the terminating null; NextNumber stays within 1..99, so nothing is cut off.
  char digits[3];
  std::snprintf(digits, sizeof digits, "%02d", *number);
  const std::string name = std::string(prefix) + digits;
  std::vector<host::NewFile> made;
  for (const CopyFile& file : files) made.push_back({dir / (name + std::string(file.extension)), file.body});
  std::string ignored;
  // Both files go in one call, and the name is returned only if it succeeds.
  if (!host::WriteNewFiles(made, &ignored)) return std::nullopt;
  return name;
}

std::optional<std::string> WriteScreenCopy(const fs::path& dir, const Display& display) {
  const CopyFile files[] = {{".TXT", ScreenAsText(display)}, {".SVG", ScreenAsSvg(display)}};
  return WriteNumberedCopy(dir, kPrefix, files);
}

void SoundCopyResult(Console& con, bool written) {
  if (written) {
    Tone(con, kCopiedHertz, kCopiedTicks);
    return;
  }
  Tone(con, kFailedHertz, kFailedTicks);
  Tone(con, kFailedHertz, kFailedTicks);
}

void CopyScreen(Console& con) { SoundCopyResult(con, WriteScreenCopy(con.work_dir, con.display).has_value()); }

}  // namespace console
