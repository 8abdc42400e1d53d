/*
 * Saves the parts of a problem to their data files and loads them back, checking each value on the
 * way in. Tables over department pairs are stored as one line per pair i < j, and Pairs sets that
 * order for writing and reading alike, so changing it would make existing files load into the
 * wrong cells. The savers write through a Batch, which stops at its first failure. ReadSavedInput
 * takes the counts first, since they decide how many lines the later files must have, and
 * LoadSavedProblem runs it on a copy. Block counts are loaded separately by LoadBlockCounts, which
 * needs DeptCount set beforehand.
 */
#include "korvel/store/input_files.h"

#include <algorithm>
#include <numeric>
#include <string_view>
#include <utility>

#include "korvel/store/data_files.h"

namespace korvel {

namespace {

// The pairs i < j of n departments in the pair order.
std::vector<std::pair<int, int>> Pairs(int n) {
  // Goes row by row: n = 4 gives (1,2), (1,3), (1,4), (2,3), (2,4), (3,4), which is n(n-1)/2
  // pairs. One department gives none, and its pair files are then empty.
  std::vector<std::pair<int, int>> pairs;
  for (int i = 1; i < n; ++i)
    for (int j = i + 1; j <= n; ++j) pairs.emplace_back(i, j);
  return pairs;
}

template <typename Grid>
std::vector<double> PairValues(const Grid& table, int n) {
  std::vector<double> values;
  // Only the half above the diagonal is saved; what a table holds at [j][i] is not looked at.
  for (auto [i, j] : Pairs(n)) values.push_back(table[i][j]);
  return values;
}

template <typename Column>
std::vector<double> DeptValues(const Column& table, int n) {
  // The tables count departments from 1, so entry 0 is skipped and department d lands on line d.
  return {table.begin() + 1, table.begin() + 1 + n};
}

// One file of a batch: the first failure is shown and ends the batch.
struct Batch {
  console::Console& con;
  bool ok = true;
  void Numbers(const char* name, const std::vector<double>& values) {
    std::string err;
    // Once `ok` is false, later calls do nothing, so the user sees one message per batch. Files
    // written before the failure stay written.
    if (ok && !WriteNumberFile(con, name, values, &err)) Fail(err);
  }
  void Texts(const char* name, const std::vector<std::string>& lines) {
    std::string err;
    if (ok && !WriteTextFile(con, name, lines, &err)) Fail(err);
  }
  void Fail(const std::string& err) {
    ok = false;
    ReportFileError(con, err);
  }
};

void WriteRelValues(const ProblemState& ps, Batch& batch) {
  batch.Numbers(kRelValueFile, PairValues(ps.RelValue, ps.DeptCount));
}

// The most moves of one pair: every item running back and forth between
// its two departments all along its routing.
constexpr int kMostMoves = kMaxItems * (kMaxRouting - 1);

bool IsChartCode(const std::string& code) {
  // The length is tested first, so code[0] is read only when it exists. Nothing is trimmed: "A "
  // is refused like an empty line.
  return code.size() == 1 && std::string_view(kChartCodes).find(code[0]) != std::string_view::npos;
}

}  // namespace

// Each value is held to what the dialogue that made it would take.
bool ReadSavedInput(ProblemInput& input, RelationshipChart& chart, PlantLayout& layout, console::Console& con,
                    std::string* err) {
  // A failure further down returns with the earlier fields already overwritten, so callers should
  // pass a copy they can throw away.
  std::vector<int16> values;
  if (!ReadWholeNumbers(con, kDeptCountFile, 1, 1, kMaxDepts, "department count", &values, err)) return false;
  input.DeptCount = values[0];
  if (!ReadWholeNumbers(con, kItemCountFile, 1, 1, kMaxItems, "item count", &values, err)) return false;
  input.ItemCount = values[0];
  const int n = input.DeptCount;
  const std::vector<std::pair<int, int>> pairs = Pairs(n);
  const int pair_count = static_cast<int>(pairs.size());
  if (!ReadWholeNumbers(con, kRouteCountFile, pair_count, 0, kMostMoves, "move count", &values, err)) return false;
  // Move counts and item lists fill only [i][j] with i < j, unlike the closeness values and codes
  // below, which are mirrored.
  for (std::size_t p = 0; p < pairs.size(); ++p) chart.RouteCount[pairs[p].first][pairs[p].second] = values[p];
  std::vector<std::string> lines;
  if (!ReadTextFile(con, kRouteItemsFile, pair_count, &lines, err)) return false;
  // Parsing comes first in the condition because the two tests after it look at the list it fills.
  // With a move count of 2, "1A" gives items 1 and 10, which fits only if the plant has at least
  // 10 items.
  for (std::size_t p = 0; p < pairs.size(); ++p) {
    auto [i, j] = pairs[p];
    std::vector<int16>& items = chart.RouteItems[i][j];
    // One item of the plant per move, as the handling analysis reads them.
    if (!ParseItemList(lines[p], &items) || static_cast<int>(items.size()) != chart.RouteCount[i][j] ||
        std::any_of(items.begin(), items.end(), [&](int16 item) { return item > input.ItemCount; })) {
      *err =
          std::string(kRouteItemsFile) + ": line " + std::to_string(p + 1) + " holds no item list that fits its moves";
      return false;
    }
  }
  if (!ReadWholeNumbers(con, kItemAttrFile, 4 * input.ItemCount, 1, kMaxAttribute, "item attribute", &values, err))
    return false;
  // Four lines per item, in item order: the first attribute of item 2 comes from values[4], the
  // fifth line.
  for (int item = 1, v = 0; item <= input.ItemCount; ++item)
    for (int k = 1; k <= 4; ++k) input.ItemAttr[item][k] = values[v++];
  if (!ReadWholeNumbers(con, kRelValueFile, pair_count, -kMostCodeValue, kMostCodeValue, "closeness value", &values,
                        err))
    return false;
  for (std::size_t p = 0; p < pairs.size(); ++p) {
    auto [i, j] = pairs[p];
    chart.RelValue[i][j] = chart.RelValue[j][i] = values[p];
  }
  if (!ReadTextFile(con, kRelCodeFile, pair_count, &lines, err)) return false;
  for (std::size_t p = 0; p < pairs.size(); ++p) {
    if (!IsChartCode(lines[p])) {
      *err =
          std::string(kRelCodeFile) + ": line " + std::to_string(p + 1) + " holds no closeness code A, E, I, O, U or X";
      return false;
    }
    auto [i, j] = pairs[p];
    chart.RelCode[i][j] = chart.RelCode[j][i] = lines[p];
  }
  // A department's total gathers one closeness value from each other one.
  const int most_total = (n - 1) * kMostCodeValue;
  // With a single department the bound is 0, so its total must be 0.
  if (!ReadWholeNumbers(con, kTotalsFile, n, -most_total, most_total, "closeness total", &values, err)) return false;
  for (int d = 1; d <= n; ++d) layout.ClosenessTotal[d] = values[d - 1];
  for (int code = 0; code < 6; ++code) {
    if (!ReadWholeNumbers(con, kCodeValueFiles[code], 1, -kMostCodeValue, kMostCodeValue, "code value", &values, err))
      return false;
    chart.CodeValues[code] = values[0];
  }
  return true;
}

std::string ItemListText(const std::vector<int16>& items) {
  std::string text;
  // One character per item needs no separator: items 1, 3 and 12 become "13C".
  for (int16 item : items) text += item <= 9 ? static_cast<char>('0' + item) : static_cast<char>('A' + item - 10);
  return text;
}

// Reverses ItemListText: "13C" gives 1, 3 and 12. "0" and lower-case letters are refused, an empty
// text is a valid empty list, and `items` changes only on success.
bool ParseItemList(const std::string& text, std::vector<int16>* items) {
  std::vector<int16> list;
  for (char c : text) {
    if (c >= '1' && c <= '9') {
      list.push_back(static_cast<int16>(c - '0'));
    } else if (c >= 'A' && c <= 'A' + kMaxItems - 10) {
      // The last letter taken follows from kMaxItems, so raising that limit widens the accepted
      // range too.
      list.push_back(static_cast<int16>(c - 'A' + 10));
    } else {
      return false;
    }
  }
  *items = std::move(list);
  return true;
}

void SaveItemsAndChart(const ProblemState& ps, console::Console& con) {
  const int n = ps.DeptCount;
  Batch batch{con};
  batch.Numbers(kItemCountFile, {static_cast<double>(ps.ItemCount)});
  batch.Numbers(kRouteCountFile, PairValues(ps.RouteCount, n));
  std::vector<std::string> lists, codes;
  // Both lists are filled in one pass, so a given line of either file belongs to the same pair.
  for (auto [i, j] : Pairs(n)) {
    lists.push_back(ItemListText(ps.RouteItems[i][j]));
    codes.push_back(ps.RelCode[i][j]);
  }
  batch.Texts(kRouteItemsFile, lists);
  std::vector<double> attributes;
  for (int item = 1; item <= ps.ItemCount; ++item)
    for (int k = 1; k <= 4; ++k) attributes.push_back(ps.ItemAttr[item][k]);
  batch.Numbers(kItemAttrFile, attributes);
  WriteRelValues(ps, batch);
  batch.Texts(kRelCodeFile, codes);
}

// Writes the closeness values of the pairs again along with the six code values, so the files
// agree with the state they were saved from.
void SaveCodeValues(const ProblemState& ps, console::Console& con) {
  Batch batch{con};
  WriteRelValues(ps, batch);
  for (int code = 0; code < 6; ++code) batch.Numbers(kCodeValueFiles[code], {static_cast<double>(ps.CodeValues[code])});
}

void SaveClosenessTotals(const ProblemState& ps, console::Console& con) {
  Batch{con}.Numbers(kTotalsFile, DeptValues(ps.ClosenessTotal, ps.DeptCount));
}

void SaveBlockCounts(const ProblemState& ps, console::Console& con) {
  Batch{con}.Numbers(kBlocksFile, DeptValues(ps.BlockCount, ps.DeptCount));
}

void SaveDistances(const ProblemState& ps, console::Console& con, const char* dos_name) {
  Batch{con}.Numbers(dos_name, PairValues(ps.DistanceMatrix, ps.DeptCount));
}

bool LoadBlockCounts(ProblemInput& out, console::Console& con, std::string* err) {
  std::vector<int16> counts;
  if (!ReadWholeNumbers(con, kBlocksFile, out.DeptCount, 1, kMaxBlocks, "block count", &counts, err)) return false;
  // Summed as int because the starting 0 is one, so many large counts cannot wrap at 16 bits. Each
  // count may pass alone while the sum is too high: two departments of kMaxBlocks each are
  // refused.
  const int total = std::accumulate(counts.begin(), counts.end(), 0);
  if (total > kMaxBlocks) {
    *err = std::string(kBlocksFile) + ": lines 1 to " + std::to_string(counts.size()) + " hold " +
           std::to_string(total) + " blocks, more than " + std::to_string(kMaxBlocks);
    return false;
  }
  // Reached only after all checks, so a refused file leaves `out` unchanged.
  for (int d = 1; d <= out.DeptCount; ++d) out.BlockCount[d] = counts[d - 1];
  out.TotalBlocks = static_cast<int16>(total);
  return true;
}

bool LoadSavedProblem(ProblemState& ps, console::Console& con) {
  console::ClearScreen(con);
  // Starts from the current state, so fields that the files do not hold keep their values.
  ProblemState loaded = ps;
  std::string err;
  // The one copy serves as all three parts that ReadSavedInput fills. If it fails, the half-filled
  // copy is dropped and `ps` stays as it was.
  if (!ReadSavedInput(loaded, loaded, loaded, con, &err)) {
    ReportFileError(con, err);
    return false;
  }
  ps = std::move(loaded);
  return true;
}

}  // namespace korvel
