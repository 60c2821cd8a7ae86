#pragma once

#include "engine/base/ordered_map.hpp"
#include "engine/reactive/reactive_collection.hpp"

namespace Kelvane {

/// A map in insertion order that reports its changes. A constant reference is its read-only form.
template <class K, class V>
class ReactiveMap : public ChangeEvents<K, V> {
 public:
  using key_type = K;
  using mapped_type = V;

  auto begin() const { return _entries.begin(); }
  auto end() const { return _entries.end(); }
  int Count() const { return static_cast<int>(_entries.size()); }
  bool Contains(const K& key) const { return _entries.contains(key); }

  /// Null when absent. A change made through the pointer is not reported.
  V* Find(const K& key) {
    const auto entry = _entries.find(key);
    return entry == _entries.end() ? nullptr : &entry->second;
  }
  const V* Find(const K& key) const { return const_cast<ReactiveMap*>(this)->Find(key); }

  /// Adds or replaces.
  void Set(const K& key, V value) {
    if (V* held = Find(key)) {
      V old = std::exchange(*held, value);
      this->_replaced.OnNext({key, std::move(old), std::move(value)});
      return;
    }
    _entries.try_emplace(key, value);
    this->_added.OnNext({key, std::move(value)});
    this->_count.OnNext(Count());
  }

  bool Remove(K key) {
    V* held = Find(key);
    if (!held) return false;
    V value = std::move(*held);
    _entries.erase(key);
    this->_removed.OnNext({std::move(key), std::move(value)});
    this->_count.OnNext(Count());
    return true;
  }

  void Clear() { this->Reset(_entries); }

 private:
  OrderedMap<K, V> _entries;
};

}  // namespace Kelvane
