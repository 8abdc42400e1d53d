#include "korvel/modify/automatic_improvement.h"

#include <chrono>
#include <string>

#include "korvel/improve/improve_layout.h"
#include "korvel/layout/layout_display.h"
#include "korvel/layout/layout_score.h"

namespace korvel {

void ImproveAutomatically(ProblemState& ps, console::Console& con) {
  console::Print(con, "     The LAYOUT is being improved, please WAIT . . .");
  ScoreLayout(ps);
  const int16 before = ps.LayoutScore;
  ImproveLayout(ps, {.time = std::chrono::milliseconds(ps.ImproveMilliseconds)});
  ps.LayoutScore = 0;  // scored again, not shown as a recalled layout's saved score
  const std::string note = "(before the improvement: " + std::to_string(before) + ")";
  ShowLayout(ps, con, {.with_score = true, .note_under_score = note});
}

}  // namespace korvel
