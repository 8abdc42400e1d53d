#include "korvel/handling/pallet_loading.h"

#include <algorithm>
#include <cmath>

namespace korvel {

namespace {

constexpr int kMostColumns = 20;

int Whole(real32 value) { return static_cast<int>(std::floor(value)); }

// One row of the pattern table: n columns of the item laid one way, each k1
// pieces deep, beside m columns laid the other way, each k2 deep.
struct Pattern {
  int n = 0, layers = 0, k1 = 0, m = 0, k2 = 0;
  int total = 0;  // pieces that count: both blocks present
  int Pieces() const { return (n * k1 + m * k2) * layers; }
};

}  // namespace

std::optional<Pallet> EnlargedPallet(const Pallets& pallets, int t, int a) {
  // Type t grows in its place in the order, so reaching it there takes
  // what it has grown to so far.
  Pallets grown = pallets;
  Pallet& pallet = grown[t];
  int widths = 0, lengths = 0;
  while (a > pallet.Width && widths < kTruckTypes) {
    pallet.Width = grown[++widths].Width;
    while (pallet.Width > pallet.Length && lengths < kTruckTypes) pallet.Length = grown[++lengths].Length;
  }
  if (widths == 0) return std::nullopt;
  return pallet;
}

std::optional<real32> PiecesPerPallet(real32 length, real32 width, real32 height, int a, int b) {
  if (a <= 0 || b <= 0) return std::nullopt;
  const int layers = std::max(Whole(height / 24), 1);
  // patterns[n][o]: n columns across orientation o (0: as the pallet lies,
  // 1: turned); rows above an orientation's most columns stay empty.
  Pattern patterns[kMostColumns + 1][2] = {};
  for (int o = 0; o < 2; ++o) {
    const real32 along = o == 0 ? length : width;
    const real32 across = o == 0 ? width : length;
    const int most = std::min(Whole(across / static_cast<real32>(a)), kMostColumns);
    if (most <= 0) return std::nullopt;
    const int k1 = Whole(along / static_cast<real32>(b));
    const int k2 = Whole(along / static_cast<real32>(a));
    for (int n = most; n >= 1; --n) {
      const int m = Whole((across - static_cast<real32>(n * a)) / static_cast<real32>(b));
      int t1 = n * layers * k1, t2 = m * layers * k2;
      if (t2 == 0) t1 = 0;
      if (t1 == 0) t2 = 0;
      patterns[n][o] = {n, layers, k1, m, k2, t1 + t2};
    }
  }
  // Three passes each take the pattern with the most pieces that count and
  // then strike it out; a pass is chosen when it fills the pallet better
  // than the pass before it.
  int chosen = 0;
  real32 previous = -999;
  for (int pass = 0; pass < 3; ++pass) {
    Pattern* best = &patterns[1][0];
    for (int n = 1; n <= kMostColumns; ++n)
      for (Pattern& candidate : patterns[n])
        if (candidate.total > best->total) best = &candidate;
    const int pieces = best->Pieces();
    const real32 used = static_cast<real32>(pieces) * static_cast<real32>(a) * static_cast<real32>(b) * 24 * 100 /
                        (length * width * height);
    if (used > previous) chosen = pieces;
    best->total = 0;
    previous = used;
  }
  if (chosen == 0) return std::nullopt;
  return static_cast<real32>(chosen);
}

}  // namespace korvel
