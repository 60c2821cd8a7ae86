#pragma once

#include <functional>
#include <list>
#include <memory>

#include "engine/base/disposable.hpp"
#include "engine/describe/type.hpp"

namespace Kelvane::Core {

/// Hands the back key to exactly one subscriber: the newest.
class IPlatformNavigationStack {
 public:
  virtual ~IPlatformNavigationStack() = default;

  virtual Disposable Subscribe(std::function<void()> onBack) = 0;
  /// Swallows the key.
  Disposable Block() {
    return Subscribe([] {});
  }
};

class PlatformNavigationStack final : public IPlatformNavigationStack {
 public:
  PlatformNavigationStack();
  static void Describe(Type<PlatformNavigationStack>& type) { type.Bases<IPlatformNavigationStack>(); }

  Disposable Subscribe(std::function<void()> onBack) override;

 private:
  using Callbacks = std::list<std::function<void()>>;

  void Update() const;

  /// Shared with the subscriptions, which may outlive the stack.
  std::shared_ptr<Callbacks> _actionStack = std::make_shared<Callbacks>();
  Disposable _disposable;
};

}  // namespace Kelvane::Core
