#pragma once

#include <memory>

#include "core/common/engine_events_facade.hpp"

namespace Kelvane::Core {

/// The app's focus, pause and quit events as a test raises them on `Events`. It drops nothing, and counts the guards
/// that are held now.
class FakeEngineEvents final : public IEngineEventsFacade {
 public:
  Observable<EngineEventType> OnEventFired() const override { return Events; }
  Disposable DisableEvents(std::initializer_list<EngineEventType>) override {
    ++*_held;
    return Disposable([held = _held] { --*held; });
  }

  int Held() const { return *_held; }

  Subject<EngineEventType> Events;

 private:
  // Shared with the guards, which may outlive the fake.
  std::shared_ptr<int> _held = std::make_shared<int>(0);
};

}  // namespace Kelvane::Core
