#pragma once
// One grouping run without the dialogue: the problem from a file named on
// the command line, the groups and the figures of their cells on standard
// output, and the report and the picture in files when asked for.

#include <filesystem>
#include <ostream>

#include "cellform/options.h"

namespace cellform {

/// Reads the problem (a file is found as the dialogue finds a typed name,
/// from `work_dir` or, for an absolute name, from the root), groups it as
/// the menu's run does, writes the report and the SVG picture asked for,
/// then prints on `out` the counts, the groups and the figures of the cells
/// as formed and as disjoint cells, one per line as "name: value", and with
/// `reorder` the picture after a blank line. The files are written all or
/// none, and only once standard output is (host/output_files.h). Returns
/// the exit status: 0; 1 after a message on `err` naming the file, with
/// nothing on `out` when it failed before standard output was written; 2
/// with the usage, before anything is written, when an output is the input
/// or another output.
int RunBatch(const Options& options, const std::filesystem::path& work_dir, std::ostream& out, std::ostream& err);

}  // namespace cellform
