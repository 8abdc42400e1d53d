// Feeds arbitrary bytes to line input, typed-number conversion and the
// free-format file reader; none of them may crash, hang or misbehave.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"
#include "console/testing/rig.h"
#include "host/dos_files.h"
#include "host/line_reader.h"
#include "host/numbers.h"

namespace {

// Remainders 0 to 3 of the byte by 16 become control keys, and the rest map to printable
// characters 32 to 126. Byte 66 leaves 2 and gives Esc; byte 72 leaves 8 and gives 32 + 72 = 104,
// "h".
console::Key KeyFromByte(unsigned char b) {
  using console::KeyCode;
  switch (b % 16) {
    case 0:
      return {KeyCode::Enter, 0};
    case 1:
      return {KeyCode::Backspace, 0};
    case 2:
      return {KeyCode::Esc, 0};
    case 3:
      return {KeyCode::Up, 0};
    default:
      break;
  }
  const char c = static_cast<char>(32 + b % 95);
  return {KeyCode::Char, c};
}

// The bytes are spelled out as a Rig script. A brace opens a key name there, so a literal one has
// to be written as {Lbrace}.
void FuzzLineInput(std::string_view data) {
  std::string script;
  for (unsigned char b : data) {
    const console::Key k = KeyFromByte(b);
    if (k.code == console::KeyCode::Enter)
      script += '\r';
    else if (k.code == console::KeyCode::Backspace)
      script += "{Bs}";
    else if (k.code == console::KeyCode::Esc)
      script += "{Esc}";
    else if (k.code == console::KeyCode::Up)
      script += "{Up}";
    else if (k.ch == '{')
      script += "{Lbrace}";
    else
      script += k.ch;
  }
  console::Rig rig(script);
  console::SetTextWindow(rig.con, 20, 25);
  rig.Run([&] {
    // Left only when the script runs out of keys, which ends Run.
    for (;;) {
      // The parity of the input length picks whether the cursor stays on the line, so both ways
      // get exercised.
      const std::string answer = console::Ask(rig.con, "Q", {true, data.size() % 2 == 0});
      // Ask accepts no more than 254 characters, whatever is typed.
      if (answer.size() > 254) std::abort();
      for (const std::string& part : console::SplitAnswers(answer)) (void)host::ValueOf(part);
      if (console::CursorRow(rig.con) < 1 || console::CursorRow(rig.con) > 25) std::abort();
    }
  });
}

void FuzzNumbers(std::string_view data) {
  const double v = host::ValueOf(data);
  if (std::isnan(v)) std::abort();
  // ParseNumber may reject the text, but a value it does give must equal the one from ValueOf
  // exactly.
  if (const auto p = host::ParseNumber(data)) {
    if (*p != v) std::abort();  // a whole number converts the same both ways
  }
  const float f = static_cast<float>(v);
  // The text read back may differ by a millionth of the value, about 0.001 for 1000; infinities
  // skip that comparison.
  const std::string text = host::FreeFormat(f);
  if (text.size() > 16 || text.back() != ' ') std::abort();
  // What the free format prints reads back as the same single-precision value.
  if (std::isfinite(f) && static_cast<float>(host::ValueOf(text)) != f &&
      std::fabs(static_cast<float>(host::ValueOf(text)) - f) > std::fabs(f) * 1e-6f)
    std::abort();
  (void)host::FieldFormat(v, "#####.##");
  (void)host::ToInt16(v);
}

void FuzzFileReader(std::string_view data) {
  // One directory serves all runs, and each run overwrites the same file.
  static host::ScratchDir dir;
  const auto path = dir.path() / "FUZZ.DAT";
  { std::ofstream(path, std::ios::binary).write(data.data(), static_cast<std::streamsize>(data.size())); }
  // The stream above is a temporary that closes at the end of its statement, so the bytes are
  // written out before the reader opens the file.
  host::LineReader reader;
  std::string err;
  if (!reader.Open(path, &err)) std::abort();
  std::string line;
  while (reader.Next(&line, &err)) {
    if (line.find_first_of("\r\n") != std::string::npos || line.size() > host::kMaxLineLength) std::abort();
    for (std::string_view field : host::SplitFields(line)) {
      if (field.empty()) std::abort();
      (void)host::ParseNumber(field);
    }
    if (host::Excerpt(line).size() > host::kExcerptLength + 3) std::abort();
  }
  // Input no longer than the line limit cannot hold an overlong line, so a read error is accepted
  // only for larger input.
  if (!err.empty() && data.size() <= host::kMaxLineLength) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  // The first byte chooses the target, so empty input has nothing to choose with. Byte 4 gives 4 %
  // 3 = 1, the number checks, with the remaining bytes as data.
  if (size == 0) return 0;
  const std::string_view data(reinterpret_cast<const char*>(bytes + 1), size - 1);
  switch (bytes[0] % 3) {
    case 0:
      FuzzLineInput(data.substr(0, 4096));
      break;
    case 1:
      FuzzNumbers(data.substr(0, 256));
      break;
    default:
      FuzzFileReader(data);
      break;
  }
  return 0;
}
