#include "engine/reactive/subject.hpp"

#include <algorithm>

namespace Kelvane::Detail {

Disposable HandlerList::Add(std::shared_ptr<void> handler) {
  const void* identity = handler.get();
  _handlers.push_back(std::move(handler));
  return Disposable([weak = weak_from_this(), identity] {
    if (const auto list = weak.lock()) list->Remove(identity);
  });
}

void HandlerList::Deliver(FunctionRef<void(void*)> call) {
  if (_handlers.empty()) return;
  const auto self = shared_from_this();
  ++_deliveries;
  const Disposable finish([this] {
    if (--_deliveries == 0) std::erase(_handlers, nullptr);
  });
  for (size_t index = 0, count = _handlers.size(); index < count; ++index) {
    if (const auto handler = _handlers[index]) call(handler.get());
  }
}

void HandlerList::Remove(const void* handler) {
  const auto slot = std::ranges::find(_handlers, handler, [](const auto& held) -> const void* { return held.get(); });
  // Its captures may hold other subscriptions to this list, so it dies only once the list is in order.
  const auto removed = std::move(*slot);
  if (_deliveries == 0) _handlers.erase(slot);
}

}  // namespace Kelvane::Detail
