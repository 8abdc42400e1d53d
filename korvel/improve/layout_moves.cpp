#include "korvel/improve/layout_moves.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace korvel {

namespace {

int RandomDepartment(const WorkingLayout& w, SearchRandom& random) { return 1 + random.Below(w.depts); }

int Distance(const WorkingLayout& w, int p, int q) {
  return std::abs(w.Row(p) - w.Row(q)) + std::abs(w.Col(p) - w.Col(q));
}

// The block of a that the owner b of x takes once a has x: one beside b,
// or for an empty x, anywhere on a's edge, and one that keeps both
// perimeters within their caps; among those the one furthest from `away`
// if given, else one at random. -1 when there is none.
int GivenBlock(const WorkingLayout& w, int a, int x, int away, SearchRandom& random) {
  const int16 b = w.owner[x];
  int a_at_x = 0, b_at_x = 0;
  for (const int next : w.Neighbours(x)) {
    a_at_x += w.owner[next] == a;
    b_at_x += w.owner[next] == b;
  }
  // Perimeters once a has x; each block y then given changes them by
  // 2 × its neighbours in a − 4 and 4 − 2 × its neighbours in b.
  const int a_room = w.rules[a].most_perimeter - (w.perimeter[a] + 4 - 2 * a_at_x);
  const int b_room = b > 0 ? w.rules[b].most_perimeter - (w.perimeter[b] + 2 * b_at_x - 4) : 0;
  int given = -1, furthest = -1, ties = 0;
  for (const int cell : w.blocks[a]) {
    int kin = 0, beside_b = 0;
    for (const int next : w.Neighbours(cell)) {
      const int16 owner = next == x ? static_cast<int16>(a) : w.owner[next];
      kin += owner == a;
      beside_b += b > 0 ? owner == b : owner != a;
    }
    if (beside_b == 0 || 2 * kin - 4 > a_room || (b > 0 && 4 - 2 * beside_b > b_room)) continue;
    const int far = away < 0 ? 0 : Distance(w, cell, away);
    if (far > furthest) {
      furthest = far;
      ties = 0;
    }
    if (far == furthest && random.Below(++ties) == 0) given = cell;
  }
  return given;
}

void Exchange(const WorkingLayout& w, int a, int x, int y, Move& move) {
  move.changes = {{x, w.owner[x], static_cast<int16>(a)}, {y, static_cast<int16>(a), w.owner[x]}};
}

// Department a takes cell x of its neighbour b (or an empty x beside it),
// and b takes a block of a.
bool ProposeEdgeExchange(const WorkingLayout& w, SearchRandom& random, Move& move) {
  constexpr int kDraws = 8;  // blocks inside a have no other neighbour: draw again
  const int a = RandomDepartment(w, random);
  const std::vector<int>& own = w.blocks[a];
  for (int draw = 0; draw < kDraws; ++draw) {
    const int x = w.Neighbours(own[random.Below(static_cast<int>(own.size()))])[random.Below(4)];
    if (w.owner[x] == a || w.owner[x] == kOutsideFrame) continue;
    const int y = GivenBlock(w, a, x, -1, random);
    if (y < 0) return false;
    Exchange(w, a, x, y, move);
    return true;
  }
  return false;
}

// An edge exchange that draws one department of a related pair that does
// not touch a block nearer to the other: it takes the cell beside its
// block nearest to the other, on the way there.
bool ProposeEdgeTowards(const WorkingLayout& w, SearchRandom& random, Move& move) {
  int a = 0, c = 0, ties = 0;
  for (int d1 = 1; d1 < w.depts; ++d1)
    for (int d2 = d1 + 1; d2 <= w.depts; ++d2)
      if (w.value[w.Pair(d1, d2)] > 0 && w.gap[w.Pair(d1, d2)] > 0 && random.Below(++ties) == 0) a = d1, c = d2;
  if (ties == 0) return false;
  if (random.Below(2)) std::swap(a, c);
  int p = 0, q = 0, nearest = 0;
  ties = 0;
  for (const int from : w.blocks[a])
    for (const int to : w.blocks[c]) {
      const int d = Distance(w, from, to);
      if (ties == 0 || d < nearest) {
        nearest = d;
        ties = 0;
      }
      if (d == nearest && random.Below(++ties) == 0) p = from, q = to;
    }
  // One block along the row or the column, whichever brings it nearer (at random when both do).
  const int up_or_down = w.Row(q) > w.Row(p) ? 3 : 0, left_or_right = w.Col(q) > w.Col(p) ? 2 : 1;
  const bool by_row = w.Row(q) != w.Row(p) && (w.Col(q) == w.Col(p) || random.Below(2) == 0);
  const int x = w.Neighbours(p)[by_row ? up_or_down : left_or_right];
  const int y = GivenBlock(w, a, x, q, random);
  if (y < 0) return false;
  Exchange(w, a, x, y, move);
  return true;
}

void ExchangeWhole(const WorkingLayout& w, int a, int b, Move& move) {
  move.changes.clear();
  for (const int cell : w.blocks[a]) move.changes.push_back({cell, static_cast<int16>(a), static_cast<int16>(b)});
  for (const int cell : w.blocks[b]) move.changes.push_back({cell, static_cast<int16>(b), static_cast<int16>(a)});
}

bool ProposeEqualSwap(const WorkingLayout& w, SearchRandom& random, Move& move) {
  const int a = RandomDepartment(w, random);
  move.cells.clear();
  for (int b = 1; b <= w.depts; ++b)
    if (b != a && w.blocks[b].size() == w.blocks[a].size()) move.cells.push_back(b);
  if (move.cells.empty()) return false;
  ExchangeWhole(w, a, move.cells[random.Below(static_cast<int>(move.cells.size()))], move);
  return true;
}

// Two departments that touch share out the blocks they hold together:
// a takes those lying furthest towards where b was, b the rest.
bool ProposePlaceSwap(const WorkingLayout& w, SearchRandom& random, Move& move) {
  const int a = RandomDepartment(w, random);
  move.cells.clear();
  for (const int cell : w.blocks[a])
    for (const int next : w.Neighbours(cell)) {
      const int16 b = w.owner[next];
      if (b > 0 && b != a && std::find(move.cells.begin(), move.cells.end(), b) == move.cells.end())
        move.cells.push_back(b);
    }
  if (move.cells.empty()) return false;
  const int b = move.cells[random.Below(static_cast<int>(move.cells.size()))];
  const auto sums = [&](int d) {
    std::array<std::int64_t, 2> sum{};
    for (const int cell : w.blocks[d]) sum = {sum[0] + w.Row(cell), sum[1] + w.Col(cell)};
    return sum;
  };
  const std::int64_t na = static_cast<std::int64_t>(w.blocks[a].size());
  const std::int64_t nb = static_cast<std::int64_t>(w.blocks[b].size());
  const std::array<std::int64_t, 2> sa = sums(a), sb = sums(b);
  // From a's centre towards b's, scaled by both block counts.
  const std::int64_t towards_row = sb[0] * na - sa[0] * nb, towards_col = sb[1] * na - sa[1] * nb;
  const auto reach = [&](int cell) { return w.Row(cell) * towards_row + w.Col(cell) * towards_col; };
  move.cells = w.blocks[a];
  move.cells.insert(move.cells.end(), w.blocks[b].begin(), w.blocks[b].end());
  std::sort(move.cells.begin(), move.cells.end(), [&](int p, int q) {
    const std::int64_t rp = reach(p), rq = reach(q);
    return rp != rq ? rp > rq : p < q;
  });
  move.changes.clear();
  for (std::size_t i = 0; i < move.cells.size(); ++i) {
    const int cell = move.cells[i];
    const int16 to = static_cast<int16>(static_cast<std::int64_t>(i) < na ? a : b);
    if (w.owner[cell] != to) move.changes.push_back({cell, w.owner[cell], to});
  }
  return !move.changes.empty();
}

// The departments a move changes; at most four, 0 where none.
std::array<int, 4> Changed(const Move& move) {
  std::array<int, 4> depts{};
  int n = 0;
  for (const BlockChange& change : move.changes)
    for (const int d : {change.from, change.to})
      if (d > 0 && n < 4 && std::find(depts.begin(), depts.begin() + n, d) == depts.begin() + n) depts[n++] = d;
  return depts;
}

void SetOwners(WorkingLayout& w, const Move& move, bool back) {
  if (back) {
    for (auto it = move.changes.rbegin(); it != move.changes.rend(); ++it) SetOwner(w, it->cell, it->from);
  } else {
    for (const BlockChange& change : move.changes) SetOwner(w, change.cell, change.to);
  }
}

}  // namespace

std::uint64_t SearchRandom::Next() {
  std::uint64_t z = state += 0x9E3779B97F4A7C15u;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
  return z ^ (z >> 31);
}

int SearchRandom::Below(int n) { return static_cast<int>(Next() % static_cast<std::uint64_t>(n)); }

bool ProposeMove(const WorkingLayout& w, SearchRandom& random, MoveKind kind, Move& move) {
  switch (kind) {
    case MoveKind::EdgeExchange:
      return ProposeEdgeExchange(w, random, move);
    case MoveKind::EdgeTowards:
      return ProposeEdgeTowards(w, random, move);
    case MoveKind::EqualSwap:
      return ProposeEqualSwap(w, random, move);
    case MoveKind::PlaceSwap:
      return ProposePlaceSwap(w, random, move);
  }
  return false;
}

bool MakeMove(WorkingLayout& w, Move& move) {
  SetOwners(w, move, false);
  const std::array<int, 4> changed = Changed(move);
  const auto keeps_rules = [&](int d) {
    return d == 0 || (w.perimeter[d] <= w.rules[d].most_perimeter && WithinPieces(w, d, w.rules[d].most_pieces));
  };
  const bool empties_move = std::any_of(move.changes.begin(), move.changes.end(),
                                        [](const BlockChange& change) { return change.from == 0 || change.to == 0; });
  if (!std::all_of(changed.begin(), changed.end(), keeps_rules) ||
      (empties_move && EnclosedEmpty(w) > w.most_enclosed)) {
    SetOwners(w, move, true);
    return false;
  }
  move.gap_before = w.gap;
  move.score_before = w.score;
  for (const int d : changed)
    if (d > 0) UpdateGaps(w, d);
  return true;
}

void TakeBack(WorkingLayout& w, const Move& move) {
  SetOwners(w, move, true);
  w.gap = move.gap_before;
  w.score = move.score_before;
}

bool DescentStep(WorkingLayout& w, SearchRandom& random, Move& move) {
  // Mostly edge exchanges, which reshape; fewer drawn towards a related
  // department; the swaps move whole departments.
  constexpr MoveKind kKinds[] = {MoveKind::EdgeExchange, MoveKind::EdgeExchange, MoveKind::EdgeExchange,
                                 MoveKind::EdgeExchange, MoveKind::EdgeExchange, MoveKind::EdgeExchange,
                                 MoveKind::EdgeTowards,  MoveKind::EdgeTowards,  MoveKind::EqualSwap,
                                 MoveKind::PlaceSwap,    MoveKind::PlaceSwap};
  if (!ProposeMove(w, random, kKinds[random.Below(std::size(kKinds))], move) || !MakeMove(w, move)) return false;
  if (w.score <= move.score_before) return true;
  TakeBack(w, move);
  return false;
}

}  // namespace korvel
