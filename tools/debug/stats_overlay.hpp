#pragma once

#include <deque>

#include "engine/base/disposable.hpp"

namespace Kelvane::Core {
class CommonProfile;
}

namespace Kelvane::Tools {

class ImmediateGui;

/// Frame rate, memory, audio and device figures over the game, each as detailed as the profile asks.
class StatsOverlay {
 public:
  StatsOverlay(ImmediateGui& gui, Core::CommonProfile& profile);

  /// Over the last second or so.
  float CurrentFps() const;

 private:
  void Draw();

  Core::CommonProfile& _profile;
  std::deque<float> _frameSeconds;
  Disposable _drawing;
};

}  // namespace Kelvane::Tools
