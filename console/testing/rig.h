#pragma once
// Test fixture for dialogues: a scripted console working in a scratch
// directory that is removed afterwards.

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"
#include "console/testing/scripted_backend.h"
#include "host/testing/scratch_dir.h"

namespace console {

/// Whether one of rows top..bottom of `s` reads `text` (trailing blanks
/// aside, as on the screen).
bool ShowsRow(const TextScreen& s, std::string_view text, int top = 1, int bottom = kRows);

class Rig {
 public:
  explicit Rig(std::string_view keys) : backend(keys), con{backend, dir.path(), {}, {}} {}

  /// Runs `f`; true if it returned, false if the keys ran out first.
  bool Run(const std::function<void()>& f);
  /// The screen once answer n (counted from 1) was ended with Enter, as the
  /// user saw it at the next key read; the final screen if none followed.
  const TextScreen& After(int n) const;
  /// The screen as it stood when key k (from 0) was read.
  const TextScreen& AtKey(std::size_t k) const;
  /// The screen when the run ended.
  const TextScreen& Final() const { return con.display.text; }
  const std::vector<SoundEvent>& sounds() const { return backend.sounds; }

  host::ScratchDir dir;
  ScriptedBackend backend;
  Console con;
};

}  // namespace console
