#pragma once

#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/async/task.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_output.hpp"

namespace Kelvane {

/// Plays clips at one volume. It advances on the engine's unscaled clock, so it ends on time with no device too.
///
/// What it does goes in the journal "sounds": `{"time", "event", "clip", "volume", "muted"}`, the event being one of
/// play, loop, fade (with its target volume), pause, resume, mute, unmute, stop and end.
class Voice {
 public:
  using Clip = std::shared_ptr<const AudioClip>;

  Voice() = default;
  Voice(const Voice&) = delete;

  /// In place of whatever plays. No clip means silence.
  void Play(Clip clip, bool loop = false);
  /// Over whatever plays.
  void PlayOneShot(Clip clip);
  void Stop();
  void SetPaused(bool paused);
  bool IsPlaying() const { return !_sounds.empty() && !_paused; }

  float Volume() const { return _volume; }
  void SetVolume(float volume) { FadeTo(volume, 0).Forget(); }
  /// True when the volume was reached; false when the token, another change of volume or the clip's end came first.
  Task<bool> FadeTo(float volume, float seconds, const CancellationToken& token = {});
  void SetMuted(bool muted);

  /// Called when the last clip has played to its end. It may destroy the voice.
  std::function<void()> OnEnded;

 private:
  struct Sound {
    Sound(Clip clip, bool loop, float volume);

    Clip Source;
    bool Loop;
    float SecondsLeft;
    AudioChannel Channel;
  };

  struct Fade {
    float From, To, Seconds;
    float Elapsed = 0;
    CompletionSource<bool> Reached;
    Disposable Cancellation;
  };

  void Start(Clip clip, bool loop);
  void KeepUpdating();
  void Update();
  /// Takes the running fade away, for the caller to settle once the voice is in order.
  CompletionSource<bool> TakeFade();
  void ApplyVolume();
  void Note(std::string_view event, const Sound& sound) const;
  void NoteAll(std::string_view event) const;

  std::list<Sound> _sounds;
  std::optional<Fade> _fade;
  float _volume = 1;
  bool _paused = false;
  bool _muted = false;
  Disposable _update;
};

}  // namespace Kelvane
