/*
 * Lays out the incidence matrix in blocks, in two steps. CellBands sorts machines and components
 * into bands, one for each group with machines and a last one for the remainder. BlockDiagonalText
 * then uses the same bands as rows and as columns, so a cell lies where the two band indices are
 * equal. Header, borders and matrix rows are all put together by Line, which keeps their columns
 * aligned.
 */
#include "cellform/block_diagonal.h"

#include <algorithm>

namespace cellform {

std::vector<CellBand> CellBands(const Incidence& matrix, const MachineGroups& disjoint,
                                const std::vector<int>& component_group) {
  std::vector<CellBand> bands;
  // Group numbers and band indices part once an empty group is skipped: with group 2 empty, group
  // 3 gets band 1. A group without a band keeps -1.
  std::vector<int> band_of_group(disjoint.size(), -1);
  std::vector<bool> in_cell(static_cast<std::size_t>(matrix.machines) + 1, false);
  for (std::size_t g = 1; g < disjoint.size(); ++g) {
    if (disjoint[g].empty()) continue;
    band_of_group[g] = static_cast<int>(bands.size());
    bands.push_back({true, disjoint[g], {}});
    for (int m : disjoint[g]) in_cell[m] = true;
  }
  CellBand rest{false, {}, {}};
  for (int m = 1; m <= matrix.machines; ++m)
    if (!in_cell[m]) rest.machines.push_back(m);
  for (int k = 1; k <= matrix.components; ++k) {
    // The range is tested before `g` is used as an index; a component with a number outside the
    // groups goes to the remainder.
    const int g = component_group[k];
    const int band = g >= 1 && g < static_cast<int>(disjoint.size()) ? band_of_group[g] : -1;
    (band < 0 ? rest.components : bands[band].components).push_back(k);
  }
  if (!rest.machines.empty() || !rest.components.empty()) bands.push_back(rest);
  return bands;
}

namespace {

int Digits(int number) { return static_cast<int>(std::to_string(number).size()); }

// Accepts indices just off either end, because Border asks about band -1 above the first row and
// about bands.size() below the last.
bool IsCell(const std::vector<CellBand>& bands, int band) {
  return band >= 0 && band < static_cast<int>(bands.size()) && bands[band].is_cell;
}

// Between the column bands stand slots, one before each band and one after
// the last; the slots on either side of a cell's own columns frame it.
bool FramesCell(const std::vector<CellBand>& bands, int band, int slot) {
  // Neighbouring cells share a slot: bands 0 and 1 both claim slot 1.
  return IsCell(bands, band) && (slot == band || slot == band + 1);
}

// One line across the bands: `slot(s)` between them, `column(band, k)` for
// component k of each band, after `prefix`; trailing blanks dropped.
template <typename Slot, typename Column>
std::string Line(const std::vector<CellBand>& bands, std::string prefix, Slot slot, Column column) {
  const int count = static_cast<int>(bands.size());
  for (int s = 0; s <= count; ++s) {
    prefix += slot(s);
    // There is one more slot than bands, so the last pass stops before indexing `bands`.
    if (s == count) break;
    for (int k : bands[s].components) prefix += column(s, k);
  }
  // On an all-blank line the search gives npos, and npos + 1 wraps to 0, so the line comes back
  // empty; the callers of Border drop such lines.
  return prefix.substr(0, prefix.find_last_not_of(' ') + 1);
}

// The frame between row bands `above` and `above + 1`: the bottom of the one
// cell and the top of the other.
std::string Border(const std::vector<CellBand>& bands, int above, int prefix_width) {
  return Line(
      bands, std::string(prefix_width, ' '),
      [&](int s) { return FramesCell(bands, above, s) || FramesCell(bands, above + 1, s) ? '+' : ' '; },
      [&](int band, int) { return (band == above || band == above + 1) && IsCell(bands, band) ? '-' : ' '; });
}

}  // namespace

std::vector<std::string> BlockDiagonalText(const Incidence& matrix, const std::vector<CellBand>& bands,
                                           const std::vector<int>& marked) {
  const int label_width = Digits(matrix.machines);
  const int prefix_width = label_width + 1;                                  // the label and its mark
  const int digits = matrix.components > 0 ? Digits(matrix.components) : 0;  // header lines
  std::vector<std::string> lines = {std::string(kBlockDiagonalTitle) + ":"};
  for (int d = 0; d < digits; ++d)
    lines.push_back(Line(
        bands, std::string(prefix_width, ' '), [](int) { return ' '; },
        [&](int, int k) {
          // Numbers are written downwards and aligned at the bottom: with 3 digits, 24 gives `at`
          // = -1, 0, 1, so a blank, then 2, then 4.
          const std::string number = std::to_string(k);
          const int at = d - (digits - static_cast<int>(number.size()));
          return at < 0 ? ' ' : number[at];
        }));
  for (int band = 0; band < static_cast<int>(bands.size()); ++band) {
    if (const std::string border = Border(bands, band - 1, prefix_width); !border.empty()) lines.push_back(border);
    for (int m : bands[band].machines) {
      std::string label = std::to_string(m);
      label.insert(0, label_width - label.size(), ' ');
      // The binary search relies on `marked` being ascending.
      const bool mark = std::binary_search(marked.begin(), marked.end(), m);
      lines.push_back(Line(
          bands, label + (mark ? '*' : ' '), [&](int s) { return FramesCell(bands, band, s) ? '|' : ' '; },
          [&](int, int k) { return Uses(matrix, k, m) ? '1' : '.'; }));
    }
  }
  // The loop draws the border above each band, so the bottom of a last cell is still due.
  if (const std::string border = Border(bands, static_cast<int>(bands.size()) - 1, prefix_width); !border.empty())
    lines.push_back(border);
  if (!marked.empty()) lines.push_back(kMarkedMachineNote);
  return lines;
}

}  // namespace cellform
