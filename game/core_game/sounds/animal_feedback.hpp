#pragma once

#include "game/core_game/looks/sound_setups.hpp"
#include "game/core_game/sounds/movable_feedback.hpp"

namespace Kelvane::Core {
class CommonProfile;
class VibrationService;
}  // namespace Kelvane::Core

namespace Kelvane::Zovavod {

/// An animal's steps and calls.
class AnimalAudioSource final : public MovableFeedback {
 public:
  AnimalAudioSource(Asset<PropSoundsSetup> sounds, CommonSoundsSetup& common, Core::CommonProfile& profile);

  void UpdateState(ElementState state) override;
  void DeInitialize() override;

 private:
  void PlaySound(Voice::Clip clip, Voice& voice) const;

  Asset<PropSoundsSetup> _sounds;
  CommonSoundsSetup& _common;
  Core::CommonProfile& _profile;
  Voice _footsteps;
  Voice _emotions;
  bool _stopped = true;
};

/// A short vibration when an animal is swiped, stunned or shocked, or reaches the road by itself.
class AnimalHaptics final : public MovableFeedback {
 public:
  explicit AnimalHaptics(Core::VibrationService& vibrationService) : _vibrationService(vibrationService) {}

  void UpdateState(ElementState state) override { VibrateAtEndOfFrame(state).Forget(); }

 private:
  Task<> VibrateAtEndOfFrame(ElementState state);

  Core::VibrationService& _vibrationService;
  bool _swiped = false;
};

}  // namespace Kelvane::Zovavod
