/*
 * Parses a key script and plays it to the program under test. NextKey stores the last shown
 * display before it hands out a key, so seen[k] pairs with keys_[k], and it throws ScriptEnded
 * once the keys are used up.
 */
#include "console/testing/scripted_backend.h"

#include <stdexcept>
#include <string>

namespace console {

namespace {

struct Named {
  std::string_view name;
  Key key;
};

// An opening brace always starts a name in a script, so Lbrace is the way to type one.
constexpr Named kNamed[] = {
    {"Up", {KeyCode::Up, 0}},         {"Down", {KeyCode::Down, 0}},   {"Left", {KeyCode::Left, 0}},
    {"Right", {KeyCode::Right, 0}},   {"Esc", {KeyCode::Esc, 0}},     {"Bs", {KeyCode::Backspace, 0}},
    {"F2", {KeyCode::F2, 0}},         {"Enter", {KeyCode::Enter, 0}}, {"Other", {KeyCode::Other, 0}},
    {"F12", {KeyCode::F12, 0}},       {"CtrlP", {KeyCode::CtrlP, 0}}, {"PrtSc", {KeyCode::PrintScreen, 0}},
    {"Lbrace", {KeyCode::Char, '{'}}, {"F8", {KeyCode::F8, 0}},
};

}  // namespace

std::vector<Key> ParseKeys(std::string_view script) {
  std::vector<Key> keys;
  for (std::size_t i = 0; i < script.size(); ++i) {
    const char c = script[i];
    if (c == '\r' || c == '\n') {
      // CR and LF count separately: "\r\n" is two Enters.
      keys.push_back({KeyCode::Enter, 0});
    } else if (c == '{') {
      const std::size_t close = script.find('}', i);
      if (close == std::string_view::npos) throw std::invalid_argument("unclosed { in key script");
      std::string_view name = script.substr(i + 1, close - i - 1);
      int repeat = 1;
      // "{Down*3}" splits into the name Down and repeat 3. A repeat that is not a number makes
      // stoi throw std::invalid_argument as well.
      if (const std::size_t star = name.find('*'); star != std::string_view::npos) {
        repeat = std::stoi(std::string(name.substr(star + 1)));
        name = name.substr(0, star);
      }
      const Named* found = nullptr;
      for (const Named& n : kNamed)
        if (n.name == name) found = &n;
      if (!found) throw std::invalid_argument("unknown key {" + std::string(name) + "}");
      keys.insert(keys.end(), repeat, found->key);
      // The loop's own increment then steps past the closing brace.
      i = close;
    } else {
      keys.push_back({KeyCode::Char, c});
    }
  }
  return keys;
}

Key ScriptedBackend::NextKey() {
  // Stored before the end check, so the screen at which the script ran out is kept too: seen then
  // has one entry more than used().
  seen.push_back(shown_);
  if (next_ == keys_.size()) throw ScriptEnded{};
  return keys_[next_++];
}

}  // namespace console
