#include "facloc/progress_line.h"

#include <gtest/gtest.h>

#include <sstream>

namespace facloc {
namespace {

TEST(ProgressText, ShowsTheSecondsTheBestCostAndTheGap) {
  EXPECT_EQ(ProgressText(12.34, 1250, 1000), "facloc4: 12.3 s, best 1250.00, gap 20.00 %");
  EXPECT_EQ(ProgressText(1.5, 0, 0), "facloc4: 1.5 s, best 0.00, gap 0.00 %");
}

// Nothing in the first second; then each line over the last, and at the
// end the line cleared, so that what follows starts on a clean line.
TEST(ProgressLine, WritesOverItselfAfterASecondAndClearsAtTheEnd) {
  std::ostringstream err;
  ProgressLine line{err};
  line.Update(0.5, 10, 5);
  line.Clear();
  EXPECT_EQ(err.str(), "");
  line.Update(1.0, 10, 5);
  line.Update(2.0, 8, 5);
  line.Clear();
  EXPECT_EQ(err.str(),
            "\r\x1b[Kfacloc4: 1.0 s, best 10.00, gap 50.00 %"
            "\r\x1b[Kfacloc4: 2.0 s, best 8.00, gap 37.50 %"
            "\r\x1b[K");
}

}  // namespace
}  // namespace facloc
