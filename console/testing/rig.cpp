/*
 * Runs a dialogue on scripted keys and finds the screen seen at a given key or answer.
 */
#include "console/testing/rig.h"

namespace console {

bool ShowsRow(const TextScreen& s, std::string_view text, int top, int bottom) {
  // For a blank text npos + 1 is 0, so it matches a blank row.
  const std::string wanted(text.substr(0, text.find_last_not_of(' ') + 1));
  for (int row = top; row <= bottom; ++row)
    if (Text(s, row) == wanted) return true;
  return false;
}

bool Rig::Run(const std::function<void()>& f) {
  try {
    f();
    return true;
  } catch (const ScriptEnded&) {
    return false;
  }
}

const TextScreen& Rig::After(int n) const {
  int enters = 0;
  const std::vector<Key>& keys = backend.keys();
  for (std::size_t k = 0; k < backend.used(); ++k) {
    // With keys "ab\rc" the first Enter is key 2, so After(1) is the screen at key 3.
    if (keys[k].code == KeyCode::Enter && ++enters == n) return AtKey(k + 1);
  }
  return Final();
}

const TextScreen& Rig::AtKey(std::size_t k) const { return k < backend.seen.size() ? backend.seen[k].text : Final(); }

}  // namespace console
