/*
 * Turns the state changes of carts and farmers into sounds on two voices, one for single clips and
 * one for the movement loop. The subclasses decide which state starts or stops what; the base
 * class checks the mute switch and whether the state has clips, and brings the loop back after a
 * pause. The farmer adds a timed grunt that runs beside the loop.
 */
#include "game/core_game/sounds/prop_sound_players.hpp"

#include "core/audio/audio_service.hpp"
#include "core/profile/common_profile.hpp"
#include "game/core_game/rules/game_timer_manager.hpp"

namespace Kelvane::Zovavod {

PropSoundPlayer::PropSoundPlayer(std::shared_ptr<const StatedPropSoundsSetup> sounds, Core::CommonProfile& profile)
    : _sounds(std::move(sounds)), _profile(profile) {}

void PropSoundPlayer::Pause() {
  // Or-ed in, so a second Pause does not lose the mark: the first finds the loop playing and sets
  // it, the second finds it stopped and leaves it true.
  _wasMovingBeforePause |= _moving.IsPlaying();
  _moving.Stop();
}

void PropSoundPlayer::Resume() {
  if (std::exchange(_wasMovingBeforePause, false)) PlayMoving();
}

void PropSoundPlayer::StopPlay() { _moving.Stop(); }

void PropSoundPlayer::DeInitialize() {
  _moving.Stop();
  _once.Stop();
}

void PropSoundPlayer::Play(ElementState state, Voice& voice, bool loop) const {
  // A return here leaves the voice as it was, with whatever it is playing.
  if (IsMuted(_profile.Sounds.Value()) || !_sounds->SoundSetup.contains(state)) return;
  voice.Play(AnyOf(_sounds->SoundSetup.at(state)), loop);
}

CartSoundPlayer::CartSoundPlayer(Asset<CartSoundsSetup> sounds, Core::CommonProfile& profile,
                                 Core::AudioService& audioService)
    : PropSoundPlayer(sounds.Handle(), profile), _inStackSound(sounds->InStackSound), _audioService(audioService) {}

void CartSoundPlayer::UpdateState(ElementState state) {
  switch (state) {
    case ElementState::Swiping:
    case ElementState::OnRoad:
      return PlayMoving();
    case ElementState::InStack:
      StopPlay();
      // Goes through the audio service and not through a voice, so DeInitialize does not cut it
      // off.
      return _audioService.PlaySound(_inStackSound).Forget();
    case ElementState::Idle:
    case ElementState::Dizzy:
    case ElementState::DizzyStars:
    case ElementState::Shocked:
    case ElementState::Waiting:
    case ElementState::WaitingRoad:
    case ElementState::WaitingFinishLine:
    case ElementState::HitFarmer:
      StopPlay();
      return PlayOnce(state);
    default:
      return;
  }
}

FarmerSoundPlayer::FarmerSoundPlayer(Asset<StatedPropSoundsSetup> sounds, Core::CommonProfile& profile,
                                     IGameTimerManager& timers)
    : PropSoundPlayer(sounds.Handle(), profile), _timers(timers) {}

void FarmerSoundPlayer::UpdateState(ElementState state) {
  if (state == ElementState::Shocked || state == ElementState::Dizzy) {
    _grumbling.Cancel();
    _isGrumbling = false;
    StopPlay();
    PlayOnce(state);
  } else if (state == ElementState::Swiping && !IsPlayingMoving()) {
    PlayMoving();
    // The flag leaves a running grunt loop alone when the farmer sets off again, so its wait is
    // not begun anew.
    if (!std::exchange(_isGrumbling, true)) Grumble(_grumbling.Renew()).Forget();
  }
}

void FarmerSoundPlayer::DeInitialize() {
  _grumbling.Cancel();
  PropSoundPlayer::DeInitialize();
}

Task<> FarmerSoundPlayer::Grumble(CancellationToken token) {
  while (true) {
    // The wait comes first, so he grunts no sooner than ten seconds after setting off. The loop
    // has no end of its own: it relies on the token being cancelled.
    co_await _timers.GetTimer(FarmerGruntInterval, token);
    PlayOnce(ElementState::Idle);
  }
}

}  // namespace Kelvane::Zovavod
