/*
 * Turns a component's settings into a request to the audio service, made on injection, on a call
 * or on a button's click.
 */
#include "core/audio/audio_invoker.hpp"

#include "core/audio/audio_service.hpp"
#include "engine/base/errors.hpp"
#include "engine/ui/controls/button.hpp"

namespace Kelvane::Core {

void AudioInvoker::Describe(Type<AudioInvoker>& type) {
  type.Bases<Component>();
  type.Field("PlayOnStart", &AudioInvoker::PlayOnStart);
  type.Field("Key", &AudioInvoker::Key);
  type.Field("FromBeginning", &AudioInvoker::FromBeginning);
}

void AudioInvoker::Construct(AudioService& audioService) {
  _audioService = &audioService;
  // Comes after the service is stored, because `InvokeAudioAsync` throws without it.
  if (PlayOnStart) InvokeAudio();
}

Task<> AudioInvoker::InvokeAudioAsync() {
  if (!_audioService) throw NullReferenceError(GetNode().Path() + " plays a sound but has not been injected");
  return _audioService->PlaySound(Key, {.FromBeginning = FromBeginning});
}

void ButtonAudioInvoker::Awake() {
  // Plays through the base class, so a click before injection meets the same check.
  Own(GetNode().RequireComponent<Button>().OnClick().Subscribe([this] { InvokeAudio(); }));
}

}  // namespace Kelvane::Core
