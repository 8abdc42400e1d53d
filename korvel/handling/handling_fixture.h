#pragma once
// Test fixture: a hand-checked plant of three departments for the handling
// analyses.
//
// Items: BOX 12 x 10 in, 10 lb, 450 a day; CRATE 40 x 30 in, 5 lb, 30 a day;
// INGOT 12 x 10 in, 50 lb, 100 a day. Routes: 1 = (1, 2), 300 ft, BOX then
// CRATE; 2 = (1, 3), 120 ft, BOX; 3 = (2, 3), 880 ft, INGOT.
//
// Conveyors with the default figures: route 1 is 40 in wide (CRATE), belt,
// 5 + 12 minutes, $88 a foot, $45 a day; route 2 is 12 in, belt, 2 + 11
// minutes, $48 a foot, $22 a day; route 3 is 12 in, chain (INGOT puts 67
// pieces, 3350 lb, on the weighed 100 ft), 15 + 2 minutes, $66 a foot, $80 a
// day. INGOT weighs 50 lb a foot of conveyor.
//
// Trucks with the default figures: trips of 5 minutes (68 a day) on routes 1
// and 2, of 9 minutes (38 a day) on route 3. A load of BOX or INGOT is 18,
// 45, 64 and 140 pieces on types 1 to 4; CRATE takes type 1's pallet grown
// to 48 x 40 in and loads 2 pieces there. INGOT is too heavy for types 2
// and 3 (2250 and 3200 lb).

#include "korvel/state/problem_state.h"

namespace korvel {

inline ProblemState HandlingPlant() {
  ProblemState ps;
  ps.DeptCount = 3;
  ps.ItemCount = 3;
  ps.ItemName = {"", "BOX", "CRATE", "INGOT"};
  ps.ItemAttr[1] = {0, 12, 10, 10, 450};
  ps.ItemAttr[2] = {0, 40, 30, 5, 30};
  ps.ItemAttr[3] = {0, 12, 10, 50, 100};
  ps.RouteCount[1][2] = 2;
  ps.RouteCount[1][3] = 1;
  ps.RouteCount[2][3] = 1;
  ps.RouteItems[1][2] = {1, 2};
  ps.RouteItems[1][3] = {1};
  ps.RouteItems[2][3] = {3};
  ps.DistanceMatrix[1][2] = ps.DistanceMatrix[2][1] = 300;
  ps.DistanceMatrix[1][3] = ps.DistanceMatrix[3][1] = 120;
  ps.DistanceMatrix[2][3] = ps.DistanceMatrix[3][2] = 880;
  return ps;
}

/// The plant as an iteration re-run of the handling sees it.
inline ProblemState HandlingPlantReRun() {
  ProblemState ps = HandlingPlant();
  ps.IterationMode = true;
  return ps;
}

}  // namespace korvel
