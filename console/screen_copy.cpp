#include "console/screen_copy.h"

#include <strings.h>

#include <array>
#include <cctype>
#include <cstdio>
#include <string_view>

#include "console/screen_svg.h"
#include "console/screen_text.h"
#include "host/output_files.h"

namespace console {
namespace fs = std::filesystem;

namespace {

constexpr int kLastCopy = 99;  ///< two digits in an 8.3 name
constexpr int kCopiedHertz = 1000, kCopiedTicks = 2;
constexpr int kFailedHertz = 250, kFailedTicks = 4;

// "SCREEN", two digits, ".TXT" or ".SVG".
constexpr std::string_view kPrefix = "SCREEN";
constexpr std::size_t kNameLength = kPrefix.size() + 2 + 4;

// The number in a copy's name whatever its letter case ("screen07.svg"
// gives 7), or 0 for any other name.
int CopyNumber(const std::string& name) {
  if (name.size() != kNameLength || strncasecmp(name.c_str(), kPrefix.data(), kPrefix.size()) != 0) return 0;
  const char* digits = name.c_str() + kPrefix.size();
  if (!std::isdigit(static_cast<unsigned char>(digits[0])) || !std::isdigit(static_cast<unsigned char>(digits[1])))
    return 0;
  if (strcasecmp(digits + 2, ".TXT") != 0 && strcasecmp(digits + 2, ".SVG") != 0) return 0;
  return (digits[0] - '0') * 10 + (digits[1] - '0');
}

std::optional<int> NextNumber(const fs::path& dir) {
  std::array<bool, kLastCopy + 1> taken{};
  std::error_code ec;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
    taken[static_cast<std::size_t>(CopyNumber(it->path().filename().string()))] = true;
  if (ec) return std::nullopt;
  int highest = kLastCopy;
  while (highest > 0 && !taken[static_cast<std::size_t>(highest)]) --highest;
  if (highest < kLastCopy) return highest + 1;
  for (int n = 1; n <= kLastCopy; ++n)
    if (!taken[static_cast<std::size_t>(n)]) return n;
  return std::nullopt;
}

}  // namespace

bool IsScreenCopyKey(const Key& key) {
  return key.code == KeyCode::F12 || key.code == KeyCode::CtrlP || key.code == KeyCode::PrintScreen;
}

std::optional<std::string> WriteScreenCopy(const fs::path& dir, const Display& display) {
  const std::optional<int> number = NextNumber(dir);
  if (!number) return std::nullopt;
  char digits[3];
  std::snprintf(digits, sizeof digits, "%02d", *number);
  const std::string name = std::string(kPrefix) + digits;
  const std::string text = ScreenAsText(display), picture = ScreenAsSvg(display);
  const host::NewFile pair[] = {{dir / (name + ".TXT"), text}, {dir / (name + ".SVG"), picture}};
  std::string ignored;
  if (!host::WriteNewFiles(pair, &ignored)) return std::nullopt;
  return name;
}

void CopyScreen(Console& con) {
  if (WriteScreenCopy(con.work_dir, con.display)) {
    Tone(con, kCopiedHertz, kCopiedTicks);
    return;
  }
  Tone(con, kFailedHertz, kFailedTicks);
  Tone(con, kFailedHertz, kFailedTicks);
}

}  // namespace console
