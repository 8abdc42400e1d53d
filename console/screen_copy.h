#pragma once
// A copy of the screen as it stands, taken on a key of its own in every
// dialogue: SCREENnn.TXT and SCREENnn.SVG in the working directory.

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "console/console.h"

namespace console {

/// Whether the key asks for a screen copy: F12, Ctrl+P or Print Screen.
bool IsScreenCopyKey(const Key& key);

/// Writes the display as SCREENnn.TXT and SCREENnn.SVG into `dir`, nn the
/// number after the highest copy there (01 for the first; once SCREEN99
/// exists, the lowest number free). Neither file replaces an existing one.
/// The name written ("SCREEN03"), or nullopt when the copy could not be
/// written; nothing is then left behind.
std::optional<std::string> WriteScreenCopy(const std::filesystem::path& dir, const Display& display);

/// One file of a numbered copy: its extension (".SVG") and its text.
struct CopyFile {
  std::string_view extension;
  std::string body;
};

/// Writes prefix + nn + extension for each file into `dir`, numbered as
/// WriteScreenCopy numbers (from the names with that prefix and one of these
/// extensions), each file new and whole. The name written, or nullopt with
/// none of the files left behind.
std::optional<std::string> WriteNumberedCopy(const std::filesystem::path& dir, std::string_view prefix,
                                             std::span<const CopyFile> files);

/// One short tone for a copy written, two low ones for a failure.
void SoundCopyResult(Console& con, bool written);

/// Copies the console's display into its working directory and says how it
/// went: one short tone for a copy, two low ones for a failure. Nothing on
/// the screen changes.
void CopyScreen(Console& con);

}  // namespace console
