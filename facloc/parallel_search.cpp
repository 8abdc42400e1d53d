#include "facloc/parallel_search.h"

#include <algorithm>
#include <atomic>
#include <barrier>
#include <condition_variable>
#include <exception>
#include <limits>
#include <mutex>
#include <random>
#include <thread>
#include <vector>

namespace facloc {
namespace {

// The seed of the other workers' starts, mixed with their number.
constexpr std::uint32_t kStartSeed = 1905;
constexpr auto kWatchInterval = std::chrono::milliseconds(100);
// The workers compare their bests after every stretch of this many times n²
// moves (at least kLeastStretch): an odd-numbered worker that found no new
// best in the stretch goes on from the best of all. The even ones keep to
// their own, so that the search does not close in on one region.
constexpr std::int64_t kStretchPerPair = 2;
constexpr std::int64_t kLeastStretch = 1000;

Placement WorkerStart(const Placement& start, int worker) {
  if (worker == 0) return start;
  std::seed_seq seeds{kStartSeed, static_cast<std::uint32_t>(worker)};
  std::mt19937 random(seeds);
  Placement shuffled = start;
  std::shuffle(shuffled.begin() + 1, shuffled.end(), random);
  return shuffled;
}

// What the workers and their watcher share. Between two stretches each
// worker leaves its best and whether it found a new one; the last to arrive
// picks the elite and who follows it.
struct Shared {
  explicit Shared(int workers)
      : best_costs(workers), bests(workers), improved(workers), adopt(workers), meeting(workers, Meeting{this}) {
    for (auto& cost : best_costs) cost.store(std::numeric_limits<double>::infinity());
  }

  struct Meeting {
    Shared* shared;
    void operator()() const noexcept { shared->Decide(); }
  };

  void Decide() noexcept {
    const auto elite_at =
        std::min_element(bests.begin(), bests.end(), [](const auto& a, const auto& b) { return a.cost < b.cost; });
    elite = *elite_at;
    for (std::size_t w = 0; w < bests.size(); ++w) adopt[w] = w % 2 == 1 && !improved[w] && bests[w].cost > elite.cost;
    halt = stop.load();
  }

  std::atomic<bool> stop{false};
  std::vector<std::atomic<double>> best_costs;
  std::vector<CostedAssignment> bests;
  std::vector<char> improved, adopt;
  CostedAssignment elite;
  bool halt = false;
  std::barrier<Meeting> meeting;
  std::mutex mutex;
  std::condition_variable finished_one;
  int finished = 0;
};

double BestSoFar(const Shared& shared) {
  double best = std::numeric_limits<double>::infinity();
  for (const auto& cost : shared.best_costs) best = std::min(best, cost.load(std::memory_order_relaxed));
  return best;
}

// One worker's stretches, until its moves are made, its best is enough or
// the run is stopped.
CostedAssignment RunWorker(const DoubleProblem& problem, const Placement& start, std::int64_t moves, int w,
                           double enough, Shared& shared) {
  const int n = problem.n;
  const std::int64_t stretch = std::max(kLeastStretch, kStretchPerPair * n * n);
  TabuWalk walk = StartWalk(problem, WorkerStart(start, w), w);
  shared.best_costs[w].store(walk.best.cost, std::memory_order_relaxed);
  for (;;) {
    const double before = walk.best.cost;
    Walk(walk, std::min(moves, walk.move + stretch), enough, {&shared.stop, &shared.best_costs[w]});
    shared.bests[w] = walk.best;
    shared.improved[w] = walk.best.cost < before;
    if (walk.move >= moves || walk.best.cost <= enough || n < 2) {
      shared.meeting.arrive_and_drop();
      break;
    }
    shared.meeting.arrive_and_wait();
    if (shared.halt) break;
    if (shared.adopt[w]) Adopt(walk, shared.elite);
  }
  return Result(walk);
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
        results[w] = RunWorker(problem, start, moves, w, enough, shared);
      } catch (...) {
        // A failed allocation: the others stop, no longer waited for at the
        // meeting, and the failure is thrown on once all have finished.
        failures[w] = std::current_exception();
        shared.stop = true;
        shared.meeting.arrive_and_drop();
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
