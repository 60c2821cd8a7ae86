#pragma once

#include <algorithm>
#include <ranges>
#include <vector>

#include "engine/base/errors.hpp"
#include "engine/base/random.hpp"

namespace Kelvane::Utilities {

/// The position of the first item that matches, or -1.
int FindIndex(const std::ranges::forward_range auto& items, auto matches) {
  const auto found = std::ranges::find_if(items, matches);
  return found == std::ranges::end(items) ? -1 : int(std::ranges::distance(std::ranges::begin(items), found));
}

/// The first item whose member has the value, or null.
template <std::ranges::forward_range Items>
auto* FindBy(Items& items, auto member, const auto& value) {
  const auto found = std::ranges::find(items, value, member);
  return found == std::ranges::end(items) ? nullptr : &*found;
}

bool Contains(const std::ranges::input_range auto& items, const auto& value) {
  return std::ranges::find(items, value) != std::ranges::end(items);
}

/// Takes an item out and puts it back so that it ends up at `newIndex`.
template <class T>
void Move(std::vector<T>& items, size_t oldIndex, size_t newIndex) {
  if (std::max(oldIndex, newIndex) >= items.size()) throw ArgumentError("The index is outside the list");
  T item = std::move(items[oldIndex]);
  items.erase(items.begin() + oldIndex);
  items.insert(items.begin() + newIndex, std::move(item));
}

/// The items in a random order that is one single cycle, so that of two or more none keeps its place.
template <std::ranges::input_range Items>
auto Shuffle(const Items& source, Random& random = Random::Game()) {
  std::vector<std::ranges::range_value_t<Items>> items(std::ranges::begin(source), std::ranges::end(source));
  const int count = int(items.size());
  for (int index = 0; index < count - 1; ++index) std::swap(items[index], items[random.Range(index + 1, count)]);
  return items;
}

template <class Map>
Map::mapped_type SafeGetValue(const Map& map, const auto& key, typename Map::mapped_type defaultValue = {}) {
  const auto found = map.find(key);
  return found == map.end() ? defaultValue : found->second;
}

}  // namespace Kelvane::Utilities
