#include "korvel/modify/automatic_improvement.h"

#include <string>

#include "korvel/improve/improve_layout.h"
#include "korvel/layout/layout_display.h"
#include "korvel/layout/layout_score.h"

namespace korvel {

void ImproveAutomatically(ProblemState& ps, console::Console& con, const ImprovementEffort& effort) {
  console::Print(con, "     The LAYOUT is being improved, please WAIT . . .");
  ScoreLayout(ps, ps);
  const int16 before = ps.LayoutScore;
  const Improvement result = ImproveLayout(ps, ps, effort);
  ps.LayoutScore = 0;  // scored again, not shown as a recalled layout's saved score
  // Only files of two problems recalled together leave a grid that does not
  // hold its block counts; a single department has nothing to improve.
  const std::string note = result.searched || ps.DeptCount < 2
                               ? "(before the improvement: " + std::to_string(before) + ")"
                               : "(not improved: the layout does not hold every department's block count)";
  ShowLayout(ps, con, {.with_score = true, .note_under_score = note});
}

}  // namespace korvel
