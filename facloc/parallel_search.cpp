#include "facloc/parallel_search.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <limits>
#include <memory>
#include <mutex>
#include <random>
#include <thread>
#include <vector>

namespace facloc {
namespace {

// The seed of the other workers' starts, mixed with their number.
constexpr std::uint32_t kStartSeed = 1905;
constexpr auto kWatchInterval = std::chrono::milliseconds(100);

Placement WorkerStart(const Placement& start, int worker) {
  if (worker == 0) return start;
  std::seed_seq seeds{kStartSeed, static_cast<std::uint32_t>(worker)};
  std::mt19937 random(seeds);
  Placement shuffled = start;
  std::shuffle(shuffled.begin() + 1, shuffled.end(), random);
  return shuffled;
}

// What the workers and their watcher share.
struct Shared {
  std::atomic<bool> stop{false};
  std::vector<std::atomic<double>> best_costs;
  std::mutex mutex;
  std::condition_variable finished_one;
  int finished = 0;
  explicit Shared(int workers) : best_costs(workers) {
    for (auto& cost : best_costs) cost.store(std::numeric_limits<double>::infinity());
  }
};

double BestSoFar(const Shared& shared) {
  double best = std::numeric_limits<double>::infinity();
  for (const auto& cost : shared.best_costs) best = std::min(best, cost.load(std::memory_order_relaxed));
  return best;
}

}  // namespace

CostedAssignment ParallelSearch(const DoubleProblem& problem, const Placement& start, std::int64_t moves, int workers,
                                double enough, std::optional<Clock::time_point> deadline,
                                const ProgressReport& progress) {
  const Clock::time_point began = Clock::now();
  Shared shared(workers);
  std::vector<CostedAssignment> results(workers);
  std::vector<std::exception_ptr> failures(workers);
  std::vector<std::jthread> threads;
  for (int w = 0; w < workers; ++w) {
    threads.emplace_back([&, w] {
      try {
        const Placement from = WorkerStart(start, w);
        shared.best_costs[w].store(FullCost(problem, from), std::memory_order_relaxed);
        results[w] = RobustTabuSearch(problem, from, moves, enough, w, {&shared.stop, &shared.best_costs[w]});
      } catch (...) {
        failures[w] = std::current_exception();
        shared.stop = true;
      }
      const std::lock_guard lock(shared.mutex);
      ++shared.finished;
      shared.finished_one.notify_all();
    });
  }
  {
    std::unique_lock lock(shared.mutex);
    while (shared.finished < workers) {
      shared.finished_one.wait_for(lock, kWatchInterval);
      if (deadline && Clock::now() >= *deadline) shared.stop = true;
      if (progress && shared.finished < workers)
        progress(std::chrono::duration<double>(Clock::now() - began).count(), BestSoFar(shared));
    }
  }
  threads.clear();
  for (const std::exception_ptr& failure : failures)
    if (failure) std::rethrow_exception(failure);
  // Worker 0's start is the given one, so the result never costs more.
  auto cheaper = [](const CostedAssignment& a, const CostedAssignment& b) { return a.cost < b.cost; };
  return *std::min_element(results.begin(), results.end(), cheaper);
}

}  // namespace facloc
