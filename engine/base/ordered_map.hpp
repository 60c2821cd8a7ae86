/*
 * Wraps a std::list of key and value pairs. The mutable `find` does the searching: its const twin,
 * `contains`, `at`, `try_emplace` and erasing by key all go through it, and the index operator
 * goes through `try_emplace`. New entries join at the back. List nodes stay where they are, so a
 * reference or iterator to an entry survives insertions and the erasing of other entries.
 */
#pragma once

#include <algorithm>
#include <initializer_list>
#include <list>
#include <utility>

#include "engine/base/errors.hpp"

namespace Kelvane {

/// A small map that keeps insertion order and never moves its values. Lookup is linear.
template <class Key, class Value>
class OrderedMap {
 public:
  using key_type = Key;
  using mapped_type = Value;
  using value_type = std::pair<Key, Value>;
  using iterator = std::list<value_type>::iterator;
  using const_iterator = std::list<value_type>::const_iterator;

  OrderedMap() = default;
  // Entries are taken as given: a key listed twice is kept twice, and `find` stops at the first.
  OrderedMap(std::initializer_list<value_type> entries) : _entries(entries) {}

  iterator begin() { return _entries.begin(); }
  iterator end() { return _entries.end(); }
  const_iterator begin() const { return _entries.begin(); }
  const_iterator end() const { return _entries.end(); }
  size_t size() const { return _entries.size(); }
  bool empty() const { return _entries.empty(); }
  void clear() { _entries.clear(); }

  iterator find(const auto& key) {
    return std::find_if(begin(), end(), [&](const value_type& entry) { return entry.first == key; });
  }
  const_iterator find(const auto& key) const { return const_cast<OrderedMap*>(this)->find(key); }
  bool contains(const auto& key) const { return find(key) != end(); }

  Value& at(const auto& key) {
    const auto entry = find(key);
    if (entry == end()) throw ArgumentError("The map has no such key");
    return entry->second;
  }
  const Value& at(const auto& key) const { return const_cast<OrderedMap*>(this)->at(key); }
  Value& operator[](const Key& key) { return try_emplace(key).first->second; }

  template <class... Args>
  std::pair<iterator, bool> try_emplace(const Key& key, Args&&... args) {
    if (const auto entry = find(key); entry != end()) return {entry, false};
    // Built only once the key is known to be absent. Without arguments the value is
    // value-initialised, so `map[key]` on a new key of a map to int adds 0.
    _entries.emplace_back(key, Value(std::forward<Args>(args)...));
    return {std::prev(end()), true};
  }

  iterator erase(iterator entry) { return _entries.erase(entry); }
  size_t erase(const Key& key) {
    const auto entry = find(key);
    if (entry == end()) return 0;
    _entries.erase(entry);
    return 1;
  }

  // Order counts: the same entries inserted in another order compare unequal.
  friend bool operator==(const OrderedMap&, const OrderedMap&) = default;

 private:
  std::list<value_type> _entries;
};

}  // namespace Kelvane
