#pragma once
// The layout program's one workspace, in sections by who writes them.
// Departments, items and pairs count from 1; index 0 exists and stays
// unused. Each table's upper bound is given by its declaration (Table<T, 22>
// holds indices 0..22).

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace korvel {

template <typename T, int Last>
using Table = std::array<T, Last + 1>;
template <typename T, int LastRow, int LastCol>
using Table2 = std::array<std::array<T, LastCol + 1>, LastRow + 1>;

using int16 = std::int16_t;
using real32 = float;

inline constexpr int kMaxDepts = 20;
inline constexpr int kMaxItems = 20;
inline constexpr int kMaxPairs = 190;
inline constexpr int kMaxBlocks = 608;

/// What the dialogues take, and the loaders of saved input with them.
inline constexpr int kMaxAttribute = 9998;       ///< an item's length, width, weight or daily rate, from 1
inline constexpr int kMaxRouting = 24;           ///< departments in one routing
inline constexpr int kMostCodeValue = 20;        ///< a code value is from -20 to 20
inline constexpr char kChartCodes[] = "AEIOUX";  ///< the closeness codes, in the order of CodeValues
inline constexpr int kMaxBlockSide = 180;        ///< feet, the side of a block (an even number)
/// The frame the construction lays a layout in; no layout is larger.
inline constexpr int kStandardRows = 16;
inline constexpr int kStandardCols = 38;

/// Handling codes of the user's requests and of the recommendation, which
/// also holds the truck type 1..kTruckTypes of a route served by trucks.
inline constexpr int16 kConveyor = 8;
inline constexpr int16 kTruckRequested = 4;
inline constexpr int16 kNoRequest = 0;
inline constexpr int16 kNoHandling = -1;
inline constexpr int kTruckTypes = 4;
inline constexpr int kLargestTruck = kTruckTypes;

/// Whether a recommendation is a truck type.
inline bool IsTruckType(int handling) { return handling >= 1 && handling <= kTruckTypes; }

/// The counters of the handling-cost iteration, which live for the whole
/// run. Written by handling; the driver clears the converged mark, and the
/// first nodal diagram shown starts the pass count.
struct IterationMarks {
  bool IterationMode = false;       ///< the handling-cost iteration is re-running the driver
  bool ShowIterations = true;       ///< the re-runs are shown (off: silent)
  bool IterationConverged = false;  ///< the iteration has ended
  int16 PassNumber = 0;             ///< pass counter of the iteration; never reset
  int16 ChartsMade = 0;             ///< handling-cost charts made in the run; never reset
  real32 FirstTotal = 0;            ///< total handling cost of the run's first pass
};

/// What else lives for the whole run: the answers and marks that decide
/// what a new problem reads back, the dialogues' marks, and the handling
/// tables that only a later handling run overwrites. Written by the
/// dialogues of control, distance, store, modify and handling.
struct RunMarks {
  bool ReuseMark = false;                              ///< the reuse question was answered yes once in this run
  std::string ReuseInput;                              ///< answer to the reuse question of the current problem
  std::string SaveInput;                               ///< answer to the save question of the current problem
  int16 DistanceBlockSide = 0;                         ///< feet per block of the computed distances, kept for the run
  Table2<std::string, 22, 22> MhAssignment{};          ///< "T", "C" or empty per pair
  Table<int16, kMaxPairs> RequestedHandling{};         ///< per route: kConveyor, kTruckRequested or kNoRequest
  Table<std::int32_t, kMaxPairs> ConveyorDailyCost{};  ///< per route, dollars a day; 32000 = not feasible
  Table<int16, kMaxPairs> RouteTruckShortfall{};       ///< per route: largest truck type too small
  int16 NextLayoutNumber = 0;                          ///< number (0..9) the next saved layout gets
  int16 LayoutsSaved = 0;                              ///< layouts saved in the run, at most 10
  bool DimensionsVisited = false;                      ///< the dimension dialogue has ended once in the run
};

/// The problem as the user gives it or a loader reads it back: departments,
/// areas and blocks, items and their attributes. Written by the dialogues
/// of control, relchart and handling and by the store's loaders.
struct ProblemInput {
  int16 DeptCount = 0;
  int16 ItemCount = 0;
  real32 BlockSide = 0;
  int16 TotalBlocks = 0;
  bool BlocksTyped = false;
  Table<int16, 21> DeptArea{};
  Table<int16, 22> BlockCount{};
  Table<std::string, 22> ItemName{};
  Table2<int16, 22, 4> ItemAttr{};  ///< 1 length, 2 width, 3 weight, 4 daily rate
};

/// The pairs in order of flow, from which the chart's codes are banded.
/// Written by relchart; a re-run of the iteration clears it.
struct FlowRanking {
  Table<std::int32_t, kMaxPairs> PairFlow{};
  Table<int16, kMaxPairs> PairOrder{};
};

/// The relationship chart and what it is made from: the routings folded
/// onto pairs, the flows, the bands and the code values. Written by
/// relchart, by the store's loaders and by the handling iteration when it
/// adopts the handling-cost chart.
struct RelationshipChart : FlowRanking {
  std::array<int16, 6> CodeValues{};  ///< A, E, I, O, U, X
  Table2<std::string, 22, 22> RelCode{};
  Table2<int16, 22, 22> RelValue{};
  Table2<std::int32_t, 20, 20> FlowMatrix{};  ///< 32 bits, so large daily rates never wrap
  Table2<int16, 22, 22> RouteCount{};
  Table2<std::vector<int16>, 22, 22> RouteItems{};
  Table<int16, kMaxPairs> ItemRate{};
  std::array<real32, 5> CodePercent{};      ///< share of the flow range for A, E, I, O, U
  std::array<std::int32_t, 5> BandWidth{};  ///< that share of the range, rounded
  std::array<std::int32_t, 5> BandFloor{};  ///< a flow above it earns the code
};

/// Work tables and marks of the nodal placement.
struct PlacementWork {
  Table<int16, 22> SelectValue{};  ///< centre selection value, -999 once used
  Table<int16, 22> CentreLog{};    ///< departments that served as centres
  int16 CentreCount = 0;
  Table<int16, 22> Candidates{};
  int16 CandidateCount = 0;
  bool AnyFound = false;
  bool SelectFromPlaced = false;
  bool FirstPlaced = false;
  bool FixPending = false;
  int16 CurrentCentre = 0;
  int16 PickCount = 0;
};

/// Work tables and marks of the block construction.
struct ConstructionWork {
  Table<int16, 55> LayOrder{};
  int16 OrderCount = 0;
  int16 ExpandIndex = 0;
  int16 LaidCount = 0;
  Table<int16, 21> FirstBlockRow{};
  Table<int16, 21> FirstBlockCol{};
  Table<int16, 21> NeighbourSide{};  ///< 1 above, 2 left, 3 right, 4 below
  Table<int16, 101> Neighbours{};
  Table<int16, 650> SweepRow{};
  Table<int16, 650> SweepCol{};
  int16 RetryCount = 0;
  bool RetryPending = false;
  bool FixedStart = false;
  bool NewFrame = false;
};

/// What each pass of the layout lays anew, and a re-run of the iteration
/// clears: the placement's totals and order, the nodal diagram, the block
/// grid, their copies, and the work of the placement and the construction.
struct LayoutTables : PlacementWork, ConstructionWork {
  Table<int16, 21> ClosenessTotal{};
  Table<int16, 22> PlacementOrder{};
  int16 PlacedCount = 0;
  Table2<int16, 12, 12> NodalDiagram{};
  Table2<int16, 12, 12> NodalCopy{};
  Table2<int16, 22, 50> LayoutGrid{};
  Table2<int16, 22, 50> LayoutGridCopy{};
};

/// The layout: its tables, the nodal diagram's size, the grid in use and
/// the score. Written by layout, by modify's dialogues, by control (the
/// closeness totals), by the store when it reads a problem or recalls a
/// layout, by the automatic improvement (the grid), and by handling, which
/// starts the score history afresh with the iteration.
struct PlantLayout : LayoutTables {
  int16 NodalSize = 0;
  std::array<int16, 2> NodalCentre{};  ///< row, column
  int16 GridRows = 0;
  int16 GridCols = 0;
  Table2<int16, 22, 22> BlockGap{};
  int16 LayoutScore = 0;
  int16 LastScore = 0;
  Table<int16, 100> ScoreHistory{};
};

/// The distances between the departments. Written by distance; a re-run
/// of the iteration clears them.
struct PairDistances {
  Table2<int16, 22, 22> DistanceMatrix{};
  Table2<int16, 22, 22> PairMeasured{};  ///< 1 once the pair's distance was measured, both orders
};

/// Material handling: equipment costs, conveyor limits and truck figures.
/// What the user answers holds for the problem's handling run and its
/// iteration re-runs; a new problem starts from the defaults. Costs are
/// held in 32 bits, so large figures never wrap. Written by handling.
struct HandlingFigures {
  int16 ConveyorLife = 5;              ///< economical life of a conveyor, years
  std::int32_t ConveyorSalvage = 0;    ///< dollars
  real32 ConveyorInterest = 0.12f;     ///< fraction per year
  real32 ConveyorHourlyCost = 2;       ///< operating cost, dollars an hour
  bool ConveyorCostsPending = false;   ///< the conveyor figures are still to be asked in this analysis
  int16 MaxBeltWidth = 0;              ///< inches
  int16 MaxFootWeight = 0;             ///< pounds per foot of conveyor
  int16 MaxSpanWeight = 0;             ///< pounds per 100 feet of conveyor
  std::int32_t ConveyorMinutes = 408;  ///< operating minutes a day
  std::int32_t TruckMinutes = 336;     ///< available minutes a day
  real32 TruckLoadTime = 3;            ///< loading and unloading minutes per trip
  int16 TruckSpeed = 440;              ///< feet per minute
  Table<std::int32_t, kTruckTypes> TruckDailyOperating{};  ///< by truck type, dollars a day
  Table<real32, kTruckTypes> TruckDailyFixed{};            ///< by truck type, dollars a day
};

/// Material handling: the truck shares of the routes, the fleet, the
/// recommendation and the handling-cost iteration. Every handling run makes
/// them anew; the iteration's budget, shares and histories hold across its
/// re-runs. Written by handling.
struct HandlingResults {
  Table2<real32, kTruckTypes, kMaxPairs> TruckUtil{};             ///< by type and route: share of one truck's day
  Table2<std::int32_t, kTruckTypes, kMaxPairs> TruckRouteCost{};  ///< by type and route: running cost, dollars a day
  Table<int16, kMaxPairs> RouteTruckType{};                       ///< per route: the truck type that serves it
  Table<int16, kMaxPairs> Recommendation{};                       ///< per route: -1 none, 1..4 truck type, 8 conveyor
  Table<std::int32_t, kMaxPairs> RecommendedCost{};               ///< per route: dollars a day of the recommendation
  real32 TotalHandlingCost = 0;                                   ///< dollars a day of the whole recommendation
  Table2<std::string, 22, 22> HandlingRelCode{};                  ///< the chart from the handling costs
  std::array<real32, 5> HandlingPct{};                            ///< share of the cost range for A, E, I, O, U
  int16 IterationsAsked = 0;                                      ///< the user's iteration budget, plus 1
  int16 IterationsLeft = 0;                                       ///< of that budget
  Table<std::int32_t, 100> CostHistory{};                         ///< total handling cost by pass number
  Table<Table2<int16, 10, 10>, 100> NodalHistory{};               ///< the nodal diagram by pass number
};

/// Marks of the problem driver: a recall to load, departments fixed by
/// hand, the nodal size to save. Written by the dialogues of control,
/// modify and layout.
struct DriverMarks {
  bool RecallPending = false;
  bool FixedDepts = false;
  bool SaveNodalSize = false;  ///< the next nodal-size computation is saved
};

/// The workspace, in sections by who writes them. A routine that talks to
/// the user takes it whole; an algorithm reads it as const and writes only
/// the sections it is given.
struct ProblemState : IterationMarks,
                      RunMarks,
                      ProblemInput,
                      RelationshipChart,
                      PlantLayout,
                      PairDistances,
                      HandlingFigures,
                      HandlingResults,
                      DriverMarks {};

/// Clears the workspace for a new problem or a recall: every section but
/// the run's. The run's marks, answers, iteration counters and handling
/// tables survive.
inline void ClearProblem(ProblemState& ps) {
  const IterationMarks iteration = ps;
  const RunMarks marks = ps;
  ps = ProblemState{};
  static_cast<IterationMarks&>(ps) = iteration;
  static_cast<RunMarks&>(ps) = marks;
}

/// Clears what a re-run of the handling-cost iteration rebuilds: the layout
/// tables, distances, pair order, and the two answers. Chart, code values
/// and blocks stay.
inline void ClearForIteration(ProblemState& ps) {
  static_cast<LayoutTables&>(ps) = LayoutTables{};
  static_cast<PairDistances&>(ps) = PairDistances{};
  static_cast<FlowRanking&>(ps) = FlowRanking{};
  ps.ReuseInput.clear();
  ps.SaveInput.clear();
}

/// Sets what every handling run writes route by route back to 0 (the truck
/// shares, conveyor costs and truck shortfalls), so that a route the run
/// skips shows nothing of an earlier run or problem.
inline void ClearHandlingResults(ProblemState& ps) {
  ps.TruckUtil = {};
  ps.ConveyorDailyCost = {};
  ps.RouteTruckShortfall = {};
}

/// The silent state: the iteration re-runs without showing anything.
inline bool IsSilent(const ProblemState& ps) { return ps.IterationMode && !ps.ShowIterations; }

}  // namespace korvel
