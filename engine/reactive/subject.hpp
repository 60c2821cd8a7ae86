#pragma once

#include <memory>
#include <vector>

#include "engine/base/function_ref.hpp"
#include "engine/reactive/observable.hpp"

namespace Kelvane {
namespace Detail {

/// Handlers in subscription order, safe against whatever a handler does to the list while it is being called.
class HandlerList : public std::enable_shared_from_this<HandlerList> {
 public:
  Disposable Add(std::shared_ptr<void> handler);
  void Deliver(FunctionRef<void(void* handler)> call);

 private:
  void Remove(const void* handler);

  /// A handler removed during a delivery leaves a null behind until the outermost delivery ends.
  std::vector<std::shared_ptr<void>> _handlers;
  int _deliveries = 0;
};

template <class T>
class Broadcast : public Source<T>, public HandlerList {
 public:
  Disposable Subscribe(Handler<T> handler) override { return Add(std::make_shared<Handler<T>>(std::move(handler))); }
  void Emit(const T& value) {
    Deliver([&](void* handler) { (*static_cast<Handler<T>*>(handler))(value); });
  }
};

}  // namespace Detail

/// An event: passes each value to the current subscribers and remembers nothing. A handler that throws ends the
/// delivery, and the exception reaches the caller. Hand it out as an `Observable`.
template <class T = Unit>
class Subject : public Observable<T> {
 public:
  Subject() : Observable<T>(std::make_shared<Detail::Broadcast<T>>()) {}
  Subject(Subject&&) = default;
  Subject& operator=(Subject&&) = default;

  void OnNext(const T& value) const { static_cast<Detail::Broadcast<T>&>(*this->_source).Emit(value); }
  void OnNext() const
    requires std::is_same_v<T, Unit>
  {
    OnNext(Unit{});
  }
};

}  // namespace Kelvane
