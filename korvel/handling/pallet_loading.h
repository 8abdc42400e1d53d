#pragma once
// How many pieces of an item go on a truck's pallet: the pallet grows to a
// larger type's when the item does not fit across it, and the pieces lie in
// two blocks, one column set each way round, over the pallet's layers.

#include <optional>

#include "korvel/state/problem_state.h"

namespace korvel {

/// A truck type's pallet: length and width in inches and the stacks of 24 inches.
struct Pallet {
  real32 Length = 0;
  real32 Width = 0;
  int16 Stacks = 0;
  friend bool operator==(const Pallet&, const Pallet&) = default;
};

/// The pallets of truck types 1..4 (index 0 unused).
using Pallets = Table<Pallet, kTruckTypes>;

/// The pallets every handling run starts from.
inline constexpr Pallets kPresetPallets = {{{0, 0, 0}, {36, 36, 2}, {48, 40, 3}, {48, 48, 4}, {72, 48, 5}}};

/// The pieces taken for an item that cannot be laid on a pallet.
inline constexpr real32 kNoInterlockPieces = 0.01f;

/// Type t's pallet grown for an item of length a, or nullopt when the item
/// fits across it: while the item is longer than the width, the width
/// becomes that of type 1, 2, 3, 4 in turn (type t's own as grown so far),
/// and each time the length grows the same way while it is below the width;
/// neither goes past type 4's.
std::optional<Pallet> EnlargedPallet(const Pallets& pallets, int t, int a);

/// Pieces of an a × b inch item on a pallet of `length` × `width` inches
/// stacked `height` inches high, from the best interlock pattern; nullopt
/// when no pattern holds a piece (or the item has no size).
std::optional<real32> PiecesPerPallet(real32 length, real32 width, real32 height, int a, int b);

}  // namespace korvel
