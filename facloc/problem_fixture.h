#pragma once
// Problems for the tests: small hand-made ones, public benchmark instances
// from testdata/, and the input files a problem is read from.

#include <filesystem>
#include <initializer_list>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "facloc/full_cost.h"
#include "facloc/problem.h"
#include "facloc/tabu_search.h"
#include "host/testing/scratch_dir.h"

namespace facloc {

using Rows = std::initializer_list<std::initializer_list<float>>;

/// A matrix from its rows, counted from 1.
Matrix MakeMatrix(Rows rows);

/// An assignment from P(1), P(2), ...
Assignment MakeAssignment(std::initializer_list<int> locations);
Placement MakePlacement(std::initializer_list<int> locations);

/// A problem of rows.size() facilities; without costs it has no cost file.
FacilityProblem MakeProblem(Rows distances, Rows flows, Rows costs = {});

/// The path of testdata/FILE.
std::filesystem::path TestData(std::string_view file);

/// A benchmark instance from testdata/NAME.dat, read as --qaplib reads it:
/// in single precision for the heuristic, and exactly.
FacilityProblem Instance(std::string_view name);
DoubleProblem ExactInstance(std::string_view name);

/// The names of the benchmark instances in testdata/, in order.
std::vector<std::string> InstanceNames();

/// The best known value of an instance (testdata/NAME.sln) and its assignment.
struct KnownSolution {
  double value = 0;
  Assignment P{};
};
KnownSolution KnownBest(std::string_view name);

/// A problem of n facilities with small whole distances, flows and
/// variable costs, not symmetric and with flows and distances on the
/// diagonal, so that every term of the cost counts; exact in any precision.
FacilityProblem RandomProblem(int n, std::mt19937& random);

/// A random assignment of n facilities.
Assignment RandomAssignment(int n, std::mt19937& random);

/// A cheapest assignment, found by trying every one (n up to 8 or so).
CostedAssignment EnumeratedOptimum(const DoubleProblem& problem);
CostedAssignment EnumeratedOptimum(const FacilityProblem& problem);

/// Writes the problem's input files into `dir`, one value per line (the
/// costs a row per line), as "mac.DAT", "dist.DAT", "flow.DAT" and, when the
/// problem has a cost file, "cost.DAT".
void WriteInputFiles(const host::ScratchDir& dir, const FacilityProblem& problem);

}  // namespace facloc
