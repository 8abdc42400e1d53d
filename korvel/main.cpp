#include <iostream>

#include "console/terminal/terminal_guard.h"
#include "korvel/control/options.h"
#include "korvel/control/program.h"

int main(int argc, char** argv) {
  if (const auto status = korvel::AnswerCommandLine({argv + 1, argv + argc}, std::cout, std::cerr)) return *status;
  return console::RunInTerminal("korvel3", korvel::RunProgram);
}
