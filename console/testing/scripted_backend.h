#pragma once
// A backend for tests: keys come from a script, every screen the program
// showed while waiting for a key is kept, sounds are recorded.

#include <cstddef>
#include <string_view>
#include <vector>

#include "console/console.h"

namespace console {

/// Thrown when the program waits for one key more than the script holds,
/// so a test can stop a dialogue in the middle and look at the screen.
struct ScriptEnded {};

/// Keys from text: printable characters stand for themselves, "\r" or "\n"
/// is Enter, and {Up} {Down} {Left} {Right} {Esc} {Bs} {F2} {F8} {F12} {CtrlP}
/// {PrtSc} {Enter} {Other} {Lbrace} name keys; "{Down*3}" repeats one. An unknown name throws
/// std::invalid_argument.
std::vector<Key> ParseKeys(std::string_view script);

class ScriptedBackend final : public Backend {
 public:
  explicit ScriptedBackend(std::string_view script) : keys_(ParseKeys(script)) {}
  void Show(const Display& display) override { shown_ = display; }
  Key NextKey() override;
  void Play(const SoundEvent& sound) override { sounds.push_back(sound); }

  /// Keys read so far.
  std::size_t used() const { return next_; }
  const std::vector<Key>& keys() const { return keys_; }

  std::vector<SoundEvent> sounds;
  std::vector<Display> seen;  ///< seen[k]: the display when key k was read

 private:
  std::vector<Key> keys_;
  std::size_t next_ = 0;
  Display shown_;
};

}  // namespace console
