#include "korvel/control/chart_setup.h"

#include "korvel/handling/item_attributes.h"
#include "korvel/relchart/closeness_codes.h"
#include "korvel/relchart/item_routings.h"

namespace korvel {

void SetUpRelChart(ProblemState& ps, console::Console& con) {
  // A yes to this problem's reuse question has loaded the saved input
  // already and set ReuseMark, so the mark alone decides the offer.
  if (ps.ReuseMark && AskRetrieveSaved(con)) return;
  AskItemCount(ps, con);
  EditItemAttributes(ps, con);
  EnterRoutings(ps, con);
  DeriveClosenessCodes(ps, con);
}

}  // namespace korvel
