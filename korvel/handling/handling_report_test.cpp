#include "korvel/handling/handling_report.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "console/testing/rig.h"
#include "console/testing/screen_rows.h"
#include "korvel/handling/handling_fixture.h"

namespace korvel {
namespace {

// The fixture's three routes handled one of each way: a conveyor on route 1
// (BOX and CRATE, 450 + 30 a day), a type-2 truck on route 2 (BOX, 450),
// nothing on route 3 (INGOT, 100); $45 + $22 + $12.5 of the truck's fixed
// cost make $79.5, shown to the even dollar.
ProblemState HandledPlant() {
  ProblemState ps = HandlingPlant();
  ps.Recommendation = {0, kConveyor, 2, kNoHandling};
  ps.RecommendedCost = {0, 45, 22, 0};
  ps.TotalHandlingCost = 79.5f;
  return ps;
}

TEST(HandlingSummaryCsv, EveryRouteWithItsDepartmentsFlowHandlingAndCostThenTheTotal) {
  const std::vector<std::string> names = {"", "RECEIVING", "saw, band", "the \"big\" press"};
  EXPECT_EQ(HandlingSummaryCsv(HandledPlant(), names),
            (std::vector<std::string>{
                "route,from,from_name,to,to_name,flow,system,truck_type,daily_cost",
                "1,1,RECEIVING,2,\"saw, band\",480,conveyor,,45",
                "2,1,RECEIVING,3,\"the \"\"big\"\" press\",450,truck,2,22",
                "3,2,\"saw, band\",3,\"the \"\"big\"\" press\",100,none,,0",
                "total,,,,,,,,80",
            }));
  // Departments without a name.
  EXPECT_EQ(HandlingSummaryCsv(HandledPlant(), {})[1], "1,1,,2,,480,conveyor,,45");
}

TEST(KeepHandlingSummary, WritesTheWholeSummaryOrSaysWhyItCouldNot) {
  {
    console::Rig rig("");
    ASSERT_TRUE(rig.Run([&] { KeepHandlingSummary(HandledPlant(), rig.con, "summary.csv"); }));
    EXPECT_EQ(rig.dir.Read("summary.csv"),
              "route,from,from_name,to,to_name,flow,system,truck_type,daily_cost\r\n"
              "1,1,,2,,480,conveyor,,45\r\n"
              "2,1,,3,,450,truck,2,22\r\n"
              "3,2,,3,,100,none,,0\r\n"
              "total,,,,,,,,80\r\n");
  }
  {
    // A folder stands where the file would go: the message, Enter, and on.
    console::Rig rig("\r");
    std::filesystem::create_directory(rig.dir.path() / "summary.csv");
    ASSERT_TRUE(rig.Run([&] { KeepHandlingSummary(HandledPlant(), rig.con, "summary.csv"); }));
    EXPECT_NE(console::ScreenText(rig.AtKey(0)).find("FILE ERROR: summary.csv: "), std::string::npos);
    EXPECT_TRUE(std::filesystem::is_directory(rig.dir.path() / "summary.csv"));
  }
  {
    // None named: nothing written, nothing shown.
    console::Rig rig("");
    ASSERT_TRUE(rig.Run([&] { KeepHandlingSummary(HandledPlant(), rig.con, ""); }));
    EXPECT_TRUE(std::filesystem::is_empty(rig.dir.path()));
    EXPECT_EQ(console::ScreenText(rig.Final()).find_first_not_of(" \n"), std::string::npos);
  }
}

}  // namespace
}  // namespace korvel
