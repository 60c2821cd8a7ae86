#pragma once

#include "engine/async/object.hpp"
#include "game/core_game/rules/runtime_manager.hpp"
#include "game/data/levels/element_types.hpp"

namespace Kelvane::Zovavod {

/// What a player hears or feels of one movable, from its spawn to its despawn. `MovableFeedbackFactory` drives it.
class MovableFeedback : public Object, public IPauseable {
 public:
  virtual void UpdateState(ElementState state) = 0;
  void Pause() override {}
  void Resume() override {}
  /// The level has been won or lost, or the player has switched the sounds off.
  virtual void StopPlay() {}
  virtual void DeInitialize() {}
};

}  // namespace Kelvane::Zovavod
