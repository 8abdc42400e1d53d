/*
 * Tables of cases check the two steps of loading a pallet separately: growing it for a long item,
 * and counting the pieces of the best pattern laid on it. Results are compared exactly, nullopt
 * included.
 */
#include "korvel/handling/pallet_loading.h"

#include <gtest/gtest.h>

namespace korvel {
namespace {

TEST(EnlargedPallet, GrowsThroughTheTypesForALongItem) {
  Pallets changed = kPresetPallets;
  changed[1] = {30, 60, 2};
  Pallets with_type4 = changed;
  with_type4[4] = {40, 20, 5};
  struct Case {
    const char* what;
    const Pallets& pallets;
    int t, a;
    std::optional<Pallet> want;
  };
  // A Pallet lists length, width, stacks. For type 1 and an item of 40 the width goes 36, 40; that
  // exceeds the length of 36, which goes 36, 48. Stacks stays the type's own, here 2.
  const Case cases[] = {
      {"an item as long as the width fits", kPresetPallets, 1, 36, std::nullopt},
      {"widths 36, 40; lengths 36, 48", kPresetPallets, 1, 40, Pallet{48, 40, 2}},
      {"37 takes the same", kPresetPallets, 1, 37, Pallet{48, 40, 2}},
      {"widths 36, 40, 48; lengths 36, 48", kPresetPallets, 1, 45, Pallet{48, 48, 2}},
      {"no further than type 4's width", kPresetPallets, 1, 60, Pallet{48, 48, 2}},
      {"type 2 keeps its length", kPresetPallets, 2, 45, Pallet{48, 48, 3}},
      {"type 4 grows to its own size", kPresetPallets, 4, 50, Pallet{72, 48, 5}},
      {"type 3 fits", kPresetPallets, 3, 20, std::nullopt},
      {"a changed pallet takes part in the order: widths 60, 40, 48, 48; lengths 30, 48, 48, 72", changed, 1, 62,
       Pallet{72, 48, 2}},
      {"type 4's own place in the order holds what it has grown to: lengths 30, 48, 48, 48", with_type4, 4, 55,
       Pallet{48, 60, 5}},
      {"and so does its width: widths 60, 40, 48, 48", with_type4, 4, 65, Pallet{48, 48, 5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(EnlargedPallet(c.pallets, c.t, c.a), c.want);
  }
}

TEST(PiecesPerPallet, TheBestInterlockPattern) {
  struct Case {
    const char* what;
    real32 length, width, height;
    int a, b;
    std::optional<real32> pieces;
  };
  // In the first case, turned, 3 columns of 12 across 48 leave 12 inches, room for 1 column of 10:
  // (3 x 4 + 1 x 3) x 3 layers = 45. With 40 x 6 the first pass finds 21 pieces in two blocks; the
  // second finds no other pattern with both blocks, falls back on row 1 as it lies with 8 x 3 =
  // 24, and wins by filling more.
  const Case cases[] = {
      {"turned, 3 columns of 4 beside 1 of 3, three layers", 48, 40, 72, 12, 10, 45},
      {"no pattern has both blocks: row 1 as it lies", 48, 40, 72, 40, 30, 3},
      {"type 1's pallet", 36, 36, 48, 12, 10, 18},
      {"type 3's pallet", 48, 48, 96, 12, 10, 64},
      {"type 4's pallet: 1 column of 4 beside 6 of 4, turned", 72, 48, 120, 12, 10, 140},
      {"the second pass's single block fills the pallet better", 48, 40, 72, 40, 6, 24},
      {"type 4's pallet, 40 x 30", 72, 48, 120, 40, 30, 10},
      {"below one stack: one layer", 48, 40, 12, 12, 10, 15},
      {"at most 20 columns", 48, 40, 24, 1, 1, 1920},
      {"no column across", 36, 36, 48, 40, 30, std::nullopt},
      {"no piece on the pallet", 48, 40, 72, 10, 50, std::nullopt},
      {"no length", 48, 40, 72, 0, 10, std::nullopt},
      {"no width", 48, 40, 72, 10, 0, std::nullopt},
      {"a negative size", 48, 40, 72, 10, -5, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(PiecesPerPallet(c.length, c.width, c.height, c.a, c.b), c.pieces);
  }
}

}  // namespace
}  // namespace korvel
