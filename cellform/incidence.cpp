#include "cellform/incidence.h"

namespace cellform {

Incidence IncidenceOf(const CellProblem& problem) {
  Incidence matrix;
  matrix.machines = Machines(problem);
  matrix.components = Components(problem);
  matrix.components_of.resize(static_cast<std::size_t>(matrix.machines) + 1);
  matrix.machines_of.resize(static_cast<std::size_t>(matrix.components) + 1);
  for (int k = 1; k <= matrix.components; ++k)
    for (int m = 1; m <= matrix.machines; ++m)
      if (problem.MachineComponentMatrix(k, m) != 0) {
        matrix.components_of[m].push_back(k);
        matrix.machines_of[k].push_back(m);
        ++matrix.operations;
      }
  return matrix;
}

}  // namespace cellform
