#pragma once
// The one problem the program holds: the machine and component counts, the
// percentage and the machine-component matrix. Every value is a
// single-precision real; a count becomes a whole number only where it bounds
// a table or a loop.

#include <cstddef>
#include <string>
#include <vector>

namespace cellform {

/// A table of reals indexed 0..last_row × 0..last_col; row and column 0 hold nothing.
struct RealTable {
  int rows = 0;
  int cols = 0;
  std::vector<float> cells;
  float& operator()(int row, int col) { return cells[static_cast<std::size_t>(row) * cols + col]; }
  float operator()(int row, int col) const { return cells[static_cast<std::size_t>(row) * cols + col]; }
};

/// An all-zero table 0..last_row × 0..last_col.
RealTable MakeTable(int last_row, int last_col);

/// One table may hold 16,384 entries of 4 bytes (64 KB).
inline constexpr int kMaxTableEntries = 16384;

struct CellProblem {
  float MachineCount = 0;            ///< M, as entered
  float ComponentCount = 0;          ///< N, as entered
  float Percentage = 0;              ///< P, a plain multiplier
  RealTable MachineComponentMatrix;  ///< A(k, m), k = 0..N, m = 0..M; 0 = not visited
  bool DataChanged = false;          ///< changes made in the change dialogue and not saved
};

/// A count as a table bound: the nearest whole number, halves to even.
int Count(float value);
int Machines(const CellProblem& problem);
int Components(const CellProblem& problem);

/// A count as the free format writes it, without the blanks around it.
std::string PlainCount(float value);

/// Why tables for these counts cannot be made ("M = 200 and N = 3 do not fit
/// the tables: ..."), or "" when they fit.
std::string TableLimitError(float machines, float components);

/// A problem with these counts and an all-zero matrix; the counts must fit
/// (TableLimitError gives "").
CellProblem NewProblem(float machines, float components, float percentage);

}  // namespace cellform
