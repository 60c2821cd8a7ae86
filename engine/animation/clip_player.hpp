#pragma once

#include <string>
#include <vector>

#include "engine/animation/animation_clip.hpp"

namespace Kelvane {

class Pose;

/// Plays one clip at a time, fading over from those before it. An animator has one for each layer, a skeleton
/// animation one for each track.
class ClipPlayer {
 public:
  /// A null clip is the rest pose. The clip must outlive its playing.
  void Play(const AnimationClip* clip, bool loop, float fadeSeconds = 0);
  void Seek(float normalizedTime);
  /// Moves the fade on by `seconds` and the clip by `seconds * speed`, and adds the events that it passes.
  void Advance(float seconds, float speed, std::vector<std::string>& events);
  void AddTo(Pose& pose, float weight) const;

  const AnimationClip* Clip() const { return _current.Clip; }
  /// How many times the clip has played; the fraction is the way through it. 1 for the rest pose.
  float NormalizedTime() const;

 private:
  struct Playback {
    void AddTo(Pose& pose, float weight) const;

    const AnimationClip* Clip = nullptr;
    bool Loop = false;
    double Time = 0;
    float Speed = 1;
    /// Of one that fades out: its share among those.
    float Share = 1;
  };

  float Fade() const { return _fadeSeconds > 0 ? Clamp01(_fadeElapsed / _fadeSeconds) : 1; }

  Playback _current;
  std::vector<Playback> _fadingOut;
  float _fadeSeconds = 0;
  float _fadeElapsed = 0;
};

}  // namespace Kelvane
