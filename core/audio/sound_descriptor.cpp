/*
 * Drives one voice through play, pause and stop. Pause and stop set the state before they fade and
 * check it again afterwards, so a newer operation takes over by changing it. Both a finished stop
 * and the natural end of the voice lead to the same closing step.
 */
#include "core/audio/sound_descriptor.hpp"

#include "engine/async/waits.hpp"

namespace Kelvane::Core {

SoundDescriptor::SoundDescriptor(std::shared_ptr<Voice> voice, Voice::Clip clip, CategoryPropertyProvider properties)
    : _voice(std::move(voice)), _clip(std::move(clip)), _properties(properties) {
  _voice->OnEnded = [this] { Close(); };
}

SoundDescriptor::~SoundDescriptor() {
  if (_voice) _voice->OnEnded = nullptr;
}

Task<> SoundDescriptor::Play(CancellationToken token) {
  _voice->SetVolume(_properties.FadeInTime > 0 ? 0 : _properties.Volume);
  _voice->Play(_clip, _properties.Loop);
  return ApplyVolume(_customVolume, _properties.FadeInTime, std::move(token));
}

void SoundDescriptor::PlayOneShot() {
  UnPause(0).Forget();
  if (_voice) _voice->PlayOneShot(_clip);
}

Task<> SoundDescriptor::Pause(float fadeSeconds, CancellationToken token) {
  if (_state != ClipStateKeys::Playing) co_return;
  _state = ClipStateKeys::Pausing;
  // Closing during the fade resets the voice, so the state check has to come before the voice is
  // used again.
  if (!co_await _voice->FadeTo(0, fadeSeconds, token) || _state != ClipStateKeys::Pausing) co_return;
  _state = ClipStateKeys::Paused;
  _voice->SetPaused(true);
}

Task<> SoundDescriptor::UnPause(float fadeSeconds, CancellationToken token) {
  if (IsDisposed()) return {};
  // The state is set first, since ApplyVolume starts no fade unless it is Playing. A factor of 0.5
  // remembered while paused, with a configured volume of 0.8, now fades to 0.4.
  _state = ClipStateKeys::Playing;
  _voice->SetPaused(false);
  return ApplyVolume(_customVolume, fadeSeconds, std::move(token));
}

Task<> SoundDescriptor::Stop(float fadeSeconds, CancellationToken token) {
  if (IsDisposed()) co_return;
  _state = ClipStateKeys::Stopping;
  const bool fadedOut = co_await _voice->FadeTo(0, fadeSeconds, token);
  if (fadedOut && _state == ClipStateKeys::Stopping) Close();
}

Task<> SoundDescriptor::ApplyVolume(float factor, float fadeSeconds, CancellationToken token) {
  _customVolume = Clamp01(factor);
  if (_state != ClipStateKeys::Playing) return {};
  return _voice->FadeTo(_customVolume * _properties.Volume, fadeSeconds, token);
}

Task<> SoundDescriptor::SetTarget(Ref<Node> target) {
  while (!IsDisposed() && target && target->IsActive()) co_await NextFrame();
  co_await Stop(TriggeredFadeOutDelay);
}

void SoundDescriptor::Close() {
  const auto self = KeepAlive();
  _state = ClipStateKeys::Stop;
  // Detached before the voice goes back, so that its end in a later play cannot reach this
  // descriptor.
  _voice->OnEnded = nullptr;
  _voice->Stop();
  _voice.reset();
  _closed.TrySetResult();
}

}  // namespace Kelvane::Core
