/*
 * Plays, stops, pauses and mutes configured sounds by key, keeping the latest descriptor of each
 * key and a pool of voices for each category. Requests for the same key are ordered by turns:
 * taking the turn cancels the token of whoever had it, and a method that waited checks its token
 * before it goes on. Playing a sound waits for its preload, takes the turn, clears away what must
 * stop, and only then creates a descriptor. `InitializeAsync` has to run first, since lookups
 * through the cache throw until then.
 */
#include "core/audio/audio_service.hpp"

#include "core/config/config_service.hpp"
#include "core/profile/common_profile.hpp"
#include "engine/assets/assets.hpp"
#include "engine/async/waits.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_mixer.hpp"
#include "engine/host/host.hpp"
#include "libs/utilities/collections.hpp"

namespace Kelvane::Core {

AudioService::AudioService(AudioConfig& config, CommonProfile& profile) : _config(config), _profile(profile) {}

void AudioService::Describe(Type<AudioService>& type) {
  type.Bases<Service>();
  RequireService<ConfigService>(type);
}

Task<> AudioService::InitializeAsync() {
  // Comes first because it throws on duplicate names, before any pool or preload exists.
  _cache.emplace(_config);
  for (const CategorySettings& category : _config.CategorySettings) {
    // Pools are made only here, and `CreateDescriptor` requires one for the category of the sound
    // it plays. They must also exist before the subscriptions below, as `SetCategoryMuted` passes
    // over a category without a pool.
    _pools.emplace(category.Category, category);
    Preload(category).Forget();
  }
  Disposers() += _memory.Initialize(_config.UnusedAssetLifetimeSeconds);

  Disposers() +=
      _profile.Music.Subscribe([this](AudioState state) { MuteCategories(AudioType::Music, IsMuted(state)); });
  Disposers() +=
      _profile.Sounds.Subscribe([this](AudioState state) { MuteCategories(AudioType::Sound, IsMuted(state)); });
  Disposers() += Host::Current().OnFocusChanged().Subscribe([this](bool focused) {
    if (!focused) StopOnFocusLost();
  });
  co_return;
}

// Takes the category by value because it is used again after the wait, when the configuration may
// have changed.
Task<> AudioService::Preload(CategorySettings category) {
  const auto controller = std::make_shared<AudioServicePreloadsController>(category, _memory);
  _soundPreloadControllers.insert_or_assign(category.Category, controller);
  co_await controller->StartPreloading();
  // With the entry gone, `PreloadOf` lets later plays through without waiting.
  _soundPreloadControllers.erase(category.Category);
  controller->Dispose();
}

Task<> AudioService::PreloadOf(const SoundProperties& sound) const {
  const auto controller = _soundPreloadControllers.find(sound.Category.Category);
  if (controller == _soundPreloadControllers.end() || controller->second->AllPreloadsCompleted()) return {};
  return controller->second->GetPreloadingTask(sound.Key);
}

Task<std::shared_ptr<SoundDescriptor>> AudioService::PlaySound(SoundKey key, PlayOptions options) {
  // A sound that is preloading plays once its clip is in; one whose preload has given up does not play.
  if (!co_await PreloadOf(Cache().PropertiesForSound(key.Text)).UnlessCanceled()) co_return nullptr;
  const SoundProperties sound = Cache().PropertiesForSound(key.Text);
  if (sound.Container.Sound.empty() || options.Token.IsCancellationRequested()) co_return nullptr;
  // Cancelled by a newer request for the key or by the caller's own token, whichever comes first.
  const auto turn = CancellationSource::Linked({TakeTurn(key.Text), options.Token});
  if (turn.IsCancellationRequested()) co_return nullptr;

  if (const auto playing = DescriptorOf(key.Text)) {
    // Carries on with the live descriptor instead of making a new one: a one-shot sound is played
    // over itself, another is resumed without a fade. The others in a single-mode category are
    // stopped without waiting.
    if (!options.FromBeginning) {
      sound.Container.PlayOneShot ? playing->PlayOneShot() : playing->UnPause(0).Forget();
      StopOthersIfSingle(sound).Forget();
      co_return playing;
    }
    // No token is passed, so the old playback is ended even when a newer request arrives
    // meanwhile.
    co_await playing->Stop(0);
  }
  // Looked up again: the configuration may have been edited meanwhile.
  co_await StopOthersIfSingle(Cache().PropertiesForSound(key.Text));
  if (turn.IsCancellationRequested()) co_return nullptr;

  const auto descriptor = CreateDescriptor(Cache().PropertiesForSound(key.Text));
  co_await descriptor->Play(turn.Token());
  // A newer request takes the sound over as it finds it; only the caller's own token ends it here.
  if (options.Token.IsCancellationRequested()) co_await descriptor->Stop(0);
  // Null means that this request lost its turn, not that the sound is silent: a volume change
  // during the fade-in, for example, takes the turn while the sound plays on.
  if (turn.IsCancellationRequested()) co_return nullptr;

  if (options.Volume && options.Duration) descriptor->ApplyVolume(*options.Volume, *options.Duration).Forget();
  co_return descriptor;
}

Task<bool> AudioService::PlayAndWaitTillPlayed(SoundKey key, PlayOptions options) {
  // Answers false before initialisation, where `PlaySound` would throw.
  if (!_cache) co_return false;
  const auto descriptor = co_await PlaySound(key, options);
  // True only when the sound started and closed before the token was cancelled. Cancelling during
  // this wait ends the wait.
  co_return descriptor&& co_await WithCancellation(descriptor->WhenClosed(), options.Token).UnlessCanceled();
}

Task<> AudioService::StopSound(SoundKey key, float duration) {
  // Taken before looking for a descriptor, so that it also cancels a play that holds the turn but
  // has not created one yet.
  const CancellationToken turn = TakeTurn(key.Text);
  const auto descriptor = DescriptorOf(key.Text);
  if (!descriptor || turn.IsCancellationRequested()) co_return;
  co_await descriptor->Stop(duration < 0 ? Cache().FadeOutForSound(key.Text) : duration, turn);
}

Task<> AudioService::PauseSound(SoundKey key, float duration) {
  // Also keeps a key that was never played from reaching the fade lookup, which throws for names
  // that are not configured.
  if (!DescriptorOf(key.Text)) return {};
  return PauseInTurn({key.Text}, duration < 0 ? Cache().FadeOutForSound(key.Text) : duration);
}

Task<> AudioService::SetSoundVolume(SoundKey key, float volume, float duration) {
  const auto descriptor = DescriptorOf(key.Text);
  if (!descriptor) return {};
  // A stop or a pause that is still fading must not be cancelled.
  if (descriptor->State() != ClipStateKeys::Playing) return descriptor->ApplyVolume(volume, 0);
  return descriptor->ApplyVolume(volume, duration, TakeTurn(key.Text));
}

Task<> AudioService::StopAllSoundInCategory(std::string_view category, float duration,
                                            std::vector<std::string> except) {
  // The floor of 0 matters because `StopSound` reads a negative duration as a wish for the sound's
  // own fade: an unset -1 here becomes an immediate stop.
  if (duration < 0) duration = std::max(0.f, Cache().CategoryNamed(category).DefaultProvider.FadeOutTime);
  std::vector<Task<>> stops;
  for (const std::string& key : Cache().SoundsByCategory(category)) {
    // Only sounds that have been requested have a turn. Testing the turn and not the descriptor
    // includes a play that is still on its way.
    if (_turns.contains(key) && !Utilities::Contains(except, key)) stops.push_back(StopSound(key, duration));
  }
  return WhenAll(std::move(stops));
}

Task<> AudioService::PauseAllSoundsInCategory(std::string_view category, float duration) {
  if (duration < 0) duration = Cache().CategoryNamed(category).DefaultProvider.FadeOutTime;
  return PauseInTurn(Cache().SoundsByCategory(category), duration);
}

Task<> AudioService::ResumeAllSoundsInCategory(std::string_view category, float duration) {
  if (duration < 0) duration = Cache().CategoryNamed(category).DefaultProvider.FadeInTime;
  return ResumeInTurn(Cache().SoundsByCategory(category), duration);
}

Task<> AudioService::StopAllSoundsInCategories(const std::vector<std::string>& categories, float duration,
                                               const std::vector<std::string>& except) {
  std::vector<Task<>> stops;
  for (const std::string& category : categories) stops.push_back(StopAllSoundInCategory(category, duration, except));
  return WhenAll(std::move(stops));
}

// By value, unlike the stop above, because this is a coroutine and reads the list again after each
// wait.
Task<> AudioService::PauseAllSoundsInCategories(std::vector<std::string> categories, float duration) {
  for (const std::string& category : categories) co_await PauseAllSoundsInCategory(category, duration);
}

Task<> AudioService::ResumeAllSoundsInCategories(std::vector<std::string> categories, float duration) {
  for (const std::string& category : categories) co_await ResumeAllSoundsInCategory(category, duration);
}

std::vector<std::string> AudioService::PlayingSounds(AudioType type) const {
  std::vector<std::string> playing;
  for (const CategorySettings& category : _config.CategorySettings) {
    if (category.SoundType != type) continue;
    for (const AudioPropertyContainer& sound : category.SoundPropertyContainers) {
      const std::string key = SoundKey(category.Category, sound.Name).Text;
      const auto found = _descriptors.find(key);
      if (found != _descriptors.end() && found->second->State() == ClipStateKeys::Playing) playing.push_back(key);
    }
  }
  return playing;
}

void AudioService::SetCategoryMuted(std::string_view category, bool isMuted) {
  if (const auto pool = _pools.find(category); pool != _pools.end()) pool->second.SetMuted(isMuted);
}

const AudioConfigsCache& AudioService::Cache() const {
  if (!_cache) throw Error("The audio service has not been initialised");
  return *_cache;
}

std::shared_ptr<SoundDescriptor> AudioService::DescriptorOf(const std::string& key) const {
  const auto descriptor = Utilities::SafeGetValue(_descriptors, key);
  // Entries stay in the map after their sound has closed, until the next play replaces them, so a
  // disposed descriptor counts as none.
  return descriptor && !descriptor->IsDisposed() ? descriptor : nullptr;
}

CancellationToken AudioService::TakeTurn(const std::string& key) {
  const CancellationSource turn;
  // The new source is stored before the old one is cancelled. Should code woken by the cancel take
  // the turn itself, the token returned here is already cancelled, which is why callers test it
  // straight away.
  std::exchange(_turns[key], turn).Cancel();
  return turn.Token();
}

Task<> AudioService::StopOthersIfSingle(const SoundProperties& sound) {
  // The sound itself is excepted, since stopping it would take the turn from the very request that
  // is starting it. Waiting for the result means waiting for the others' fade-out.
  return sound.Category.SingleMode ? StopAllSoundInCategory(sound.Category.Category, -1, {sound.Key}) : Task<>();
}

std::shared_ptr<SoundDescriptor> AudioService::CreateDescriptor(const SoundProperties& sound) {
  Voice::Clip clip = _memory.GetSoundFromMemory(sound.Key);
  const bool loads = !clip;
  if (loads) clip = Assets::Current().Load<AudioClip>(sound.Container.Sound);
  CategoryPropertyProvider properties = sound.Resolved;
  // `Resolved` carries the category's fades, so the sound's own are put in here, on a copy.
  properties.FadeInTime = Cache().FadeInForSound(sound.Key);
  properties.FadeOutTime = Cache().FadeOutForSound(sound.Key);
  // The mixer scales the resolved volume: 0.5 through a "Master" of 0.5 plays at 0.25.
  if (const Asset<AudioMixer> mixer(properties.MixerGroup); mixer) properties.Volume *= mixer->Groups.at("Master");
  const auto voice = _pools.at(sound.Category.Category).Take();
  const auto descriptor = std::make_shared<SoundDescriptor>(voice, clip, properties);
  if (loads && sound.Container.KeepInMemory) {
    // From the next play on, the clip is found in memory and not loaded, so it needs no record of
    // use.
    _memory.PutInMemory(sound.Key, clip);
  } else if (loads) {
    _memory.MarkPlayed(clip);
    MarkStoppedWhenClosed(clip, descriptor->WhenClosed()).Forget();
  }
  return _descriptors[sound.Key] = descriptor;
}

Task<> AudioService::MarkStoppedWhenClosed(Voice::Clip clip, Task<> closed) {
  // A cancelled wait must still reach the line below, or the clip would count as playing for good.
  co_await closed.UnlessCanceled();
  _memory.MarkStopped(clip);
}

Task<> AudioService::PauseInTurn(std::vector<std::string> keys, float duration) {
  for (const std::string& key : keys) {
    // Taking the turn of a sound that is fading out would cancel its stop.
    const auto descriptor = DescriptorOf(key);
    if (!descriptor || descriptor->State() != ClipStateKeys::Playing) continue;
    const CancellationToken turn = TakeTurn(key);
    if (!turn.IsCancellationRequested()) co_await descriptor->Pause(duration, turn);
    // Sounds are paused one after another, each fade finishing before the next begins. A newer
    // request for the current one ends the whole run and leaves the remaining keys as they are.
    if (turn.IsCancellationRequested()) co_return;
  }
}

Task<> AudioService::ResumeInTurn(std::vector<std::string> keys, float duration) {
  for (const std::string& key : keys) {
    const auto descriptor = DescriptorOf(key);
    // A sound still fading into its pause no longer counts as playing, so resuming takes its turn
    // and cancels that fade.
    if (!descriptor || descriptor->State() == ClipStateKeys::Playing) continue;
    const CancellationToken turn = TakeTurn(key);
    if (!turn.IsCancellationRequested()) co_await descriptor->UnPause(duration, turn);
    if (turn.IsCancellationRequested()) co_return;
  }
}

void AudioService::MuteCategories(AudioType type, bool isMuted) {
  for (const CategorySettings& category : _config.CategorySettings) {
    if (category.SoundType == type) SetCategoryMuted(category.Category, isMuted);
  }
}

void AudioService::StopOnFocusLost() {
  std::vector<std::string> stopped;
  for (const CategorySettings& category : _config.CategorySettings) {
    // Music plays on whatever its category says.
    if (category.SoundType == AudioType::Sound && category.StopOnFocusLost) stopped.push_back(category.Category);
  }
  StopAllSoundsInCategories(stopped).Forget();
}

}  // namespace Kelvane::Core
