#include "korvel/layout/nodal_placement.h"

#include <cstdlib>
#include <string>

#include "host/numbers.h"
#include "korvel/store/data_files.h"
#include "korvel/store/input_files.h"

namespace korvel {

namespace {

bool IsPlaced(const ProblemState& ps, int d, int count) {
  for (int k = 1; k <= count; ++k)
    if (ps.PlacementOrder[k] == d) return true;
  return false;
}

void AppendPlaced(ProblemState& ps, int d) {
  ++ps.PlacedCount;
  ps.PlacementOrder[ps.PlacedCount] = static_cast<int16>(d);
}

// The cost of a free node: every placed department pulls by its closeness
// value times the number of nodes in between.
int16 NodeCost(const ProblemState& ps, int c, int r, int q) {
  const int s = ps.NodalSize;
  int16 cost = 0;
  for (int r2 = 1; r2 <= s; ++r2)
    for (int q2 = 1; q2 <= s; ++q2) {
      const int other = ps.NodalDiagram[r2][q2];
      if (other == 0) continue;
      const int between = std::abs(r - r2) + std::abs(q - q2) - 1;
      cost = host::Wrap16(cost + between * ps.RelValue[c][other]);
    }
  return cost;
}

void PlaceOnBestNode(ProblemState& ps, int c) {
  const int s = ps.NodalSize;
  int best = 9999, best_r = 0, best_q = 0;
  for (int r = 1; r <= s; ++r)
    for (int q = 1; q <= s; ++q) {
      if (ps.NodalDiagram[r][q] != 0) continue;
      const int cost = NodeCost(ps, c, r, q);
      if (cost <= best) best = cost, best_r = r, best_q = q;  // among equals the last scanned wins
    }
  if (best_r == 0) return;  // no free node
  ps.NodalDiagram[best_r][best_q] = static_cast<int16>(c);
  AppendPlaced(ps, c);
}

void PlaceAroundCentre(ProblemState& ps, int v) {
  FindRelated(ps, v, ps.CurrentCentre);
  PlaceCandidates(ps, ps.CandidateCount);
}

// Every placed department serves as a centre in turn, the strongest first,
// each at most once in the problem.
void Expand(ProblemState& ps, int v) {
  int start = 2;
  if (ps.FixPending) {
    start = 1;
    ps.CentreCount = 0;
    ps.FixPending = false;
  }
  const int placed_now = ps.PlacedCount;
  for (int round = start; round <= placed_now; ++round) {
    for (int k = start; k <= ps.PlacedCount; ++k)
      ps.SelectValue[ps.PlacementOrder[k]] = ps.ClosenessTotal[ps.PlacementOrder[k]];
    ps.PickCount = ps.PlacedCount;
    if (ps.CentreCount > 22) ps.CentreCount = 20;
    ps.CentreLog[ps.CentreCount] = ps.CurrentCentre;
    for (int k = 1; k <= ps.CentreCount; ++k) ps.SelectValue[ps.CentreLog[k]] = -999;
    PickCentre(ps, ps.PickCount);
    PlaceAroundCentre(ps, v);
  }
}

// A department still missing goes into the last candidate slot of its own
// search, the first candidate moves behind the list, and the first two
// slots are placed: with three or more candidates that leaves it out.
void PlaceMissing(ProblemState& ps, int v) {
  const int n = ps.DeptCount;
  if (n <= ps.PlacedCount) return;
  for (int e = 1; e <= n; ++e) {
    if (IsPlaced(ps, e, ps.PlacedCount)) continue;
    ps.CurrentCentre = static_cast<int16>(e);
    FindRelated(ps, v, e);
    if (!ps.AnyFound) continue;
    const int found = ps.CandidateCount;
    ps.Candidates[found + 1] = ps.Candidates[1];
    ps.Candidates[found] = static_cast<int16>(e);
    PlaceCandidates(ps, 2);
  }
}

void RunPass(ProblemState& ps, int v) {
  const int n = ps.DeptCount;
  if (!ps.FixPending)
    for (int k = 1; k <= 20; ++k) ps.Candidates[k] = 0;
  for (int d = 1; d <= n; ++d) ps.SelectValue[d] = ps.ClosenessTotal[d];
  PickCentre(ps, ps.PickCount);
  bool around_centre = true;
  if (!IsPlaced(ps, ps.CurrentCentre, n) && !ps.FirstPlaced) {
    if (ps.FixPending) {
      around_centre = false;  // the user's departments come first
    } else if (int16& centre = ps.NodalDiagram[ps.NodalCentre[0]][ps.NodalCentre[1]]; centre == 0) {
      centre = ps.CurrentCentre;
      AppendPlaced(ps, ps.CurrentCentre);
    } else {
      PlaceOnBestNode(ps, ps.CurrentCentre);  // a fixed department holds the centre
    }
    ps.FirstPlaced = true;
  }
  if (around_centre) PlaceAroundCentre(ps, v);
  Expand(ps, v);
  PlaceMissing(ps, v);
}

}  // namespace

void ComputeNodalSize(ProblemState& ps) {
  int s = 1;
  while (s * s < ps.DeptCount) ++s;
  ps.NodalSize = static_cast<int16>(s);
  const int16 centre = s == 1 ? 1 : s < 4 ? 2 : 3;
  ps.NodalCentre = {centre, centre};
}

void SizeNodalDiagram(ProblemState& ps, console::Console& con) {
  ComputeNodalSize(ps);
  if (!ps.SaveNodalSize) return;
  ps.SaveNodalSize = false;
  std::string err;
  if (!WriteNumberFile(con, kNodalSizeFile, {static_cast<double>(ps.NodalSize)}, &err)) ReportFileError(con, err);
}

void PickCentre(ProblemState& ps, int n) {
  int best = -9999;
  for (int k = 1; k <= n; ++k) {
    const int d = ps.SelectFromPlaced ? ps.PlacementOrder[k] : k;
    if (ps.SelectValue[d] > best) {
      best = ps.SelectValue[d];
      ps.CurrentCentre = static_cast<int16>(d);
    }
  }
  ++ps.CentreCount;
}

void FindRelated(ProblemState& ps, int v, int d) {
  ps.CandidateCount = 0;
  ps.AnyFound = false;
  const auto append = [&](int e) {
    ++ps.CandidateCount;
    ps.Candidates[ps.CandidateCount] = static_cast<int16>(e);
    ps.AnyFound = true;
  };
  for (int j = d + 1; j <= ps.DeptCount; ++j)
    if (ps.RelValue[d][j] == v) append(j);
  for (int i = 1; i < d; ++i)
    if (ps.RelValue[i][d] == v) append(i);
}

void PlaceCandidates(ProblemState& ps, int m) {
  for (int k = 1; k <= m; ++k) {
    const int c = ps.Candidates[k];
    if (c > 0 && !IsPlaced(ps, c, ps.PlacedCount)) PlaceOnBestNode(ps, c);
    ps.SelectFromPlaced = true;
  }
}

void PlaceDepartments(ProblemState& ps) {
  ps.PickCount = ps.DeptCount;
  const std::array<int16, 6>& v = ps.CodeValues;
  for (int value : {v[0], v[1], v[2], v[3], v[4], v[5], v[5]}) RunPass(ps, value);
  // Around fixed departments the passes can leave one out; it still needs
  // its node.
  for (int d = 1; d <= ps.DeptCount; ++d)
    if (!IsPlaced(ps, d, ps.PlacedCount)) PlaceOnBestNode(ps, d);
}

}  // namespace korvel
