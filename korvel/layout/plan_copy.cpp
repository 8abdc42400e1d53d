/*
 * Saves the layout on the screen as a drawing and a table when F8 is pressed. Binding the key
 * takes the scored layout once, without names; each press hands a copy to the writer, which reads
 * the names, builds both texts and passes them to one numbered write.
 */
#include "korvel/layout/plan_copy.h"

#include <string>
#include <utility>
#include <vector>

#include "console/screen_copy.h"
#include "host/dos_files.h"
#include "korvel/layout/plan_drawing.h"
#include "korvel/store/department_names.h"

namespace korvel {

namespace {

constexpr char kPlanPrefix[] = "PLAN";

}  // namespace

void WritePlanCopy(console::Console& con, ScoredLayout layout) {
  std::string err;
  // Slot 0 is unused, so five entries mean four departments.
  const int n = static_cast<int>(layout.blocks.size()) - 1;
  // A names file that is damaged gets no plan rather than one without names.
  bool written = ReadDepartmentNames(con, n, &layout.names, &err);
  if (written) {
    const console::CopyFile files[] = {{".SVG", host::CrLfText(PlanDrawingSvg(layout))},
                                       {".CSV", host::CrLfText(PairTableCsv(layout))}};
    written = console::WriteNumberedCopy(con.work_dir, kPlanPrefix, files).has_value();
  }
  console::SoundCopyResult(con, written);
}

void BindPlanKey(const ProblemState& ps, console::Console& con) {
  con.f8_action = [layout = TakeScoredLayout(ps, {}, DialogueBlockSide(ps))](console::Console& c) {
    WritePlanCopy(c, layout);
  };
}

}  // namespace korvel
