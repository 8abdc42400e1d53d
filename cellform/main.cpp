#include <iostream>

#include "cellform/options.h"
#include "cellform/program.h"
#include "console/terminal/terminal_guard.h"

int main(int argc, char** argv) {
  if (const auto status = cellform::AnswerCommandLine({argv + 1, argv + argc}, std::cout, std::cerr)) return *status;
  return console::RunInTerminal("cellform", cellform::RunProgram);
}
