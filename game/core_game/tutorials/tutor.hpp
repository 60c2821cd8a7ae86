#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/data/boosters/game_modules_profile.hpp"
#include "game/data/levels/direction.hpp"
#include "game/data/tutorials/tutor_name.hpp"
#include "game/events/events_listener.hpp"

namespace Kelvane::Zovavod {

/// What a step waits for: a game event, or the unlock of a booster.
struct CompleteAction {
  bool Accepts(const GameEvent& event) const {
    if (Module != GameModuleType::NONE || event.Type != CompleteType) return false;
    return CompleteAmount < 0 || (ExactAmount ? event.Amount == CompleteAmount : event.Amount >= CompleteAmount);
  }

  GameEventType CompleteType = GameEventType::NONE;
  /// Negative for any amount; otherwise the least that will do.
  int64_t CompleteAmount = -1;
  bool ExactAmount = false;
  GameModuleType Module = GameModuleType::NONE;
};

/// Where the hand shows and how it moves, in the level's world.
struct PointerInfo {
  Vec3 PointerStartPos{0};
  /// Zero for a tapping hand.
  Vec3 PointerDragDirection{0};
  /// The id of an animal to start on instead, or -1.
  int AnimalToFollow = -1;
  /// The hand steps aside when this happens, and comes back after the delay unless that is 0.
  std::optional<CompleteAction> HideRule;
  float RepeatDelay = 0;
};

/// What a tutor says, where, and for how long.
struct MessageInfo {
  /// The shortest and the whole time shown, 0 taking the balance's; a negative whole time never closes it.
  MessageInfo& SetCustomCloseTime(int minShowTime, int maxShowTime) {
    MINShowTime = minShowTime;
    MAXShowTime = maxShowTime;
    return *this;
  }
  /// Seconds. None when it stays until it is hidden.
  float MinShowTime(float windowMinTime) const { return MINShowTime != 0 ? float(MINShowTime) : windowMinTime; }
  std::optional<float> MaxShowTime(float windowMinTime, float windowMaxTime) const {
    if (MAXShowTime < 0 || CloseOnGameInteraction) return std::nullopt;
    return std::max(MinShowTime(windowMinTime), MAXShowTime != 0 ? float(MAXShowTime) : windowMaxTime);
  }

  std::string MessageKey;
  /// Up is the top of the screen, anything else the bottom.
  Direction Alignment = Direction::Down;
  /// It stays past its time, to go when its step is done.
  bool CloseOnGameInteraction = false;
  /// Seconds.
  int MINShowTime = 0;
  int MAXShowTime = 0;
};

/// One step of a tutorial. With neither a pointer nor a message it only waits.
struct Tutor {
  bool ShowsSomething() const { return Pointer || Message; }
  bool WaitsForTouch() const { return Action.CompleteType == GameEventType::ANY_TOUCH; }

  CompleteAction Action;
  std::optional<PointerInfo> Pointer;
  std::optional<MessageInfo> Message;
  /// It gives way when another tutorial is triggered.
  bool CanBeIgnored = false;
  /// Takes the level's number.
  std::function<void(int)> OnStart;
  std::function<void()> OnComplete;
};

struct TutorScenario {
  TutorName Name = TutorName::NONE;
  std::vector<Tutor> Tutorials;
  /// However often it is shown, it never counts as done.
  bool InfiniteProgress = false;
};

/// An offset given for an animal that faces up, turned in the field's plane (x, z) to the way the animal faces; its
/// height (y) stays.
inline Vec3 RotatedOffset(Vec3 offset, Direction facing) {
  switch (facing) {
    case Direction::Left:
      return {-offset.z, offset.y, offset.x};
    case Direction::Right:
      return {offset.z, offset.y, -offset.x};
    case Direction::Down:
      return {-offset.x, offset.y, -offset.z};
    case Direction::Up:
      break;
  }
  return offset;
}

}  // namespace Kelvane::Zovavod
