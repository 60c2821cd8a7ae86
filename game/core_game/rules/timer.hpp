#pragma once

#include <functional>
#include <utility>

namespace Kelvane::Zovavod {

/// Fires once, when its owner has fed it enough time.
class Timer {
 public:
  void Update(float deltaTime) {
    _elapsed += deltaTime;
    if (_elapsed >= FireTime && std::exchange(_isUpdating, false) && OnTimerFire) OnTimerFire();
  }

  void Reset() {
    _elapsed = 0;
    _isUpdating = true;
  }

  std::function<void()> OnTimerFire;
  float FireTime = 0;

 private:
  float _elapsed = 0;
  bool _isUpdating = true;
};

}  // namespace Kelvane::Zovavod
