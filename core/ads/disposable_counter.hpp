#pragma once

#include "engine/base/log.hpp"
#include "engine/reactive/reactive_property.hpp"

namespace Kelvane::Core {

/// Holds a count up by one until it is disposed. The counter outlives it.
inline Disposable DisposableCounter(ReactiveProperty<int>& counter) {
  counter.Set(counter.Value() + 1);
  return Disposable([&counter] {
    if (counter.Value() < 1)
      return Log::Error("DisposableCounter - unable to decrease value because it will be negative!");
    counter.Set(counter.Value() - 1);
  });
}

}  // namespace Kelvane::Core
