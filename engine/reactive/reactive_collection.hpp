/*
 * Gives a list and the change events it shares with other containers. Each mutation alters the
 * storage first and then notifies synchronously, so a handler sees the container already changed.
 * The specific event comes first, and the count follows only where the size may have changed.
 */
#pragma once

#include <algorithm>
#include <vector>

#include "engine/base/errors.hpp"
#include "engine/reactive/subject.hpp"

namespace Kelvane {

/// What a reactive collection or map reports. `Key` is the index in a collection.
template <class K, class V>
class ChangeEvents {
 public:
  struct Entry {
    K Key;
    V Value;
  };
  struct Replacement {
    K Key;
    V OldValue;
    V NewValue;
  };

  Observable<Entry> OnAdd() const { return _added; }
  Observable<Entry> OnRemove() const { return _removed; }
  Observable<Replacement> OnReplace() const { return _replaced; }
  Observable<> OnReset() const { return _reset; }
  Observable<int> OnCountChanged() const { return _count; }
  /// Every add, remove, replace and reset.
  Observable<> OnChanged() const {
    // The count is left out, since it accompanies other events and would report one add twice.
    return _reset.Merge(_added.AsUnit()).Merge(_removed.AsUnit()).Merge(_replaced.AsUnit());
  }

 protected:
  /// Empties `items` and reports it.
  void Reset(auto& items) {
    // Read before clearing: three items give a reset and then a count of 0, while an empty
    // container gives the reset alone.
    const bool wasEmpty = items.empty();
    items.clear();
    _reset.OnNext();
    if (!wasEmpty) _count.OnNext(0);
  }

  Subject<Entry> _added;
  Subject<Entry> _removed;
  Subject<Replacement> _replaced;
  Subject<> _reset;
  Subject<int> _count;
};

/// A list that reports its changes. A constant reference is its read-only form.
template <class T>
class ReactiveCollection : public ChangeEvents<int, T> {
 public:
  using value_type = T;

  auto begin() const { return _items.begin(); }
  auto end() const { return _items.end(); }
  int Count() const { return static_cast<int>(_items.size()); }
  const std::vector<T>& Items() const { return _items; }
  const T& operator[](int index) const { return _items.at(index); }
  bool Contains(const T& item) const { return std::find(begin(), end(), item) != end(); }

  void Add(T item) { Insert(Count(), std::move(item)); }

  void Insert(int index, T item) {
    // An index equal to the count is valid and appends, which `Add` relies on.
    if (index < 0 || index > Count()) throw ArgumentError("Index is outside the collection");
    _items.insert(begin() + index, item);
    this->_added.OnNext({index, std::move(item)});
    // The count is read after the add handlers ran. If one of them adds a second item to a list
    // that was empty, the inner call reports 2 and this one reports 2 again.
    this->_count.OnNext(Count());
  }

  void Set(int index, T item) {
    // Equal values are not filtered out, so setting the same value still reports a replacement. An
    // index out of range throws before anything changes.
    T old = std::exchange(_items.at(index), item);
    this->_replaced.OnNext({index, std::move(old), std::move(item)});
  }

  void RemoveAt(int index) {
    T item = std::move(_items.at(index));
    _items.erase(begin() + index);
    this->_removed.OnNext({index, std::move(item)});
    this->_count.OnNext(Count());
  }

  bool Remove(const T& item) {
    // Only the first equal item goes; later duplicates stay.
    const auto found = std::find(begin(), end(), item);
    if (found == end()) return false;
    RemoveAt(static_cast<int>(found - begin()));
    return true;
  }

  void Clear() { this->Reset(_items); }

 private:
  std::vector<T> _items;
};

}  // namespace Kelvane
