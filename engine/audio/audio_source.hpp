#pragma once

#include "engine/assets/assets.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/audio/voice.hpp"
#include "engine/scene/component.hpp"

namespace Kelvane {

/// Plays one clip from its node, for as long as the node lives. Its mute silences it without stopping it.
class AudioSource final : public Component {
 public:
  static void Describe(Type<AudioSource>& type);

  /// From the clip's beginning, in place of whatever plays.
  void Play();
  void Stop();
  bool IsPlaying() const { return _voice.IsPlaying(); }

  bool Muted() const { return _muted; }
  void SetMuted(bool muted);

  Asset<AudioClip> Clip;
  bool Loop = false;
  bool PlayOnStart = false;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  Voice _voice;
  bool _muted = false;
};

}  // namespace Kelvane
