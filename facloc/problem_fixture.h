#pragma once
// Problems for the tests: small hand-made ones, public benchmark instances
// from testdata/, and the input files a problem is read from.

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>

#include "console/script/rig.h"
#include "facloc/problem.h"

namespace facloc {

using Rows = std::initializer_list<std::initializer_list<float>>;

/// A matrix from its rows, counted from 1.
Matrix MakeMatrix(Rows rows);

/// An assignment from P(1), P(2), ...
Assignment MakeAssignment(std::initializer_list<int> locations);

/// A problem of rows.size() facilities; without costs it has no cost file.
FacilityProblem MakeProblem(Rows distances, Rows flows, Rows costs = {});

/// A benchmark instance from testdata/NAME.dat: n, the flows, the
/// distances; no variable costs.
FacilityProblem Instance(std::string_view name);

/// The best known value of an instance (testdata/NAME.sln) and its assignment.
struct KnownSolution {
  double value = 0;
  Assignment P{};
};
KnownSolution KnownBest(std::string_view name);

/// The flow cost plus variable cost of P, in double precision.
double ExactCost(const FacilityProblem& problem, const Assignment& P);

/// Writes the problem's input files into `dir`, one value per line (the
/// costs a row per line), as "mac.DAT", "dist.DAT", "flow.DAT" and, when the
/// problem has a cost file, "cost.DAT".
void WriteInputFiles(const console::ScratchDir& dir, const FacilityProblem& problem);

}  // namespace facloc
