#pragma once

#include <QHash>
#include <cstddef>
#include <list>

/// A map that keeps the total cost of its entries within a budget: when a
/// new entry would exceed it, the entries used longest ago leave first. A
/// lookup that finds its entry makes it the most recently used.
template <typename Key, typename Value>
class TLruCache {
 public:
  explicit TLruCache(std::size_t Budget) : FBudget(Budget) {}

  /// The entry for K, or nullptr. The pointer holds until the next Insert.
  Value* Find(const Key& K) {
    const auto it = FIndex.constFind(K);
    if (it == FIndex.constEnd()) return nullptr;
    FOrder.splice(FOrder.begin(), FOrder, *it);
    return &(*it)->Data;
  }

  /// Stores V under K (which must not be present) and returns it. An entry
  /// costing more than the whole budget is still kept, alone.
  Value& Insert(const Key& K, Value V, std::size_t Cost) {
    EvictDownTo(FBudget > Cost ? FBudget - Cost : 0);
    FOrder.push_front(Entry{K, std::move(V), Cost});
    FIndex.insert(K, FOrder.begin());
    FCost += Cost;
    return FOrder.front().Data;
  }

  /// A lower budget lets the entries used longest ago go at once.
  void SetBudget(std::size_t Budget) {
    FBudget = Budget;
    EvictDownTo(FBudget);
  }

  std::size_t Cost() const { return FCost; }
  /// Calls F with every value, most recently used first; changes no order.
  template <typename F>
  void ForEach(F&& Visit) const {
    for (const Entry& e : FOrder) Visit(e.Data);
  }
  qsizetype Count() const { return FIndex.size(); }

 private:
  void EvictDownTo(std::size_t Cost) {
    while (!FOrder.empty() && FCost > Cost) {
      FCost -= FOrder.back().Cost;
      FIndex.remove(FOrder.back().K);
      FOrder.pop_back();
    }
  }

  struct Entry {
    Key K;
    Value Data;
    std::size_t Cost;
  };
  std::size_t FBudget;
  std::size_t FCost = 0;
  std::list<Entry> FOrder;  // most recently used first
  QHash<Key, typename std::list<Entry>::iterator> FIndex;
};
