#pragma once

#include <memory>

#include "core/audio/audio_config.hpp"
#include "engine/audio/voice.hpp"
#include "engine/scene/node.hpp"

namespace Kelvane::Core {

enum class ClipStateKeys { Playing, Stopping, Stop, Pausing, Paused };

/// One play of a sound. It borrows a voice from its category's pool and gives it back when the sound has ended or been
/// stopped; from then on it is closed, and every operation does nothing.
///
/// An operation ends with its fade. A pause or a stop whose fade is cut short leaves the state at Pausing or Stopping.
class SoundDescriptor final : public Object {
 public:
  SoundDescriptor(std::shared_ptr<Voice> voice, Voice::Clip clip, CategoryPropertyProvider properties);
  ~SoundDescriptor() override;

  ClipStateKeys State() const { return _state; }
  /// The volume it plays at now; 0 once closed.
  float Volume() const { return _voice ? _voice->Volume() : 0; }
  bool IsDisposed() const { return _state == ClipStateKeys::Stop; }
  Task<> WhenClosed() const { return _closed.GetTask(); }

  Task<> Play(CancellationToken token);
  /// Once more, over what still plays.
  void PlayOneShot();
  Task<> Pause(float fadeSeconds, CancellationToken token = {});
  Task<> UnPause(float fadeSeconds, CancellationToken token = {});
  Task<> Stop(float fadeSeconds, CancellationToken token = {});
  /// A factor, from 0 to 1, of the configured volume. While the sound is not playing it is only remembered.
  Task<> ApplyVolume(float factor, float fadeSeconds, CancellationToken token = {});

  /// Fades the sound out when the node is destroyed or deactivated.
  Task<> SetTarget(Ref<Node> target);

  float TriggeredFadeOutDelay = 0.2f;

 private:
  void Close();

  std::shared_ptr<Voice> _voice;
  Voice::Clip _clip;
  CategoryPropertyProvider _properties;
  ClipStateKeys _state = ClipStateKeys::Playing;
  float _customVolume = 1;
  CompletionSource<> _closed;
};

}  // namespace Kelvane::Core
