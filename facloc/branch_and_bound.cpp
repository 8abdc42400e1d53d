#include "facloc/branch_and_bound.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <functional>
#include <limits>
#include <numeric>
#include <thread>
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

// A node one level down: its facility's location, its cost so far and
// the least its subtree may hold.
struct Child {
  double floor;
  int location;
  double fixed;
};

// Bounds the node; its children, cheapest first, unless it is beaten.
// `floor`: what the node's ancestors proved of it.
bool Branch(const Tree& tree, int depth, double fixed, double floor, std::vector<Child>* children) {
  const DoubleProblem& pr = tree.problem;
  const int n = pr.n;
  std::vector<int> locations;
  for (int k = 1; k <= n; ++k)
    if (!tree.taken[k]) locations.push_back(k);
  const Table costs = OpenCosts(tree, depth, locations);
  const AssignmentWithDuals cheapest = SolveAssignment(costs);
  const double bound = std::max(floor, fixed + std::accumulate(cheapest.u.begin() + 1, cheapest.u.end(), 0.0) +
                                           std::accumulate(cheapest.v.begin() + 1, cheapest.v.end(), 0.0));
  if (Beaten(tree, bound)) return false;
  // Facility f (row 1) at a location: at least the bound plus the reduced
  // cost of that cell.
  const int f = tree.order[depth];
  children->clear();
  for (int b = 1; b <= static_cast<int>(locations.size()); ++b) {
    const int k = locations[b - 1];
    children->push_back({bound + std::max(0.0, costs[1][b] - cheapest.u[1] - cheapest.v[b]), k,
                         fixed + pr.V[f][k] + pr.F[f][f] * pr.D[k][k] + WithPlaced(tree, depth, f, k)});
  }
  std::stable_sort(children->begin(), children->end(),
                   [](const Child& x, const Child& y) { return x.floor < y.floor; });
  return true;
}

void Visit(Tree& tree, int depth, double fixed, double floor) {
  const int n = tree.problem.n;
  if (depth == n) {
    if (fixed < tree.best.cost) tree.best = {tree.P, fixed};
    return;
  }
  if (++tree.nodes % kNodesPerClockCheck == 0 && TimeIsUp(tree)) {
    tree.cut = true;
    return;
  }
  std::vector<Child> children;
  if (!Branch(tree, depth, fixed, floor, &children)) return;
  const int f = tree.order[depth];
  for (const Child& child : children) {
    if (Beaten(tree, child.floor)) break;
    tree.floor[depth] = child.floor;
    tree.P[f] = child.location;
    tree.taken[child.location] = true;
    Visit(tree, depth + 1, child.fixed, child.floor);
    tree.taken[child.location] = false;
    tree.P[f] = 0;
    if (tree.cut) return;
  }
  tree.floor[depth] = std::numeric_limits<double>::infinity();
}

// A subtree two levels down: the first two facilities' locations.
struct Task {
  int first, second;
  Child node;
};

// The subtrees below the first two levels that the incumbent does not beat,
// cheapest first.
std::vector<Task> Tasks(Tree& tree) {
  std::vector<Task> tasks;
  std::vector<Child> firsts, seconds;
  if (!Branch(tree, 0, 0, -std::numeric_limits<double>::infinity(), &firsts)) return tasks;
  for (const Child& first : firsts) {
    if (Beaten(tree, first.floor)) break;
    tree.P[tree.order[0]] = first.location;
    tree.taken[first.location] = true;
    if (Branch(tree, 1, first.fixed, first.floor, &seconds))
      for (const Child& second : seconds)
        if (!Beaten(tree, second.floor)) tasks.push_back({first.location, second.location, second});
    tree.taken[first.location] = false;
    tree.P[tree.order[0]] = 0;
  }
  std::stable_sort(tasks.begin(), tasks.end(),
                   [](const Task& x, const Task& y) { return x.node.floor < y.node.floor; });
  return tasks;
}

// How far a task came.
struct TaskResult {
  bool started = false, done = false;
  CostedAssignment best;
  double reached = 0;  ///< the least its unsearched part may hold
  std::int64_t nodes = 0;
};

}  // namespace

Proof ProveOptimum(const DoubleProblem& problem, const CostedAssignment& incumbent,
                   std::optional<Clock::time_point> deadline, int workers, const ProofProgress& progress) {
  const int n = problem.n;
  const ProofProgress quiet;
  Tree root{problem,
            deadline,
            BranchingOrder(problem),
            Placement(n + 1, 0),
            std::vector<bool>(n + 1, false),
            std::vector<double>(n + 1, std::numeric_limits<double>::infinity()),
            incumbent,
            workers == 1 ? progress : quiet};
  if (n < 3) {
    Visit(root, 0, 0, -std::numeric_limits<double>::infinity());
    return {root.best, root.cut ? Reached(root) : root.best.cost, !root.cut, root.nodes};
  }
  // Each subtree searched on its own against the incumbent, so that what it
  // finds does not depend on the others; the first cheapest stands.
  const std::vector<Task> tasks = Tasks(root);
  std::vector<TaskResult> results(tasks.size());
  std::atomic<std::size_t> next{0};
  std::atomic<bool> cut{false};
  auto work = [&] {
    for (std::size_t t; !cut && (t = next++) < tasks.size();) {
      results[t].started = true;
      Tree tree = root;
      tree.P[tree.order[0]] = tasks[t].first;
      tree.P[tree.order[1]] = tasks[t].second;
      tree.taken[tasks[t].first] = tree.taken[tasks[t].second] = true;
      tree.nodes = 0;
      Visit(tree, 2, tasks[t].node.fixed, tasks[t].node.floor);
      results[t] = {true, !tree.cut, tree.best, Reached(tree), tree.nodes};
      if (tree.cut) cut = true;
    }
  };
  {
    std::vector<std::jthread> threads;
    for (int w = 1; w < workers && w < static_cast<int>(tasks.size()); ++w) threads.emplace_back(work);
    work();
  }
  Proof proof{incumbent, 0, true, root.nodes};
  double reached = std::numeric_limits<double>::infinity();
  for (std::size_t t = 0; t < tasks.size(); ++t) {
    const TaskResult& r = results[t];
    proof.nodes += r.nodes;
    if (r.done && r.best.cost < proof.best.cost) proof.best = r.best;
    if (!r.done) proof.complete = false;
    if (!r.done) reached = std::min(reached, r.started ? r.reached : tasks[t].node.floor);
  }
  proof.bound = proof.complete ? proof.best.cost : std::min(proof.best.cost, reached);
  return proof;
}

}  // namespace facloc
