/*
 * Gives a test a uniquely named directory to write and read files in, and deletes the whole tree
 * in the destructor.
 */
#include "host/testing/scratch_dir.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace host {

ScratchDir::ScratchDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "fp_test_XXXXXX").string();
  // mkdtemp replaces the X's in place, so `pattern` then holds the real name.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a scratch directory");
  path_ = pattern;
}

ScratchDir::~ScratchDir() {
  // Taking the error code keeps a failed removal from throwing out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

void ScratchDir::Write(std::string_view name, const std::vector<std::string>& lines) const {
  std::ofstream out(path_ / std::string(name), std::ios::binary);
  for (const std::string& line : lines) out << line << "\r\n";
}

std::string ScratchDir::Read(std::string_view name) const {
  std::ifstream in(path_ / std::string(name), std::ios::binary);
  std::ostringstream body;
  body << in.rdbuf();
  return body.str();
}

}  // namespace host
