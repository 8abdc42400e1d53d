/*
 * Turns the entered counts into table sizes. Count does the rounding for both TableLimitError and
 * NewProblem, so the limit is judged on the same whole numbers the matrix is made with. NewProblem
 * checks nothing itself, so TableLimitError has to give "" first.
 */
#include "cellform/cell_problem.h"

#include <cstdint>

#include "host/numbers.h"

namespace cellform {

RealTable MakeTable(int last_row, int last_col) {
  RealTable table;
  table.rows = last_row + 1;
  table.cols = last_col + 1;
  table.cells.assign(static_cast<std::size_t>(table.rows) * table.cols, 0.0f);
  return table;
}

int Count(float value) { return host::ToInt32(value); }

int Machines(const CellProblem& problem) { return Count(problem.MachineCount); }

int Components(const CellProblem& problem) { return Count(problem.ComponentCount); }

std::string PlainCount(float value) {
  std::string text = host::FreeFormat(value);
  // The last character goes unchecked, the first only when blank, so a minus sign there stays.
  text.pop_back();
  if (text.front() == ' ') text.erase(0, 1);
  return text;
}

std::string TableLimitError(float machines, float components) {
  const std::int64_t m = Count(machines);
  const std::int64_t n = Count(components);
  // The square holds M to 127 even when N is 0: 128 × 128 = 16384 fits, 129 × 129 = 16641 does
  // not. In 64 bits neither product can overflow.
  if (m >= 0 && n >= 0 && (m + 1) * (m + 1) <= kMaxTableEntries && (n + 1) * (m + 1) <= kMaxTableEntries) return "";
  return "M = " + PlainCount(machines) + " and N = " + PlainCount(components) +
         " do not fit the tables: M from 0 to 127, N from 0, (M + 1)(N + 1) at most 16384";
}

CellProblem NewProblem(float machines, float components, float percentage) {
  CellProblem problem;
  problem.MachineCount = machines;
  problem.ComponentCount = components;
  problem.Percentage = percentage;
  problem.MachineComponentMatrix = MakeTable(Count(components), Count(machines));
  return problem;
}

}  // namespace cellform
