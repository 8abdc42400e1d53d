/*
 * Chooses between the interactive program and the batch run from the command line. When reading
 * the options yields a status instead, that status ends the process before either starts.
 */
#include <exception>
#include <filesystem>
#include <iostream>

#include "cellform/batch.h"
#include "cellform/options.h"
#include "cellform/program.h"
#include "console/terminal/terminal_guard.h"
#include "host/line_reader.h"
#include "host/signal_cleanup.h"

int main(int argc, char** argv) {
  const auto options = cellform::ReadOptions({argv + 1, argv + argc}, std::cout, std::cerr);
  if (const int* status = std::get_if<int>(&options)) return *status;
  const cellform::Options& given = std::get<cellform::Options>(options);
  if (!given.batch) return console::RunInTerminal("cellform", cellform::RunProgram);
  try {
    // Declared inside the try block and before RunBatch, so it lives through the whole batch run.
    const host::SignalCleanup cleanup;  // a signal during the writes leaves no temporary file
    return cellform::RunBatch(given, std::filesystem::current_path(), std::cout, std::cerr);
  } catch (const std::exception& e) {
    std::cerr << "cellform: " << host::Printable(e.what()) << '\n';
    return 1;
  }
}
