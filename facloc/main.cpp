#include <filesystem>
#include <iostream>

#include "facloc/program.h"

int main() { return facloc::RunProgram(std::filesystem::current_path(), std::cout, std::cerr); }
