#include "facloc/branch_and_bound.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <numeric>
#include <vector>

#include "facloc/improvement.h"
#include "facloc/optimal_assignment.h"

namespace facloc {
namespace {

// Nodes between two looks at the clock.
constexpr std::int64_t kNodesPerClockCheck = 256;
constexpr auto kProgressInterval = std::chrono::milliseconds(100);

// The tree: facilities are placed in `order`, at depth d facility order[d].
struct Tree {
  const DoubleProblem& problem;
  std::optional<Clock::time_point> deadline;
  std::vector<int> order;
  Placement P;                ///< 0 for a facility not yet placed
  std::vector<bool> taken;    ///< locations in use
  std::vector<double> floor;  ///< the least that the subtree searched at each depth may hold
  CostedAssignment best;
  const ProofProgress& progress;
  Clock::time_point last_progress = Clock::now();
  std::int64_t nodes = 0;
  bool cut = false;
};

// The least that the subtrees not yet searched may hold.
double Reached(const Tree& tree) {
  return std::min(tree.best.cost, *std::min_element(tree.floor.begin(), tree.floor.end()));
}

// At a look at the clock: whether the time is up, and the progress.
bool TimeIsUp(Tree& tree) {
  const Clock::time_point now = Clock::now();
  if (tree.progress && now - tree.last_progress >= kProgressInterval) {
    tree.progress(tree.best.cost, Reached(tree));
    tree.last_progress = now;
  }
  return tree.deadline && now >= *tree.deadline;
}

// Facilities with the most flow first: their placement settles most.
std::vector<int> BranchingOrder(const DoubleProblem& problem) {
  const int n = problem.n;
  std::vector<double> flow(n + 1, 0);
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j)
      if (i != j) flow[i] += std::abs(problem.F[i][j]) + std::abs(problem.F[j][i]);
  std::vector<int> order(n);
  std::iota(order.begin(), order.end(), 1);
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return flow[a] > flow[b]; });
  return order;
}

// No cheaper assignment below a node of this bound.
bool Beaten(const Tree& tree, double bound) {
  const double rounding = OptimalityThreshold(tree.best.cost) - tree.best.cost;
  return bound >= tree.best.cost - rounding;
}

// What facility i at location k adds with the facilities placed so far.
double WithPlaced(const Tree& tree, int depth, int i, int k) {
  const DoubleProblem& pr = tree.problem;
  double cost = 0;
  for (int d = 0; d < depth; ++d) {
    const int j = tree.order[d];
    const int l = tree.P[j];
    cost += pr.F[i][j] * pr.D[k][l] + pr.F[j][i] * pr.D[l][k];
  }
  return cost;
}

// The Gilmore–Lawler costs of the open facilities (rows, in branching
// order) at the free locations (columns, ascending).
Table OpenCosts(const Tree& tree, int depth, const std::vector<int>& locations) {
  const DoubleProblem& pr = tree.problem;
  const int m = static_cast<int>(locations.size());
  std::vector<std::vector<double>> distances(m);
  for (int b = 0; b < m; ++b) {
    const int k = locations[b];
    for (const int l : locations)
      if (l != k) distances[b].push_back(pr.D[k][l]);
    std::sort(distances[b].begin(), distances[b].end());
  }
  Table costs(m);
  std::vector<double> flows;
  for (int a = 0; a < m; ++a) {
    const int i = tree.order[depth + a];
    flows.clear();
    for (int c = 0; c < m; ++c)
      if (c != a) flows.push_back(pr.F[i][tree.order[depth + c]]);
    std::sort(flows.begin(), flows.end(), std::greater<>());
    for (int b = 0; b < m; ++b) {
      const int k = locations[b];
      double cost = pr.V[i][k] + pr.F[i][i] * pr.D[k][k] + WithPlaced(tree, depth, i, k);
      for (int t = 0; t + 1 < m; ++t) cost += flows[t] * distances[b][t];
      costs[a + 1][b + 1] = cost;
    }
  }
  return costs;
}

// `floor`: what the node's ancestors proved of it.
void Visit(Tree& tree, int depth, double fixed, double floor) {
  const DoubleProblem& pr = tree.problem;
  const int n = pr.n;
  if (depth == n) {
    if (fixed < tree.best.cost) tree.best = {tree.P, fixed};
    return;
  }
  if (++tree.nodes % kNodesPerClockCheck == 0 && TimeIsUp(tree)) {
    tree.cut = true;
    return;
  }
  std::vector<int> locations;
  for (int k = 1; k <= n; ++k)
    if (!tree.taken[k]) locations.push_back(k);
  const Table costs = OpenCosts(tree, depth, locations);
  const AssignmentWithDuals cheapest = SolveAssignment(costs);
  const double bound = std::max(floor, fixed + std::accumulate(cheapest.u.begin() + 1, cheapest.u.end(), 0.0) +
                                           std::accumulate(cheapest.v.begin() + 1, cheapest.v.end(), 0.0));
  if (Beaten(tree, bound)) return;
  // Facility f (row 1) at a location: at least the bound plus the reduced
  // cost of that cell, so the children are taken cheapest first.
  const int m = static_cast<int>(locations.size());
  const int f = tree.order[depth];
  std::vector<std::pair<double, int>> children;
  for (int b = 1; b <= m; ++b) children.emplace_back(bound + costs[1][b] - cheapest.u[1] - cheapest.v[b], b - 1);
  std::stable_sort(children.begin(), children.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
  for (const auto& [child_floor, b] : children) {
    if (Beaten(tree, child_floor)) break;
    const int k = locations[b];
    tree.floor[depth] = child_floor;
    const double added = pr.V[f][k] + pr.F[f][f] * pr.D[k][k] + WithPlaced(tree, depth, f, k);
    tree.P[f] = k;
    tree.taken[k] = true;
    Visit(tree, depth + 1, fixed + added, child_floor);
    tree.taken[k] = false;
    tree.P[f] = 0;
    if (tree.cut) return;
  }
  tree.floor[depth] = std::numeric_limits<double>::infinity();
}

}  // namespace

Proof ProveOptimum(const DoubleProblem& problem, const CostedAssignment& incumbent,
                   std::optional<Clock::time_point> deadline, const ProofProgress& progress) {
  const int n = problem.n;
  Tree tree{problem,
            deadline,
            BranchingOrder(problem),
            Placement(n + 1, 0),
            std::vector<bool>(n + 1, false),
            std::vector<double>(n + 1, std::numeric_limits<double>::infinity()),
            incumbent,
            progress};
  Visit(tree, 0, 0, -std::numeric_limits<double>::infinity());
  Proof proof{tree.best, tree.best.cost, !tree.cut, tree.nodes};
  if (tree.cut) proof.bound = Reached(tree);
  return proof;
}

}  // namespace facloc
