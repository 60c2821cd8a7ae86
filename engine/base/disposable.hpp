#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace Kelvane {

/// A subscription or a guard: runs its release exactly once, when disposed, replaced or destroyed.
class [[nodiscard]] Disposable {
 public:
  Disposable() = default;
  explicit Disposable(std::function<void()> release) : _release(std::move(release)) {}
  Disposable(Disposable&& other) noexcept : _release(std::exchange(other._release, nullptr)) {}
  Disposable& operator=(Disposable&& other) noexcept;
  ~Disposable() { Dispose(); }

  /// A failure of the release is logged, because this runs in destructors.
  void Dispose() noexcept;
  explicit operator bool() const { return _release != nullptr; }

 private:
  std::function<void()> _release;
};

/// Holds disposables and releases them in the order they were added.
class DisposableSet {
 public:
  DisposableSet() = default;
  DisposableSet(const DisposableSet&) = delete;
  DisposableSet& operator=(const DisposableSet&) = delete;
  ~DisposableSet() { Dispose(); }

  void Add(Disposable disposable);
  void operator+=(Disposable disposable) { Add(std::move(disposable)); }

  /// Releases everything; the set can be filled again.
  void Clear();
  /// Releases everything; whatever is added later is released at once.
  void Dispose();

  bool IsEmpty() const { return _items.empty(); }

 private:
  std::vector<Disposable> _items;
  bool _disposed = false;
};

/// One disposable that releases all the given ones, in order.
Disposable Combine(std::vector<Disposable> parts);

template <class... More>
Disposable Combine(Disposable first, More... more) {
  std::vector<Disposable> parts;
  parts.push_back(std::move(first));
  (parts.push_back(std::move(more)), ...);
  return Combine(std::move(parts));
}

}  // namespace Kelvane
