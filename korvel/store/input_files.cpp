#include "korvel/store/input_files.h"

#include <algorithm>
#include <utility>

#include "console/numbers.h"
#include "korvel/store/data_files.h"

namespace korvel {

namespace {

// The pairs i < j of n departments in the pair order.
std::vector<std::pair<int, int>> Pairs(int n) {
  std::vector<std::pair<int, int>> pairs;
  for (int i = 1; i < n; ++i)
    for (int j = i + 1; j <= n; ++j) pairs.emplace_back(i, j);
  return pairs;
}

template <typename Grid>
std::vector<double> PairValues(const Grid& table, int n) {
  std::vector<double> values;
  for (auto [i, j] : Pairs(n)) values.push_back(table[i][j]);
  return values;
}

template <typename Column>
std::vector<double> DeptValues(const Column& table, int n) {
  return {table.begin() + 1, table.begin() + 1 + n};
}

// One file of a batch: the first failure is shown and ends the batch.
struct Batch {
  console::Console& con;
  bool ok = true;
  void Numbers(const char* name, const std::vector<double>& values) {
    std::string err;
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

// A count from a one-line file, refused outside 1..most.
bool ReadCount(console::Console& con, const char* name, int most, const char* what, int16* count, std::string* err) {
  std::vector<double> values;
  if (!ReadNumberFile(con, name, 1, &values, err)) return false;
  const double n = console::RoundHalfEven(values[0]);
  if (n < 1 || n > most) {
    *err = std::string(name) + ": holds no " + what + " from 1 to " + std::to_string(most);
    return false;
  }
  *count = static_cast<int16>(n);
  return true;
}

bool ReadInt16s(console::Console& con, const char* name, int count, std::vector<int16>* out, std::string* err) {
  std::vector<double> values;
  if (!ReadNumberFile(con, name, count, &values, err)) return false;
  out->clear();
  for (double v : values) out->push_back(console::ToInt16(v));
  return true;
}

// Everything LoadSavedProblem reads, into `ps`, which may be left half done.
bool ReadSavedInput(ProblemState& ps, console::Console& con, std::string* err) {
  if (!ReadCount(con, kDeptCountFile, kMaxDepts, "department count", &ps.DeptCount, err)) return false;
  if (!ReadCount(con, kItemCountFile, kMaxItems, "item count", &ps.ItemCount, err)) return false;
  const int n = ps.DeptCount;
  const std::vector<std::pair<int, int>> pairs = Pairs(n);
  const int pair_count = static_cast<int>(pairs.size());
  std::vector<int16> values;
  if (!ReadInt16s(con, kRouteCountFile, pair_count, &values, err)) return false;
  for (std::size_t p = 0; p < pairs.size(); ++p) ps.RouteCount[pairs[p].first][pairs[p].second] = values[p];
  std::vector<std::string> lines;
  if (!ReadTextFile(con, kRouteItemsFile, pair_count, &lines, err)) return false;
  for (std::size_t p = 0; p < pairs.size(); ++p) {
    auto [i, j] = pairs[p];
    std::vector<int16>& items = ps.RouteItems[i][j];
    // One item of the plant per move, as the handling analysis reads them.
    if (!ParseItemList(lines[p], &items) || static_cast<int>(items.size()) != ps.RouteCount[i][j] ||
        std::any_of(items.begin(), items.end(), [&](int16 item) { return item > ps.ItemCount; })) {
      *err =
          std::string(kRouteItemsFile) + ": line " + std::to_string(p + 1) + " holds no item list that fits its moves";
      return false;
    }
  }
  if (!ReadInt16s(con, kItemAttrFile, 4 * ps.ItemCount, &values, err)) return false;
  for (int item = 1, v = 0; item <= ps.ItemCount; ++item)
    for (int k = 1; k <= 4; ++k) ps.ItemAttr[item][k] = values[v++];
  if (!ReadInt16s(con, kRelValueFile, pair_count, &values, err)) return false;
  for (std::size_t p = 0; p < pairs.size(); ++p) {
    auto [i, j] = pairs[p];
    ps.RelValue[i][j] = ps.RelValue[j][i] = values[p];
  }
  if (!ReadTextFile(con, kRelCodeFile, pair_count, &lines, err)) return false;
  for (std::size_t p = 0; p < pairs.size(); ++p) {
    auto [i, j] = pairs[p];
    ps.RelCode[i][j] = ps.RelCode[j][i] = lines[p];
  }
  if (!ReadInt16s(con, kTotalsFile, n, &values, err)) return false;
  for (int d = 1; d <= n; ++d) ps.ClosenessTotal[d] = values[d - 1];
  for (int code = 0; code < 6; ++code) {
    if (!ReadInt16s(con, kCodeValueFiles[code], 1, &values, err)) return false;
    ps.CodeValues[code] = values[0];
  }
  return true;
}

}  // namespace

std::string ItemListText(const std::vector<int16>& items) {
  std::string text;
  for (int16 item : items) text += item <= 9 ? static_cast<char>('0' + item) : static_cast<char>('A' + item - 10);
  return text;
}

bool ParseItemList(const std::string& text, std::vector<int16>* items) {
  std::vector<int16> list;
  for (char c : text) {
    if (c >= '1' && c <= '9') {
      list.push_back(static_cast<int16>(c - '0'));
    } else if (c >= 'A' && c <= 'A' + kMaxItems - 10) {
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

bool LoadBlockCounts(ProblemState& ps, console::Console& con, std::string* err) {
  // Checked before the 16-bit wrap, which would pass 65537 as 1.
  std::vector<double> counts;
  if (!ReadNumberFile(con, kBlocksFile, ps.DeptCount, &counts, err)) return false;
  bool each_positive = true;
  double total = 0;
  for (double& count : counts) {
    count = console::RoundHalfEven(count);
    each_positive = each_positive && count >= 1;
    total += count;
  }
  if (!each_positive || total > kMaxBlocks) {
    *err = std::string(kBlocksFile) + ": holds block counts that do not fit a layout (1 each, 608 in all)";
    return false;
  }
  for (int d = 1; d <= ps.DeptCount; ++d) ps.BlockCount[d] = static_cast<int16>(counts[d - 1]);
  ps.TotalBlocks = static_cast<int16>(total);
  return true;
}

bool LoadSavedProblem(ProblemState& ps, console::Console& con) {
  console::ClearScreen(con);
  ProblemState loaded = ps;
  std::string err;
  if (!ReadSavedInput(loaded, con, &err)) {
    ReportFileError(con, err);
    return false;
  }
  ps = std::move(loaded);
  return true;
}

}  // namespace korvel
