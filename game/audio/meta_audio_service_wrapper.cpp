/*
 * Plays meta screen sounds, limits repeats of one key and pauses the location's sounds while
 * something covers them. The static methods reach the audio service through a pointer that the
 * wrapper sets when built and clears when destroyed; the others use the wrapper's own reference
 * and state.
 */
#include "game/audio/meta_audio_service_wrapper.hpp"

#include "core/audio/audio_service.hpp"
#include "engine/async/waits.hpp"
#include "game/audio/sound_tables.hpp"

namespace Kelvane::Zovavod {
namespace {

constexpr float ResumeDelay = 0.3f;
constexpr float LocationFadeInTime = 0.5f;
constexpr std::string_view Music = Core::CategoryOf<AmbientMusicCategory>;

Core::AudioService* sharedService = nullptr;

}  // namespace

MetaAudioServiceWrapper::MetaAudioServiceWrapper(Core::AudioService& audioService) : _audioService(audioService) {
  sharedService = &audioService;
}

MetaAudioServiceWrapper::~MetaAudioServiceWrapper() { sharedService = nullptr; }

void MetaAudioServiceWrapper::PlaySound(const std::string& soundKey) {
  if (sharedService && !soundKey.empty()) sharedService->PlaySound(soundKey).Forget();
}

void MetaAudioServiceWrapper::StopSound(const std::string& soundKey, float stopDuration) {
  if (sharedService && !soundKey.empty()) sharedService->StopSound(soundKey, stopDuration).Forget();
}

void MetaAudioServiceWrapper::PauseMusic(float stopDuration) {
  if (sharedService) sharedService->PauseAllSoundsInCategory(Music, stopDuration).Forget();
}

void MetaAudioServiceWrapper::ResumeMusic() {
  if (sharedService) sharedService->ResumeAllSoundsInCategory(Music, MusicFadeTime).Forget();
}

Task<> MetaAudioServiceWrapper::PlaySoundWithMultipleBlock(std::string key, float delay) {
  if (!_multiplePlayingBlockers.insert(key).second) co_return;
  // Runs when the coroutine leaves this scope, so the key stays blocked while the start is awaited
  // and for `delay` seconds after it. A second call with the same key in that time returns at the
  // insert above.
  const Disposable unblock([&] { RemoveMultipleBlockWithDelay(key, delay).Forget(); });
  co_await _audioService.PlaySound(key, {.FromBeginning = false});
}

Task<> MetaAudioServiceWrapper::RemoveMultipleBlockWithDelay(std::string key, float delay) {
  co_await Delay(delay);
  _multiplePlayingBlockers.erase(key);
}

void MetaAudioServiceWrapper::PauseLocationSounds() {
  if (std::exchange(_isLocationSoundsPaused, true)) return;
  // Stops a resume that is still waiting, which would otherwise bring the sounds back behind the
  // new popup.
  _pendingResume.Cancel();
  for (const Core::SoundTable& table : AudioCategories::LocationsSounds()) {
    _audioService.PauseAllSoundsInCategory(table.Name).Forget();
  }
}

Task<> MetaAudioServiceWrapper::ResumeLocationSounds() {
  // The flag drops before the wait, so a pause during the 0.3 seconds counts as a new one and
  // cancels this resume, and a second resume returns at once.
  if (!std::exchange(_isLocationSoundsPaused, false)) co_return;
  if (!co_await Delay(ResumeDelay, _pendingResume.Renew()).UnlessCanceled()) co_return;
  for (const Core::SoundTable& table : AudioCategories::LocationsSounds()) {
    _audioService.ResumeAllSoundsInCategory(table.Name, LocationFadeInTime).Forget();
  }
}

}  // namespace Kelvane::Zovavod
