#pragma once
// Small hand-checked problems for the tests, written as the machines the
// components use.

#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "cellform/cell_problem.h"
#include "cellform/incidence.h"
#include "cellform/published_matrix.h"

namespace cellform::fixtures {

/// `count` components in a row that all use `machines`.
struct Rows {
  int count = 1;
  std::vector<int> machines;
};

/// A problem whose components, numbered from 1 in the order given, use the
/// machines of their rows (matrix value 1); every other value is 0.
inline CellProblem FromUses(int machines, float percentage, const std::vector<Rows>& rows) {
  int components = 0;
  for (const Rows& r : rows) components += r.count;
  CellProblem problem = NewProblem(static_cast<float>(machines), static_cast<float>(components), percentage);
  int k = 0;
  for (const Rows& r : rows)
    for (int i = 0; i < r.count; ++i) {
      ++k;
      for (int m : r.machines) problem.MachineComponentMatrix(k, m) = 1;
    }
  return problem;
}

/// A published instance from testdata/ (machines with the parts they
/// process) as a problem: part k on machine m is A(k, m) = 1.
inline CellProblem FromPublished(const std::string& file, float percentage) {
  CellProblem problem;
  std::string err;
  if (!ReadPublishedMatrix(CELLFORM_TESTDATA, file, &problem, &err)) throw std::runtime_error(err);
  problem.Percentage = percentage;
  return problem;
}

/// The largest problem the tables hold, 127 × 127: components and machines
/// fall into `blocks` equal bands, and a value is 1 with the chance
/// `inside_percent` where a component's band meets its machine's band,
/// `outside_percent` elsewhere, always from the same seed.
inline CellProblem RandomCells(int inside_percent, int outside_percent, int blocks) {
  constexpr int kSize = 127;
  constexpr unsigned kSeed = 12345;
  CellProblem problem = NewProblem(kSize, kSize, 0.5f);
  std::mt19937 rng(kSeed);
  const int block = (kSize + blocks - 1) / blocks;
  for (int k = 1; k <= kSize; ++k)
    for (int m = 1; m <= kSize; ++m) {
      const bool inside = (k - 1) / block == (m - 1) / block;
      if (static_cast<int>(rng() % 100) < (inside ? inside_percent : outside_percent))
        problem.MachineComponentMatrix(k, m) = 1;
    }
  return problem;
}

/// Planted cells with noise, as its operations: machines and components fall
/// into `cells` equal bands, and an entry is 1 with the chance
/// `inside_per_mille` / 1000 where a component's band meets its machine's,
/// `outside_per_mille` / 1000 elsewhere, from `seed`.
inline Incidence PlantedCells(int machines, int components, int cells, int inside_per_mille, int outside_per_mille,
                              unsigned seed) {
  constexpr unsigned kPerMille = 1000;
  Incidence matrix = NoOperations(machines, components);
  std::mt19937 rng(seed);
  const int machine_band = (machines + cells - 1) / cells;
  const int component_band = (components + cells - 1) / cells;
  for (int k = 1; k <= components; ++k)
    for (int m = 1; m <= machines; ++m) {
      const bool inside = (k - 1) / component_band == (m - 1) / machine_band;
      if (static_cast<int>(rng() % kPerMille) < (inside ? inside_per_mille : outside_per_mille))
        AddOperation(matrix, k, m, 1);
    }
  return matrix;
}

}  // namespace cellform::fixtures
