/*
 * Runs release functions at most once: a holder is emptied before its release is called, so a
 * release that reaches back into it finds nothing left to run.
 */
#include "engine/base/disposable.hpp"

#include <memory>

#include "engine/base/log.hpp"

namespace Kelvane {

Disposable& Disposable::operator=(Disposable&& other) noexcept {
  // The old release runs last, when `previous` dies. On self-assignment `previous` is empty and
  // the release stays.
  const Disposable previous(std::exchange(_release, std::exchange(other._release, nullptr)));
  return *this;
}

void Disposable::Dispose() noexcept {
  const auto release = std::exchange(_release, nullptr);
  if (!release) return;
  try {
    release();
  } catch (...) {
    Log::Exception(std::current_exception());
  }
}

void DisposableSet::Add(Disposable disposable) {
  if (!_disposed) _items.push_back(std::move(disposable));
}

void DisposableSet::Clear() {
  for (Disposable& item : std::exchange(_items, {})) item.Dispose();
}

void DisposableSet::Dispose() {
  _disposed = true;
  Clear();
}

Disposable Combine(std::vector<Disposable> parts) {
  // Shared, because std::function needs a callable that can be copied.
  return Disposable([parts = std::make_shared<std::vector<Disposable>>(std::move(parts))] {
    for (Disposable& part : *parts) part.Dispose();
  });
}

}  // namespace Kelvane
