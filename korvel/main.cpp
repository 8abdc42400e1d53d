/*
 * Reads the command line and then takes one of two paths: a batch run on the standard streams, or
 * the interactive program inside a terminal session. A plain status from the option reading ends
 * the process before either starts.
 */
#include <filesystem>
#include <iostream>
#include <string>
#include <variant>

#include "console/terminal/terminal_guard.h"
#include "host/signal_cleanup.h"
#include "korvel/control/batch_run.h"
#include "korvel/control/options.h"
#include "korvel/control/program.h"
#include "korvel/control/saved_file_refusal.h"

int main(int argc, char** argv) {
  const auto options = korvel::ReadOptions({argv + 1, argv + argc}, std::cout, std::cerr);
  if (const int* status = std::get_if<int>(&options)) return *status;
  const korvel::Options& given = std::get<korvel::Options>(options);
  const std::filesystem::path work_dir = std::filesystem::current_path();
  if (given.batch) {
    const host::SignalCleanup cleanup;  // a signal during the writes leaves no temporary file
    return korvel::RunBatch(given, work_dir, std::cout, std::cerr);
  }
  // Checked before the terminal is taken over, so the refusal goes to the ordinary error stream.
  if (const std::string clash = korvel::SavedFileRefusal(given, work_dir); !clash.empty())
    return korvel::RefuseCommandLine(clash, std::cerr);
  return console::RunInTerminal("korvel3", [&](console::Console& con) { return korvel::RunProgram(con, given); });
}
