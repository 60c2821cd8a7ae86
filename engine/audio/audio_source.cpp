/*
 * Forwards a scene component's playback to its `Voice`: `Start` plays the clip if asked to, and
 * `OnDestroy` stops it.
 */
#include "engine/audio/audio_source.hpp"

namespace Kelvane {

void AudioSource::Describe(Type<AudioSource>& type) {
  type.Bases<Component>();
  type.Field("Clip", &AudioSource::Clip);
  type.Field("Loop", &AudioSource::Loop);
  type.Field("PlayOnStart", &AudioSource::PlayOnStart);
  type.Property("Muted", &AudioSource::Muted, &AudioSource::SetMuted);
}

void AudioSource::Play() { _voice.Play(Clip.Handle(), Loop); }

void AudioSource::Stop() { _voice.Stop(); }

void AudioSource::SetMuted(bool muted) {
  // Kept here too, as the described property reads it back.
  _muted = muted;
  _voice.SetMuted(muted);
}

void AudioSource::Start() {
  if (PlayOnStart) Play();
}

void AudioSource::OnDestroy() { Stop(); }

}  // namespace Kelvane
