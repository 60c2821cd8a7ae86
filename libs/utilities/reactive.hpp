#pragma once

#include "engine/reactive/reactive_collection.hpp"

namespace Kelvane::Utilities {

/// The collection's add events, after one for each item that it already holds. Subscribe while the collection lives.
template <class T>
auto ObserveAddIncludingExisting(const ReactiveCollection<T>& collection) {
  using Entry = ReactiveCollection<T>::Entry;
  return Observable<Entry>::Create([&collection](Handler<Entry> handler) {
    for (int index = 0; index < collection.Count(); ++index) handler({index, collection[index]});
    return collection.OnAdd().Subscribe(std::move(handler));
  });
}

}  // namespace Kelvane::Utilities
