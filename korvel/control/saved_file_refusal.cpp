#include "korvel/control/saved_file_refusal.h"

#include <system_error>
#include <vector>

#include "host/dos_files.h"
#include "host/output_files.h"

namespace korvel {

namespace fs = std::filesystem;

fs::path OutputPath(const fs::path& work_dir, const std::string& name) {
  return host::HostPath(fs::path(name).is_absolute() ? work_dir.root_path() : work_dir, name);
}

std::string SavedFileRefusal(const Options& options, const fs::path& work_dir) {
  std::vector<host::NamedFile> inputs, outputs;
  std::error_code ec;
  const fs::path data = host::HostPath(work_dir, "A:\\DATA");
  for (fs::directory_iterator it(data, ec), end; !ec && it != end; it.increment(ec))
    inputs.push_back({"--batch", it->path()});
  if (!options.svg_file.empty()) outputs.push_back({"--svg", OutputPath(work_dir, options.svg_file)});
  if (!options.csv_file.empty()) outputs.push_back({"--csv", OutputPath(work_dir, options.csv_file)});
  // The dialogue writes the report where the name leads from the working
  // directory; a batch run never writes it.
  if (!options.batch && !options.handling_report.empty())
    outputs.push_back({"--handling-report", work_dir / options.handling_report});
  const std::string clash = host::SameFileRefusal(inputs, outputs);
  // Without --batch the report is the only output, so a clash is with DATA.
  return clash.empty() || options.batch ? clash : "option '--handling-report' names a saved file in DATA";
}

}  // namespace korvel
