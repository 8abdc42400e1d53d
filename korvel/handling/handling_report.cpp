/*
 * Turns the handling chosen for the routes into CSV lines and writes them to a named file.
 * KeepHandlingSummary fetches the department names, has HandlingSummaryCsv build the lines from
 * ProblemState and those names, and reports a file error on the console rather than returning it
 * to its caller. Neither function changes the problem state.
 */
#include "korvel/handling/handling_report.h"

#include "host/csv_field.h"
#include "host/dos_files.h"
#include "host/numbers.h"
#include "korvel/handling/routes.h"
#include "korvel/store/data_files.h"
#include "korvel/store/department_names.h"

namespace korvel {

namespace {

// Pieces a day over the route, both ways: the daily rates of the items
// that move along it, once for each move.
std::int64_t RouteFlow(const ProblemState& ps, const Route& route) {
  std::int64_t flow = 0;
  for (const int16 item : ps.RouteItems[route.i][route.j]) flow += ps.ItemAttr[item][4];
  return flow;
}

}  // namespace

std::vector<std::string> HandlingSummaryCsv(const ProblemState& ps, const std::vector<std::string>& names) {
  // A department past the end of names gets an empty name, which covers a list that was cleared
  // after a failed read.
  const auto name = [&](int d) { return d < static_cast<int>(names.size()) ? names[d] : std::string(); };
  std::vector<std::string> lines = {"route,from,from_name,to,to_name,flow,system,truck_type,daily_cost"};
  for (const Route& route : Routes(ps.DeptCount)) {
    const int handling = ps.Recommendation[route.r];
    const std::string system = handling == kConveyor ? "conveyor" : IsTruckType(handling) ? "truck" : "none";
    lines.push_back(host::CsvLine({std::to_string(route.r), std::to_string(route.i), name(route.i),
                                   std::to_string(route.j), name(route.j), std::to_string(RouteFlow(ps, route)), system,
                                   IsTruckType(handling) ? std::to_string(handling) : "",
                                   std::to_string(ps.RecommendedCost[route.r])}));
  }
  // Nine fields, like the header, with the total under daily_cost. FieldFormat rounds to whole
  // dollars, 79.5 to 80, and TrimBlanks takes off the padding of the fixed width.
  lines.push_back(host::CsvLine(
      {"total", "", "", "", "", "", "", "", console::TrimBlanks(host::FieldFormat(ps.TotalHandlingCost, "######"))}));
  return lines;
}

void KeepHandlingSummary(const ProblemState& ps, console::Console& con, const std::string& file) {
  if (file.empty()) return;
  std::string err;
  // A damaged names file costs the names, not the routes.
  std::vector<std::string> names;
  if (!ReadDepartmentNames(con, ps.DeptCount, &names, &err)) {
    ReportFileError(con, err);
    names.clear();
    err.clear();
  }
  if (!host::WriteLines(con.work_dir / file, HandlingSummaryCsv(ps, names), &err))
    ReportFileError(con, file + ": " + err);
}

}  // namespace korvel
