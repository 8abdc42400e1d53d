#include <exception>
#include <filesystem>
#include <iostream>

#include "facloc/program.h"

int main() {
  try {
    return facloc::RunProgram(std::filesystem::current_path(), std::cout, std::cerr);
  } catch (const std::exception& e) {
    std::cerr << "facloc4: " << e.what() << '\n';
    return 1;
  }
}
