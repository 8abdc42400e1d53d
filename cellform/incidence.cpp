/*
 * Keeps a sparse matrix as lists in both directions. NoOperations sizes the lists, AddOperation
 * fills both sides, and IncidenceOf feeds it the non-zero cells component by component with
 * machines ascending. That order is what lets Uses find a component by binary search.
 */
#include "cellform/incidence.h"

#include <algorithm>

namespace cellform {

std::string BatchLimitError(float machines, float components) {
  const int m = Count(machines);
  const int n = Count(components);
  if (m >= 0 && n >= 0 && m <= kBatchMachines && n <= kBatchComponents) return "";
  return "M = " + PlainCount(machines) + " and N = " + PlainCount(components) +
         " are more than a batch run takes: M from 0 to " + std::to_string(kBatchMachines) + ", N from 0 to " +
         std::to_string(kBatchComponents);
}

Incidence NoOperations(int machines, int components) {
  Incidence matrix;
  matrix.machines = machines;
  matrix.components = components;
  // One slot more than the count lets numbers from 1 serve as indexes directly; slot 0 is a
  // placeholder.
  matrix.components_of.resize(static_cast<std::size_t>(machines) + 1);
  matrix.machines_of.resize(static_cast<std::size_t>(components) + 1);
  matrix.values_of.resize(static_cast<std::size_t>(components) + 1);
  return matrix;
}

void AddOperation(Incidence& matrix, int k, int m, float value) {
  matrix.components_of[m].push_back(k);
  // The machine and its value are appended together, so a position in machines_of[k] matches the
  // same position in values_of[k].
  matrix.machines_of[k].push_back(m);
  matrix.values_of[k].push_back(value);
  ++matrix.operations;
}

bool Uses(const Incidence& matrix, int k, int m) {
  const std::vector<int>& components = matrix.components_of[m];
  return std::binary_search(components.begin(), components.end(), k);
}

Incidence IncidenceOf(const CellProblem& problem) {
  Incidence matrix = NoOperations(Machines(problem), Components(problem));
  for (int k = 1; k <= matrix.components; ++k)
    for (int m = 1; m <= matrix.machines; ++m)
      if (const float value = problem.MachineComponentMatrix(k, m); value != 0) AddOperation(matrix, k, m, value);
  return matrix;
}

}  // namespace cellform
