#pragma once

#include "engine/async/task.hpp"
#include "game/data/levels/level_lost_reason.hpp"

namespace Kelvane::Core {
class AudioService;
}  // namespace Kelvane::Core

namespace Kelvane::Zovavod {

class CommonLevelsProgress;
struct MusicProvider;

/// The music and the jingles of a level's start and end.
class LevelFlowSounds {
 public:
  LevelFlowSounds(Core::AudioService& audio, MusicProvider& music, CommonLevelsProgress& levelsProgress);

  void Begin() const;
  void Lose(LevelLostReason reason) const;
  /// After a loss, for a revive or a play on.
  void CarryOn() const;
  Task<> Restart() const;
  void Win() const;
  void StopLevelSounds() const;
  void StopMusic() const;
  void ResumeMusic() const;

 private:
  bool IsSpace() const;

  Core::AudioService& _audio;
  MusicProvider& _music;
  CommonLevelsProgress& _levelsProgress;
};

}  // namespace Kelvane::Zovavod
