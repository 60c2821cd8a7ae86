/*
 * Turns an animal's state changes into sounds and vibrations. The audio source keeps steps and
 * calls on separate voices, so that one does not cut off the other, and remembers in _stopped
 * whether the animal has stood since its last steps. The haptics wait for the end of the frame and
 * remember the swipe.
 */
#include "game/core_game/sounds/animal_feedback.hpp"

#include "core/haptics/vibration_service.hpp"
#include "core/profile/common_profile.hpp"
#include "engine/async/waits.hpp"

namespace Kelvane::Zovavod {

AnimalAudioSource::AnimalAudioSource(Asset<PropSoundsSetup> sounds, CommonSoundsSetup& common,
                                     Core::CommonProfile& profile)
    : _sounds(std::move(sounds)), _common(common), _profile(profile) {}

void AnimalAudioSource::UpdateState(ElementState state) {
  switch (state) {
    case ElementState::Swiping:
    case ElementState::OnRoad:
      // The exchange clears the flag even if steps still sound. From Swiping to OnRoad the steps
      // thus start once, while the call sounds for both.
      if (std::exchange(_stopped, false) && !_footsteps.IsPlaying())
        PlaySound(AnyOf(_common.AnimalMoveStart), _footsteps);
      return PlaySound(_sounds->GetRandomSound(ElementState::Swiping), _emotions);
    case ElementState::Dizzy:
    case ElementState::DizzyStars:
      PlaySound(nullptr, _footsteps);
      PlaySound(_sounds->GetRandomSound(state), _emotions);
      break;
    case ElementState::WaitingRoad:
      PlaySound(_sounds->GetRandomSound(ElementState::Dizzy), _emotions);
      break;
    case ElementState::InStack:
      PlaySound(AnyOf(_common.AnimalStack), _emotions);
      break;
    case ElementState::Idle:
    case ElementState::Shocked:
    case ElementState::Waiting:
    case ElementState::WaitingFinishLine:
    case ElementState::HitFarmer:
      break;
    default:
      // Leaves _stopped as it was, unlike the states above.
      return;
  }
  _stopped = true;
}

void AnimalAudioSource::DeInitialize() {
  _footsteps.Stop();
  _emotions.Stop();
}

void AnimalAudioSource::PlaySound(Voice::Clip clip, Voice& voice) const {
  // Muting is checked as a sound starts; one already playing goes on.
  if (!IsMuted(_profile.Sounds.Value())) voice.Play(std::move(clip));
}

Task<> AnimalHaptics::VibrateAtEndOfFrame(ElementState state) {
  using Core::HapticType;
  if (state != ElementState::Swiping && state != ElementState::DizzyStars && state != ElementState::Shocked &&
      state != ElementState::OnRoad)
    co_return;
  co_await Yield(FramePhase::EndOfFrame);
  if (state == ElementState::Swiping) _vibrationService.PerformHaptic(HapticType::LightImpact);
  if (state == ElementState::DizzyStars) _vibrationService.PerformHaptic(HapticType::MediumImpact);
  if (state == ElementState::Shocked) _vibrationService.PerformHaptic(HapticType::HeavyImpact);
  // Reads _swiped before it is updated below: a swipe followed by OnRoad gives no second
  // vibration, but DizzyStars followed by OnRoad does.
  if (state == ElementState::OnRoad && !_swiped) _vibrationService.PerformHaptic(HapticType::Selection);
  _swiped = state == ElementState::Swiping || state == ElementState::OnRoad;
}

}  // namespace Kelvane::Zovavod
