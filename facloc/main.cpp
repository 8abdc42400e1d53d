/*
 * Reads the options, runs the program in the current directory and returns its status, or 1 after
 * an exception.
 */
#include <unistd.h>

#include <exception>
#include <filesystem>
#include <iostream>
#include <thread>

#include "facloc/options.h"
#include "facloc/program.h"
#include "host/line_reader.h"

int main(int argc, char** argv) {
  // May be 0 where the number cannot be determined.
  const int cores = static_cast<int>(std::thread::hardware_concurrency());
  auto options = facloc::ReadOptions({argv + 1, argv + argc}, cores, std::cout, std::cerr);
  // An int here in place of options ends the program at once.
  if (const int* status = std::get_if<int>(&options)) return *status;
  std::get<facloc::Options>(options).progress = isatty(STDERR_FILENO) == 1;
  try {
    return facloc::RunProgram(std::filesystem::current_path(), std::get<facloc::Options>(options), std::cout,
                              std::cerr);
  } catch (const std::exception& e) {
    std::cerr << "facloc4: " << host::Printable(e.what()) << '\n';
    return 1;
  }
}
