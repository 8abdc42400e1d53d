#pragma once
// The machine-component matrix as lists of its operations, both ways, with
// their values: what the batch run and the search read, in memory of the
// order of the operations, for matrices far larger than the menu's tables.

#include <string>
#include <vector>

#include "cellform/cell_problem.h"

namespace cellform {

/// The largest matrix a batch run takes, far beyond the menu's tables.
inline constexpr int kBatchMachines = 2000;
inline constexpr int kBatchComponents = 10000;

/// Why a batch run cannot take a matrix of these counts ("M = 3000 and N = 3
/// are more than a batch run takes: ..."), or "" when it can.
std::string BatchLimitError(float machines, float components);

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

/// Whether component k uses machine m.
bool Uses(const Incidence& matrix, int k, int m);

/// The operations of the problem's matrix: every non-zero value is one.
Incidence IncidenceOf(const CellProblem& problem);

}  // namespace cellform
