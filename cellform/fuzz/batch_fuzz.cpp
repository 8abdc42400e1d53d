// Feeds arbitrary bytes to a batch run as the problem's file, in either
// format: the run must end with its figures and files, or with status 1 and
// a message naming the file, and never print anything on a failure.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "cellform/batch.h"
#include "console/testing/rig.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  static const host::ScratchDir dir;
  {
    std::ofstream in(dir.path() / "in", std::ios::binary | std::ios::trunc);
    in.write(reinterpret_cast<const char*>(data + 1), static_cast<std::streamsize>(size - 1));
  }
  cellform::Options options;
  options.batch = true;
  options.input = "in";
  options.published_matrix = data[0] & 1;
  if (data[0] & 2) options.percentage = static_cast<float>(data[0] >> 2) / 8.0f;
  options.report = "r.out";
  options.reorder = true;
  options.svg = "p.svg";
  options.csv = "c.csv";
  std::filesystem::remove(dir.path() / "r.out");
  std::ostringstream out, err;
  const int status = cellform::RunBatch(options, dir.path(), out, err);
  if (status == 0) {
    if (out.str().find("\ngrouping efficacy: ") == std::string::npos) std::abort();
    if (!std::filesystem::exists(dir.path() / "r.out")) std::abort();
  } else if (status != 1 || !out.str().empty() || err.str().rfind("cellform: in: ", 0) != 0) {
    std::abort();
  }
  return 0;
}
