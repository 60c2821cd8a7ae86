/*
 * Picks the profile setting that matches its type and mutes or unmutes the audio source on the
 * same node whenever that setting changes. It also logs an error on each use, pointing to the
 * newer service.
 */
#include "core/audio/audio_disabler.hpp"

#include "core/profile/common_profile.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/base/log.hpp"
#include "engine/scene/node.hpp"

namespace Kelvane::Core {

void DescribeEnum(Enum<AudioDisabler::SoundType>& values) {
  using enum AudioDisabler::SoundType;
  values.Add(Music, "Music").Add(Sounds, "Sounds");
}

void AudioDisabler::Describe(Type<AudioDisabler>& type) {
  type.Bases<Component>();
  type.Field("_type", &AudioDisabler::_type);
}

void AudioDisabler::Construct(CommonProfile& profile) {
  ReactiveProperty<AudioState>* setting = nullptr;
  switch (_type) {
    case SoundType::Music:
      setting = &profile.Music;
      break;
    case SoundType::Sounds:
      setting = &profile.Sounds;
      break;
  }
  // Reached when `_type` holds a number that is none of the enumerators; the node's audio source
  // is then left as it is.
  if (!setting) {
    Log::Error(fmt::format("{}: Unexpected type of sound {}", GetNode().Path(), static_cast<int>(_type)));
    return;
  }
  AudioSource& source = GetNode().RequireComponent<AudioSource>();
  // The component owns the subscription, since the callback refers to a source on its own node.
  Own(setting->Subscribe([&source](AudioState state) { source.SetMuted(IsMuted(state)); }));
  Log::Error(fmt::format("{}: Use new AudioService instead", GetNode().Path()));
}

}  // namespace Kelvane::Core
