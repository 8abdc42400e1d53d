#include <filesystem>
#include <iostream>
#include <variant>

#include "console/terminal/terminal_guard.h"
#include "host/signal_cleanup.h"
#include "korvel/control/batch_run.h"
#include "korvel/control/options.h"
#include "korvel/control/program.h"

int main(int argc, char** argv) {
  const auto options = korvel::ReadOptions({argv + 1, argv + argc}, std::cout, std::cerr);
  if (const int* status = std::get_if<int>(&options)) return *status;
  const korvel::Options& given = std::get<korvel::Options>(options);
  if (given.batch) {
    const host::SignalCleanup cleanup;  // a signal during the writes leaves no temporary file
    return korvel::RunBatch(given, std::filesystem::current_path(), std::cout, std::cerr);
  }
  return console::RunInTerminal("korvel3", [&](console::Console& con) { return korvel::RunProgram(con, given); });
}
