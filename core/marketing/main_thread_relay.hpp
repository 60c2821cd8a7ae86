#pragma once

#include <functional>
#include <memory>

#include "engine/async/frame_loop.hpp"
#include "sdk/sdk_event.hpp"

namespace Kelvane::Core {

/// Listens to an event of the SDK, which may be raised on any thread, and hands each raise to the main thread's next
/// frame. Nothing reaches the listener once the result is released.
template <class... Args>
Disposable RelayToMainThread(Tovrik::SdkEvent<Args...>& event,
                             std::type_identity_t<std::function<void(Args...)>> listener) {
  auto alive = std::make_shared<bool>(true);
  Disposable subscription = event.Subscribe([alive, listener](Args... args) {
    FrameLoop::Post([alive, listener, args...] {
      if (*alive) listener(args...);
    });
  });
  return Disposable([alive, subscription = std::make_shared<Disposable>(std::move(subscription))] {
    subscription->Dispose();
    *alive = false;
  });
}

}  // namespace Kelvane::Core
