// The order the exchange sort leaves the pairs in, found in O(n log n).
//
// Pass i of the sort carries the running maximum of entries i.. to place i:
// each entry higher than all before it in the pass moves to the place of the
// next higher one, the highest to place i, and nothing else moves. Seen from
// one score, its entries then behave as a queue: each joins at the back in
// list order, and each higher entry after the first of them turns the queue,
// its front to its back, in the pass that takes a higher entry to the front.
// Once every higher entry has gone, the queue is taken off in its order. So
// the sort's order among equal scores is that queue's final order.

#include "cellform/pair_sort.h"

#include <algorithm>
#include <numeric>
#include <span>
#include <utility>
#include <vector>

namespace cellform {

namespace {

// How many marked places there are up to a place, and where the n-th one
// is, each in log time (a Fenwick tree over places 1..size).
struct PlaceCounts {
  std::vector<int> tree;  // tree[0] is unused
};

PlaceCounts NoPlaces(int size) { return {std::vector<int>(static_cast<std::size_t>(size) + 1, 0)}; }

void Mark(PlaceCounts& counts, int place, int change) {
  for (; place < static_cast<int>(counts.tree.size()); place += place & -place) counts.tree[place] += change;
}

int MarkedUpTo(const PlaceCounts& counts, int place) {
  int marked = 0;
  for (; place > 0; place -= place & -place) marked += counts.tree[place];
  return marked;
}

// The place of the n-th marked place (n from 1); there must be n.
int NthMarked(const PlaceCounts& counts, int n) {
  const int size = static_cast<int>(counts.tree.size()) - 1;
  int step = 1;
  while (step * 2 <= size) step *= 2;
  int place = 0;
  for (; step > 0; step /= 2)
    if (place + step <= size && counts.tree[place + step] < n) {
      place += step;
      n -= counts.tree[place];
    }
  return place + 1;
}

// The final queue order of the entries of one score, given their places in
// the list, ascending, and the places of every higher entry: for each slot
// of the result, which entry (an index into `places`) ends there.
std::vector<int> QueueOrder(std::span<const int> places, const PlaceCounts& higher, int list_size) {
  const int size = static_cast<int>(places.size());
  // turns[j]: how often the queue of entries 0..j turns before entry j + 1
  // joins (or for good, after the last entry); a full round changes nothing.
  std::vector<int> turns(places.size());
  for (int j = 0; j < size; ++j) {
    const int next = j + 1 < size ? places[j + 1] : list_size + 1;
    turns[j] = (MarkedUpTo(higher, next - 1) - MarkedUpTo(higher, places[j])) % (j + 1);
  }
  // Undone from the last entry: the queue as it stood once entry j had
  // joined and turned fills the slots still free, in slot order, starting
  // at the free slot of rank `front` and wrapping round.
  std::vector<int> order(places.size());
  PlaceCounts free = NoPlaces(size);
  for (int slot = 1; slot <= size; ++slot) Mark(free, slot, 1);
  int front = 0;
  for (int j = size - 1; j >= 0; --j) {
    const int queue = j + 1;
    const int rank = (front + queue - 1 - turns[j]) % queue;  // entry j joined at the back
    const int slot = NthMarked(free, rank + 1);
    order[slot - 1] = j;
    Mark(free, slot, -1);
    const int front_before_turns = (front + queue - turns[j]) % queue;
    front = front_before_turns > rank ? front_before_turns - 1 : front_before_turns;
  }
  return order;
}

}  // namespace

void SortPairs(Grouping& work) {
  std::vector<PairEntry>& list = work.PairList;
  const int size = static_cast<int>(list.size()) - 1;
  std::vector<int> by_score(static_cast<std::size_t>(size));
  std::iota(by_score.begin(), by_score.end(), 1);
  std::stable_sort(by_score.begin(), by_score.end(), [&](int a, int b) { return list[a].score > list[b].score; });
  std::vector<PairEntry> sorted(list.size());
  PlaceCounts higher = NoPlaces(size);
  for (int first = 0; first < size;) {
    int end = first + 1;
    while (end < size && list[by_score[end]].score == list[by_score[first]].score) ++end;
    const std::span<const int> equal(by_score.data() + first, static_cast<std::size_t>(end - first));
    const std::vector<int> order = QueueOrder(equal, higher, size);
    for (std::size_t slot = 0; slot < order.size(); ++slot) sorted[first + 1 + slot] = list[equal[order[slot]]];
    for (int place : equal) Mark(higher, place, 1);
    first = end;
  }
  list = std::move(sorted);
}

}  // namespace cellform
