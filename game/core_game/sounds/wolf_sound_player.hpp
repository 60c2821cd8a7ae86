#pragma once

#include "game/core_game/looks/sound_setups.hpp"
#include "game/core_game/sounds/movable_feedback.hpp"

namespace Kelvane::Core {
class AudioService;
class CommonProfile;
}  // namespace Kelvane::Core

namespace Kelvane::Zovavod {

class IGameTimerManager;

/// The wolf pads and growls as it walks, runs when it chases, howls and eats.
class WolfSoundPlayer final : public MovableFeedback {
 public:
  static constexpr float WolfGrowlInterval = 3;
  static constexpr float StepsGap = 0.05f;

  WolfSoundPlayer(Asset<WolfSoundsSetup> sounds, Core::AudioService& audioService, Core::CommonProfile& profile,
                  IGameTimerManager& timers);

  void UpdateState(ElementState state) override;
  void Pause() override;
  void Resume() override;
  void DeInitialize() override;

 private:
  enum class Gait { Standing, Walking, Running };

  /// One kind of sound, of which one plays at a time.
  struct Track {
    CancellationSource Playing;
    std::string LastKey;
  };

  void Walk();
  void Run();
  void StopAllSounds();
  /// Stops the track's sound, and gives the token for its next use.
  CancellationToken Restart(Track& track);
  /// True when it played to its end.
  Task<bool> PlayAny(const std::vector<std::string>& keys, Track& track, CancellationToken token);
  Task<> PlaySteps(std::vector<std::string> keys);
  Task<> PlayGrowls();
  Task<> PlayHowl();

  Asset<WolfSoundsSetup> _sounds;
  Core::AudioService& _audioService;
  Core::CommonProfile& _profile;
  IGameTimerManager& _timers;
  Gait _gait = Gait::Standing;
  bool _isHowling = false;
  Track _steps, _growl, _howl;
};

}  // namespace Kelvane::Zovavod
