#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/base/disposable.hpp"

namespace Kelvane::Tovrik {

/// A list of listeners that any thread may join, leave or raise. A raise calls the listeners that were subscribed when
/// it began, on the raising thread, in subscription order.
template <class... Args>
class SdkEvent {
 public:
  using Listener = std::function<void(Args...)>;

  SdkEvent() : _listeners(std::make_shared<const List>()) {}
  SdkEvent(const SdkEvent&) = delete;
  SdkEvent& operator=(const SdkEvent&) = delete;

  /// The listener stays until the disposable goes, which may outlive the event's owner only if the event does too.
  Disposable Subscribe(Listener listener) {
    auto entry = std::make_shared<const Listener>(std::move(listener));
    Change([&entry](List& list) { list.push_back(entry); });
    return Disposable([this, weak = std::weak_ptr<const Listener>(entry)] {
      Change([&weak](List& list) { std::erase_if(list, [&weak](const auto& item) { return item == weak.lock(); }); });
    });
  }

  void Raise(Args... args) const {
    std::shared_ptr<const List> listeners;
    {
      std::lock_guard lock(_mutex);
      listeners = _listeners;
    }
    for (const auto& listener : *listeners) (*listener)(args...);
  }

  /// Forgets every listener; their disposables then release nothing.
  void Clear() {
    Change([](List& list) { list.clear(); });
  }

 private:
  using List = std::vector<std::shared_ptr<const Listener>>;

  template <class Edit>
  void Change(Edit edit) {
    std::lock_guard lock(_mutex);
    auto next = std::make_shared<List>(*_listeners);
    edit(*next);
    _listeners = std::move(next);
  }

  // A raise copies the list under the lock and calls it outside, so a listener may join or leave while it runs.
  mutable std::mutex _mutex;
  std::shared_ptr<const List> _listeners;
};

}  // namespace Kelvane::Tovrik
