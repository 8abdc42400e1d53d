#include "korvel/layout/nodal_placement.h"

#include <cstdlib>
#include <string>

#include "host/numbers.h"
#include "korvel/store/data_files.h"
#include "korvel/store/input_files.h"

namespace korvel {

namespace {

bool IsPlaced(const PlantLayout& layout, int d, int count) {
  for (int k = 1; k <= count; ++k)
    if (layout.PlacementOrder[k] == d) return true;
  return false;
}

void AppendPlaced(PlantLayout& out, int d) {
  ++out.PlacedCount;
  out.PlacementOrder[out.PlacedCount] = static_cast<int16>(d);
}

// The cost of a free node: every placed department pulls by its closeness
// value times the number of nodes in between.
int16 NodeCost(const ProblemState& ps, const PlantLayout& layout, int c, int r, int q) {
  const int s = layout.NodalSize;
  int16 cost = 0;
  for (int r2 = 1; r2 <= s; ++r2)
    for (int q2 = 1; q2 <= s; ++q2) {
      const int other = layout.NodalDiagram[r2][q2];
      if (other == 0) continue;
      const int between = std::abs(r - r2) + std::abs(q - q2) - 1;
      cost = host::Wrap16(cost + between * ps.RelValue[c][other]);
    }
  return cost;
}

void PlaceOnBestNode(const ProblemState& ps, PlantLayout& out, int c) {
  const int s = out.NodalSize;
  int best = 9999, best_r = 0, best_q = 0;
  for (int r = 1; r <= s; ++r)
    for (int q = 1; q <= s; ++q) {
      if (out.NodalDiagram[r][q] != 0) continue;
      const int cost = NodeCost(ps, out, c, r, q);
      if (cost <= best) best = cost, best_r = r, best_q = q;  // among equals the last scanned wins
    }
  if (best_r == 0) return;  // no free node
  out.NodalDiagram[best_r][best_q] = static_cast<int16>(c);
  AppendPlaced(out, c);
}

void PlaceAroundCentre(const ProblemState& ps, PlantLayout& out, int v) {
  FindRelated(ps, out, v, out.CurrentCentre);
  PlaceCandidates(ps, out, out.CandidateCount);
}

// Every placed department serves as a centre in turn, the strongest first,
// each at most once in the problem.
void Expand(const ProblemState& ps, PlantLayout& out, int v) {
  int start = 2;
  if (out.FixPending) {
    start = 1;
    out.CentreCount = 0;
    out.FixPending = false;
  }
  const int placed_now = out.PlacedCount;
  for (int round = start; round <= placed_now; ++round) {
    for (int k = start; k <= out.PlacedCount; ++k)
      out.SelectValue[out.PlacementOrder[k]] = out.ClosenessTotal[out.PlacementOrder[k]];
    out.PickCount = out.PlacedCount;
    if (out.CentreCount > 22) out.CentreCount = 20;
    out.CentreLog[out.CentreCount] = out.CurrentCentre;
    for (int k = 1; k <= out.CentreCount; ++k) out.SelectValue[out.CentreLog[k]] = -999;
    PickCentre(out, out.PickCount);
    PlaceAroundCentre(ps, out, v);
  }
}

// A department still missing goes into the last candidate slot of its own
// search, the first candidate moves behind the list, and the first two
// slots are placed: with three or more candidates that leaves it out.
void PlaceMissing(const ProblemState& ps, PlantLayout& out, int v) {
  const int n = ps.DeptCount;
  if (n <= out.PlacedCount) return;
  for (int e = 1; e <= n; ++e) {
    if (IsPlaced(out, e, out.PlacedCount)) continue;
    out.CurrentCentre = static_cast<int16>(e);
    FindRelated(ps, out, v, e);
    if (!out.AnyFound) continue;
    const int found = out.CandidateCount;
    out.Candidates[found + 1] = out.Candidates[1];
    out.Candidates[found] = static_cast<int16>(e);
    PlaceCandidates(ps, out, 2);
  }
}

void RunPass(const ProblemState& ps, PlantLayout& out, int v) {
  const int n = ps.DeptCount;
  if (!out.FixPending)
    for (int k = 1; k <= 20; ++k) out.Candidates[k] = 0;
  for (int d = 1; d <= n; ++d) out.SelectValue[d] = out.ClosenessTotal[d];
  PickCentre(out, out.PickCount);
  bool around_centre = true;
  if (!IsPlaced(out, out.CurrentCentre, n) && !out.FirstPlaced) {
    if (out.FixPending) {
      around_centre = false;  // the user's departments come first
    } else if (int16& centre = out.NodalDiagram[out.NodalCentre[0]][out.NodalCentre[1]]; centre == 0) {
      centre = out.CurrentCentre;
      AppendPlaced(out, out.CurrentCentre);
    } else {
      PlaceOnBestNode(ps, out, out.CurrentCentre);  // a fixed department holds the centre
    }
    out.FirstPlaced = true;
  }
  if (around_centre) PlaceAroundCentre(ps, out, v);
  Expand(ps, out, v);
  PlaceMissing(ps, out, v);
}

}  // namespace

void ComputeNodalSize(const ProblemState& ps, PlantLayout& out) {
  int s = 1;
  while (s * s < ps.DeptCount) ++s;
  out.NodalSize = static_cast<int16>(s);
  const int16 centre = s == 1 ? 1 : s < 4 ? 2 : 3;
  out.NodalCentre = {centre, centre};
}

void SizeNodalDiagram(ProblemState& ps, console::Console& con) {
  ComputeNodalSize(ps, ps);
  if (!ps.SaveNodalSize) return;
  ps.SaveNodalSize = false;
  std::string err;
  if (!WriteNumberFile(con, kNodalSizeFile, {static_cast<double>(ps.NodalSize)}, &err)) ReportFileError(con, err);
}

void PickCentre(PlantLayout& out, int n) {
  int best = -9999;
  for (int k = 1; k <= n; ++k) {
    const int d = out.SelectFromPlaced ? out.PlacementOrder[k] : k;
    if (out.SelectValue[d] > best) {
      best = out.SelectValue[d];
      out.CurrentCentre = static_cast<int16>(d);
    }
  }
  ++out.CentreCount;
}

void FindRelated(const ProblemState& ps, PlantLayout& out, int v, int d) {
  out.CandidateCount = 0;
  out.AnyFound = false;
  const auto append = [&](int e) {
    ++out.CandidateCount;
    out.Candidates[out.CandidateCount] = static_cast<int16>(e);
    out.AnyFound = true;
  };
  for (int j = d + 1; j <= ps.DeptCount; ++j)
    if (ps.RelValue[d][j] == v) append(j);
  for (int i = 1; i < d; ++i)
    if (ps.RelValue[i][d] == v) append(i);
}

void PlaceCandidates(const ProblemState& ps, PlantLayout& out, int m) {
  for (int k = 1; k <= m; ++k) {
    const int c = out.Candidates[k];
    if (c > 0 && !IsPlaced(out, c, out.PlacedCount)) PlaceOnBestNode(ps, out, c);
    out.SelectFromPlaced = true;
  }
}

void PlaceDepartments(const ProblemState& ps, PlantLayout& out) {
  out.PickCount = ps.DeptCount;
  const std::array<int16, 6>& v = ps.CodeValues;
  for (int value : {v[0], v[1], v[2], v[3], v[4], v[5], v[5]}) RunPass(ps, out, value);
  // Around fixed departments the passes can leave one out; it still needs
  // its node.
  for (int d = 1; d <= ps.DeptCount; ++d)
    if (!IsPlaced(out, d, out.PlacedCount)) PlaceOnBestNode(ps, out, d);
}

}  // namespace korvel
