#pragma once

#include "engine/reactive/subject.hpp"
#include "engine/scene/component.hpp"

namespace Kelvane::Zovavod {

/// Tells a level's objects what happens to the app and to their scene.
class RoutineRunner final : public Component {
 public:
  Observable<> OnSceneClosed() const { return _onSceneClosed; }
  /// Only the loss of focus, and only the pause: never the way back.
  Observable<> OnFocus() const;
  Observable<> OnPause() const;
  Observable<> OnQuit() const;

 private:
  void OnDestroy() override { _onSceneClosed.OnNext(); }

  Subject<> _onSceneClosed;
};

}  // namespace Kelvane::Zovavod
