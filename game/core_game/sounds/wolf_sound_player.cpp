/*
 * Plays a wolf's steps, growls and howls on three tracks, each with its own cancellation token and
 * the key of its last sound. Steps and growls are loops that go on as long as their sounds play to
 * the end, and restarting the track breaks them off. The gait and the howling flag decide which
 * may run: a chase silences growls and howls, and a howl holds the growls back until it is over.
 */
#include "game/core_game/sounds/wolf_sound_player.hpp"

#include "core/audio/audio_service.hpp"
#include "core/profile/common_profile.hpp"
#include "engine/base/random.hpp"
#include "game/core_game/rules/game_timer_manager.hpp"

namespace Kelvane::Zovavod {

WolfSoundPlayer::WolfSoundPlayer(Asset<WolfSoundsSetup> sounds, Core::AudioService& audioService,
                                 Core::CommonProfile& profile, IGameTimerManager& timers)
    : _sounds(std::move(sounds)), _audioService(audioService), _profile(profile), _timers(timers) {}

void WolfSoundPlayer::UpdateState(ElementState state) {
  if (IsMuted(_profile.Sounds.Value())) return;
  if (state == ElementState::Swiping) Walk();
  if (state == ElementState::Chasing) Run();
  if (state == ElementState::Howling) PlayHowl().Forget();
  // A wolf that a cart has knocked out stays down, and quiet.
  if (state == ElementState::DizzyStars) StopAllSounds();
  if (state == ElementState::WolfEating) {
    StopAllSounds();
    _audioService.PlaySound(Random::Sound().Pick(_sounds->EatSounds)).Forget();
  }
}

void WolfSoundPlayer::Pause() { _audioService.PauseAllSoundsInCategory(_sounds->AudioCategory).Forget(); }
void WolfSoundPlayer::Resume() { _audioService.ResumeAllSoundsInCategory(_sounds->AudioCategory).Forget(); }
void WolfSoundPlayer::DeInitialize() { StopAllSounds(); }

void WolfSoundPlayer::Walk() {
  if (std::exchange(_gait, Gait::Walking) == Gait::Walking) return;
  PlaySteps(_sounds->WalkSounds).Forget();
  // During a howl the growls wait; PlayHowl starts them at its end if the wolf is then walking.
  if (!_isHowling) PlayGrowls().Forget();
}

void WolfSoundPlayer::Run() {
  if (std::exchange(_gait, Gait::Running) == Gait::Running) return;
  Restart(_growl);
  Restart(_howl);
  PlaySteps(_sounds->RunSounds).Forget();
}

void WolfSoundPlayer::StopAllSounds() {
  // Standing makes the next Walk or Run start its loops anew, and keeps a howl that was cut off
  // from bringing the growls back.
  _gait = Gait::Standing;
  for (Track* track : {&_steps, &_growl, &_howl}) Restart(*track);
}

CancellationToken WolfSoundPlayer::Restart(Track& track) {
  const CancellationToken token = track.Playing.Renew();
  // An empty key means there is nothing to stop; emptying it here keeps a second Restart from
  // stopping the same sound again.
  if (!track.LastKey.empty()) _audioService.StopSound(std::exchange(track.LastKey, {})).Forget();
  return token;
}

Task<bool> WolfSoundPlayer::PlayAny(const std::vector<std::string>& keys, Track& track, CancellationToken token) {
  track.LastKey = Random::Sound().Pick(keys);
  return _audioService.PlayAndWaitTillPlayed(track.LastKey, {.Token = std::move(token)});
}

// The keys are taken by value, since the coroutine goes on reading them after its caller has moved
// on.
Task<> WolfSoundPlayer::PlaySteps(std::vector<std::string> keys) {
  const CancellationToken token = Restart(_steps);
  while (co_await PlayAny(keys, _steps, token)) {
    // Waits out a pause; and two wolves that share a key would otherwise restart each other without end.
    co_await _timers.GetTimer(StepsGap, token);
  }
}

Task<> WolfSoundPlayer::PlayGrowls() {
  const CancellationToken token = Restart(_growl);
  while (co_await PlayAny(_sounds->GrowlSounds, _growl, token)) co_await _timers.GetTimer(WolfGrowlInterval, token);
}

Task<> WolfSoundPlayer::PlayHowl() {
  if (std::exchange(_isHowling, true)) co_return;
  Restart(_growl);
  co_await PlayAny(_sounds->HowlSounds, _howl, Restart(_howl));
  _isHowling = false;
  // The gait is read after the howl because it may have changed: a chase begun meanwhile leaves it
  // at Running, and no growl starts.
  if (_gait == Gait::Walking) PlayGrowls().Forget();
}

}  // namespace Kelvane::Zovavod
