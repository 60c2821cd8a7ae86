/*
 * Declares the sound players for carts and farmers on a shared base. The base owns the voices and
 * the mute check, and a subclass turns states into calls of PlayOnce, PlayMoving and StopPlay. A
 * subclass that overrides DeInitialize must still call the base's, which stops both voices.
 */
#pragma once

#include "game/core_game/looks/sound_setups.hpp"
#include "game/core_game/sounds/movable_feedback.hpp"

namespace Kelvane::Core {
class AudioService;
class CommonProfile;
}  // namespace Kelvane::Core

namespace Kelvane::Zovavod {

class IGameTimerManager;

/// Plays a clip for each state, and a loop while its element moves.
class PropSoundPlayer : public MovableFeedback {
 public:
  void Pause() override;
  void Resume() override;
  void StopPlay() override;
  void DeInitialize() override;

 protected:
  PropSoundPlayer(std::shared_ptr<const StatedPropSoundsSetup> sounds, Core::CommonProfile& profile);

  void PlayOnce(ElementState state) { Play(state, _once, false); }
  // The loop is looked up under Swiping whatever the element's state, so a cart that is OnRoad
  // sounds the same.
  void PlayMoving() { Play(ElementState::Swiping, _moving, true); }
  bool IsPlayingMoving() const { return _moving.IsPlaying(); }

 private:
  void Play(ElementState state, Voice& voice, bool loop) const;

  std::shared_ptr<const StatedPropSoundsSetup> _sounds;
  Core::CommonProfile& _profile;
  // Apart from the loop's voice, so a grunt does not break off the movement sound.
  Voice _once;
  Voice _moving;
  // Pause stops the loop outright, so the voice itself cannot tell Resume whether to start it
  // again.
  bool _wasMovingBeforePause = false;
};

class CartSoundPlayer final : public PropSoundPlayer {
 public:
  CartSoundPlayer(Asset<CartSoundsSetup> sounds, Core::CommonProfile& profile, Core::AudioService& audioService);

  void UpdateState(ElementState state) override;

 private:
  std::string _inStackSound;
  Core::AudioService& _audioService;
};

/// He also grunts now and then while he walks.
class FarmerSoundPlayer final : public PropSoundPlayer {
 public:
  static constexpr float FarmerGruntInterval = 10;

  FarmerSoundPlayer(Asset<StatedPropSoundsSetup> sounds, Core::CommonProfile& profile, IGameTimerManager& timers);

  void UpdateState(ElementState state) override;
  void DeInitialize() override;

 private:
  Task<> Grumble(CancellationToken token);

  IGameTimerManager& _timers;
  CancellationSource _grumbling;
  bool _isGrumbling = false;
};

}  // namespace Kelvane::Zovavod
