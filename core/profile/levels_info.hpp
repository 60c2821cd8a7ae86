#pragma once

#include <string>
#include <vector>

#include "engine/describe/type_fwd.hpp"
#include "engine/reactive/reactive_property.hpp"

namespace Kelvane::Core {

/// The tags of the tracks that every player has.
namespace DefaultLevelsName {
inline const std::string Common = "common";
/// Played once the common track is finished.
inline const std::string Repeat = "repeat";
}  // namespace DefaultLevelsName

/// The saved progress on one track of levels.
struct LevelsInfo {
  static void Describe(Type<LevelsInfo>& type);

  ReactiveProperty<int> PassedLevels;
  int LevelsCount = 0;
  /// The levels still to come in this round of replays.
  std::vector<int> RandomLevelsChain;
  /// Replays included.
  ReactiveProperty<int> CompletedLevelsCount;
  ReactiveProperty<int> LevelAttempts{1};

  bool IsFinished() const { return PassedLevels.Value() >= LevelsCount; }
  /// The level to play, or the last one when all are passed.
  int CurrentLevelNumber() const { return std::min(PassedLevels.Value() + 1, LevelsCount); }
};

}  // namespace Kelvane::Core
