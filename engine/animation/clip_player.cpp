/*
 * Blends the current clip with those fading out behind it. Play moves the current clip to the
 * fading list, Advance runs the fade and every clock, and AddTo splits the given weight by fade
 * and share. Only the current clip raises events.
 */
#include "engine/animation/clip_player.hpp"

#include "engine/animation/pose.hpp"

namespace Kelvane {

void ClipPlayer::Play(const AnimationClip* clip, bool loop, float fadeSeconds) {
  const float fade = Fade();
  // Keeps the shares adding up to about 1 when a fade is cut short: at 0.25 of the way, the older
  // clips keep 0.75 of theirs and the one coming in takes 0.25.
  for (Playback& earlier : _fadingOut) earlier.Share *= 1 - fade;
  _current.Share = fade;
  _fadingOut.push_back(_current);
  std::erase_if(_fadingOut, [&](const Playback& earlier) { return fadeSeconds <= 0 || earlier.Share < 0.001f; });

  _current = {.Clip = clip, .Loop = loop};
  _fadeSeconds = fadeSeconds;
  _fadeElapsed = 0;
}

void ClipPlayer::Seek(float normalizedTime) {
  if (_current.Clip) _current.Time = normalizedTime * _current.Clip->Length;
}

void ClipPlayer::Advance(float seconds, float speed, std::vector<std::string>& events) {
  _fadeElapsed += seconds;
  if (Fade() == 1) _fadingOut.clear();
  for (Playback& earlier : _fadingOut) earlier.Time += seconds * earlier.Speed;

  _current.Speed = speed;
  const double from = _current.Time;
  _current.Time = std::max(0.0, from + seconds * speed);
  if (!_current.Clip) return;
  const double length = _current.Clip->Length;
  for (const AnimationEvent& event : _current.Clip->Events) {
    // Time is not wrapped, so a loop's event moves on by whole lengths: with length 2, event at
    // 0.5 and `from` at 3, ceil(1.25) is 2 and it is due at 4.5.
    const double loopsAhead = _current.Loop && length > 0 ? std::max(0.0, std::ceil((from - event.Time) / length)) : 0;
    const double due = event.Time + loopsAhead * length;
    // The start counts and the end does not, so an event exactly between two calls is raised once,
    // by the later.
    if (from <= due && due < _current.Time) events.push_back(event.Name);
  }
}

void ClipPlayer::AddTo(Pose& pose, float weight) const {
  for (const Playback& earlier : _fadingOut) earlier.AddTo(pose, weight * earlier.Share * (1 - Fade()));
  _current.AddTo(pose, weight * Fade());
}

float ClipPlayer::NormalizedTime() const {
  return _current.Clip && _current.Clip->Length > 0 ? float(_current.Time / _current.Clip->Length) : 1;
}

void ClipPlayer::Playback::AddTo(Pose& pose, float weight) const {
  if (!Clip || weight == 0) return;
  pose.Add(*Clip, float(Loop && Clip->Length > 0 ? std::fmod(Time, Clip->Length) : Time), weight);
}

}  // namespace Kelvane
