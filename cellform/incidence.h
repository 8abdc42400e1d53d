#pragma once
// The machine-component matrix as lists of its operations, both ways: what
// a search over cells reads, in memory of the order of the operations.

#include <vector>

#include "cellform/cell_problem.h"

namespace cellform {

struct Incidence {
  int machines = 0;
  int components = 0;
  int operations = 0;                           ///< e: the non-zero entries
  std::vector<std::vector<int>> components_of;  ///< machines 1..M: the components using them, ascending
  std::vector<std::vector<int>> machines_of;    ///< components 1..N: the machines they use, ascending
};

/// The operations of the problem's matrix: every non-zero value is one.
Incidence IncidenceOf(const CellProblem& problem);

}  // namespace cellform
