#pragma once
// The saved input of a problem on drive A:, one file per kind of data, so
// that a later problem (in this run or another) can take it up again. Pair
// files hold one value per pair i < j in the pair order.

#include <string>
#include <vector>

#include "console/console.h"
#include "korvel/state/problem_state.h"

namespace korvel {

inline constexpr char kItemCountFile[] = "A:\\DATA\\KRV_ITEM.DAT";
inline constexpr char kRouteCountFile[] = "A:\\DATA\\KRV_CNTI.DAT";
inline constexpr char kRouteItemsFile[] = "A:\\DATA\\KRV_INUM.DAT";
inline constexpr char kItemAttrFile[] = "A:\\DATA\\KRV_IATT.DAT";
inline constexpr char kRelValueFile[] = "A:\\DATA\\KRV_REL.DAT";
inline constexpr char kRelCodeFile[] = "A:\\DATA\\KRV_SREL.DAT";
inline constexpr char kTotalsFile[] = "A:\\DATA\\TOTAL.DAT";
inline constexpr char kBlocksFile[] = "A:\\DATA\\KRVBL_AR.DAT";
inline constexpr char kNodalSizeFile[] = "A:\\DATA\\LS.DAT";
inline constexpr char kComputedDistanceFile[] = "A:\\DATA\\KRV_DIST.DAT";
/// The measured distances go to the root directory of the disk.
inline constexpr char kMeasuredDistanceFile[] = "A:KRV_DIST.DAT";
/// The value files of A, E, I, O, U and X, in the order of `CodeValues`.
inline constexpr const char* kCodeValueFiles[6] = {"A:\\DATA\\KRV_VA.DAT", "A:\\DATA\\KRV_VE.DAT",
                                                   "A:\\DATA\\KRV_VI.DAT", "A:\\DATA\\KRV_VO.DAT",
                                                   "A:\\DATA\\KRV_VU.DAT", "A:\\DATA\\KRV_VX.DAT"};

/// An item list as one text: items 1..9 as their digit, 10..20 as A..K.
std::string ItemListText(const std::vector<int16>& items);

/// The list back from its text; false when a character names no item.
bool ParseItemList(const std::string& text, std::vector<int16>* items);

/// Writes the item count, the route counts, the item lists, the item
/// attributes, the numeric and the letter chart. A failure is shown and
/// waited on; the files after it are not written.
void SaveItemsAndChart(const ProblemState& ps, console::Console& con);

/// Writes the numeric chart and the six code values, failures as above.
void SaveCodeValues(const ProblemState& ps, console::Console& con);

/// Writes the closeness totals of departments 1..N, failures as above.
void SaveClosenessTotals(const ProblemState& ps, console::Console& con);

/// Writes the block counts of departments 1..N, failures as above.
void SaveBlockCounts(const ProblemState& ps, console::Console& con);

/// Writes DistanceMatrix of every pair to `dos_name`, failures as above.
void SaveDistances(const ProblemState& ps, console::Console& con, const char* dos_name);

/// Reads the block counts of departments 1..N into BlockCount and sets
/// TotalBlocks. False with a reason, and `out` untouched, when the file is
/// missing, short, or holds counts that no layout can take.
bool LoadBlockCounts(ProblemInput& out, console::Console& con, std::string* err);

/// What LoadSavedProblem reads, into its sections, without a word to the
/// user: false with a reason naming the file and line, the sections then
/// left half done.
bool ReadSavedInput(ProblemInput& input, RelationshipChart& chart, PlantLayout& layout, console::Console& con,
                    std::string* err);

/// Clears the screen and reads the saved input of an earlier problem: department count, item
/// count, route counts and item lists, item attributes, both charts (made
/// symmetric), closeness totals and code values. On a missing, short or
/// malformed file it tells the user, leaves `ps` as it was and is false.
bool LoadSavedProblem(ProblemState& ps, console::Console& con);

}  // namespace korvel
