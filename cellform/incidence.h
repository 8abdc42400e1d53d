#pragma once
// The machine-component matrix as lists of its operations, both ways, with
// their values: what the batch run and the search read, in memory of the
// order of the operations, for matrices far larger than the menu's tables.

#include <vector>

#include "cellform/cell_problem.h"

namespace cellform {

struct Incidence {
  int machines = 0;
  int components = 0;
  int operations = 0;                           ///< e: the non-zero entries
  std::vector<std::vector<int>> components_of;  ///< machines 1..M: the components using them, ascending
  std::vector<std::vector<int>> machines_of;    ///< components 1..N: the machines they use, ascending
  std::vector<std::vector<float>> values_of;    ///< components 1..N: A(k, m) for the machines of machines_of
};

/// An incidence of these counts with no operation.
Incidence NoOperations(int machines, int components);

/// Adds the operation A(k, m) = value (not 0); a component's machines and a
/// machine's components are each added in ascending order.
void AddOperation(Incidence& matrix, int k, int m, float value);

/// The operations of the problem's matrix: every non-zero value is one.
Incidence IncidenceOf(const CellProblem& problem);

}  // namespace cellform
