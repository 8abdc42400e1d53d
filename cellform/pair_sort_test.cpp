/*
 * Compares SortPairs, entry by entry, with a plain exchange sort on the same list. What is at
 * stake is the order of equal scores, which the exchange sort does not keep as listed, so the
 * lists are chosen to be rich in ties. ListOf builds them from bare scores, and the last test
 * takes them from scored matrices instead.
 */
#include "cellform/pair_sort.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <utility>
#include <vector>

#include "cellform/matrix_fixture.h"

namespace cellform {
namespace {

// The exchange sort itself, n² comparisons: the order SortPairs must give.
std::vector<PairEntry> ExchangeSorted(std::vector<PairEntry> list) {
  // Ties can change order: scores 2a, 2b, 3 become 3, 2b, 2a, where a stable sort would give 3,
  // 2a, 2b. Entry 0 stays out of the sort, and writing i + 1 < size avoids an unsigned wrap on an
  // empty list.
  for (std::size_t i = 1; i + 1 < list.size(); ++i)
    for (std::size_t j = i + 1; j < list.size(); ++j)
      if (list[i].score < list[j].score) std::swap(list[i], list[j]);
  return list;
}

// Entry 0 and then the scores, each with its own pair so that any change in
// the order of equal scores shows.
std::vector<PairEntry> ListOf(const std::vector<float>& scores) {
  std::vector<PairEntry> list(1);
  for (std::size_t i = 0; i < scores.size(); ++i) list.push_back({scores[i], static_cast<int>(i) + 1, 0});
  return list;
}

void ExpectExchangeOrder(const std::vector<PairEntry>& list) {
  Grouping work;
  work.PairList = list;
  SortPairs(work);
  ASSERT_EQ(work.PairList, ExchangeSorted(list));
}

TEST(SortPairs, EqualsTheExchangeSortOnRandomListsWithManyTies) {
  std::mt19937 rng(2024);
  for (int trial = 0; trial < 3000; ++trial) {
    // Sizes run from 0 to 59 with at most 6 distinct scores, so any list of 7 or more entries has
    // a tie.
    const int size = static_cast<int>(rng() % 60);
    const int distinct = 1 + static_cast<int>(rng() % 6);
    std::vector<float> scores;
    for (int i = 0; i < size; ++i) scores.push_back(static_cast<float>(1 + rng() % distinct));
    SCOPED_TRACE("trial " + std::to_string(trial));
    ExpectExchangeOrder(ListOf(scores));
  }
}

TEST(SortPairs, EqualsTheExchangeSortOnOrderedAndConstantLists) {
  constexpr int kSize = 400;
  struct Case {
    const char* what;
    float (*score)(int i);
  };
  const Case cases[] = {
      {"ascending", [](int i) { return static_cast<float>(i); }},
      {"descending", [](int i) { return static_cast<float>(kSize - i); }},
      {"constant", [](int) { return 3.0f; }},
      {"ascending in steps of three", [](int i) { return static_cast<float>(i / 3); }},
      {"descending in steps of three", [](int i) { return static_cast<float>((kSize - i) / 3); }},
      {"a saw tooth", [](int i) { return static_cast<float>(i % 7); }},
      {"fractions", [](int i) { return 0.5f + static_cast<float>(i % 5) * 0.25f; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<float> scores;
    for (int i = 0; i < kSize; ++i) scores.push_back(c.score(i));
    ExpectExchangeOrder(ListOf(scores));
  }
  // The smallest lists, with no pair and with one, where there is nothing to exchange.
  ExpectExchangeOrder(ListOf({}));
  ExpectExchangeOrder(ListOf({5}));
}

TEST(SortPairs, EqualsTheExchangeSortOnTheLargestProblems) {
  for (const auto& [what, problem] : {std::pair{"dense", fixtures::RandomCells(50, 50, 1)},
                                      std::pair{"cells with noise", fixtures::RandomCells(80, 5, 8)}}) {
    SCOPED_TRACE(what);
    Grouping work;
    // The scores must be in `work` before ListPairs makes the list from them.
    ScorePairs(IncidenceOf(problem), work);
    ListPairs(Machines(problem), work);
    ExpectExchangeOrder(work.PairList);
  }
}

}  // namespace
}  // namespace cellform
