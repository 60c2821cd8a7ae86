/*
 * Advances a list of sounds and at most one volume fade from an update on each frame. The update
 * is registered when a sound or fade begins and disposed once neither is left. Sounds end by their
 * own countdown, not by asking the device. `OnEnded` and the results of fades come last, when the
 * voice's state is consistent.
 */
#include "engine/audio/voice.hpp"

#include <nlohmann/json.hpp>

#include "engine/animation/ease.hpp"
#include "engine/async/frame_loop.hpp"
#include "engine/async/time.hpp"
#include "engine/base/math.hpp"
#include "engine/host/host.hpp"

namespace Kelvane {
namespace {

double InHundredths(double value) { return std::round(value * 100) / 100; }

}  // namespace

Voice::Sound::Sound(Clip clip, bool loop, float volume)
    : Source(std::move(clip)), Loop(loop), SecondsLeft(Source->Seconds), Channel(Source->Samples, loop, volume) {}

void Voice::Play(Clip clip, bool loop) {
  Stop();
  Start(std::move(clip), loop);
}

// Resumes first: a voice still paused would not count the new sound down, though the device would
// play it.
void Voice::PlayOneShot(Clip clip) {
  SetPaused(false);
  Start(std::move(clip), false);
}

void Voice::Stop() {
  // Noted before the list is cleared, since the notes are written from it. A running fade is left
  // to go on.
  NoteAll("stop");
  _sounds.clear();
  _paused = false;
}

void Voice::SetPaused(bool paused) {
  if (std::exchange(_paused, paused) == paused) return;
  for (Sound& sound : _sounds) sound.Channel.SetPaused(paused);
  NoteAll(paused ? "pause" : "resume");
}

// A new fade ends the one before with false, even if the new token is already cancelled, which
// leaves the volume where it stands. With no duration the volume jumps at once and the token is
// not looked at.
Task<bool> Voice::FadeTo(float volume, float seconds, const CancellationToken& token) {
  const CompletionSource<bool> replaced = TakeFade();
  Task<bool> reached = FromResult(seconds <= 0);
  if (seconds <= 0) {
    _volume = Clamp01(volume);
    ApplyVolume();
  } else if (!token.IsCancellationRequested()) {
    _fade = Fade{.From = _volume, .To = Clamp01(volume), .Seconds = seconds};
    _fade->Cancellation = token.Register([this] { TakeFade().TrySetResult(false); });
    reached = _fade->Reached.GetTask();
    NoteAll("fade");
    KeepUpdating();
  }
  replaced.TrySetResult(false);
  return reached;
}

void Voice::SetMuted(bool muted) {
  if (std::exchange(_muted, muted) == muted) return;
  ApplyVolume();
  NoteAll(muted ? "mute" : "unmute");
}

void Voice::Start(Clip clip, bool loop) {
  if (!clip) return;
  Note(loop ? "loop" : "play", _sounds.emplace_back(std::move(clip), loop, _muted ? 0 : _volume));
  KeepUpdating();
}

void Voice::KeepUpdating() {
  if (!_update) _update = FrameLoop::Current().Every(FramePhase::Update, [this] { Update(); });
}

void Voice::Update() {
  const float seconds = Time::UnscaledDelta();
  if (_fade) {
    _fade->Elapsed += seconds;
    _volume = Lerp(_fade->From, _fade->To, Evaluate(Ease::OutQuad, _fade->Elapsed / _fade->Seconds));
    ApplyVolume();
  }

  const bool wasPlaying = IsPlaying();
  _sounds.remove_if([&](Sound& sound) {
    // Paused and looping sounds never reach the countdown. One with 0.01 s left ends in a frame of
    // 0.016 s.
    if (_paused || sound.Loop || (sound.SecondsLeft -= seconds) > 0) return false;
    Note("end", sound);
    sound.Channel.LetRingOut();
    return true;
  });

  const bool ended = wasPlaying && _sounds.empty();
  const bool faded = _fade && _fade->Elapsed >= _fade->Seconds;
  // If the last sound ends in the frame that completes the fade, the end wins and the fade gives
  // false.
  const CompletionSource<bool> fade = ended || faded ? TakeFade() : CompletionSource<bool>();
  if (_sounds.empty() && !_fade) _update.Dispose();
  // The copied handler and the local `fade` stay valid if the handler destroys the voice, so no
  // member may be touched after the call.
  if (const auto onEnded = ended ? OnEnded : nullptr) onEnded();
  fade.TrySetResult(!ended);
}

CompletionSource<bool> Voice::TakeFade() {
  const auto fade = std::exchange(_fade, std::nullopt);
  return fade ? fade->Reached : CompletionSource<bool>();
}

void Voice::ApplyVolume() {
  for (Sound& sound : _sounds) sound.Channel.SetVolume(_muted ? 0 : _volume);
}

void Voice::Note(std::string_view event, const Sound& sound) const {
  Host::Current().JournalOf("sounds").Write({{"time", InHundredths(Time::UnscaledNow())},
                                             {"event", event},
                                             {"clip", sound.Source->Address},
                                             {"volume", InHundredths(event == "fade" ? _fade->To : _volume)},
                                             {"muted", _muted}});
}

void Voice::NoteAll(std::string_view event) const {
  for (const Sound& sound : _sounds) Note(event, sound);
}

}  // namespace Kelvane
