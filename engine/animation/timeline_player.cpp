/*
 * Plays the tracks of a timeline on nodes: outputs are built on demand, and each fixed step starts
 * the clips it passes and then poses the nodes at the new time. The flag _startsAtTime, set by a
 * stop, a seek or a new loop and cleared by StartClips, decides whether a clip exactly at the
 * start of a range still starts. Behaviours may pause or stop the player in the middle of a step,
 * so callers of StartClips return at once when it gives false.
 */
#include "engine/animation/timeline_player.hpp"

#include "engine/async/time.hpp"
#include "engine/base/log.hpp"
#include "engine/describe/type.hpp"
#include "engine/scene/node.hpp"

namespace Kelvane {
namespace {

constexpr double EndTolerance = 1e-6;

}  // namespace

void DescribeEnum(Enum<TimelineWrapMode>& values) {
  using enum TimelineWrapMode;
  values.Add(Hold, "Hold").Add(Loop, "Loop").Add(None, "None");
}

void TimelinePlayer::Describe(Type<TimelinePlayer>& type) {
  type.Bases<Component>();
  type.Field("Timeline", &TimelinePlayer::_timeline);
  type.Field("WrapMode", &TimelinePlayer::WrapMode);
  type.Field("PlayOnAwake", &TimelinePlayer::PlayOnAwake);
}

void TimelinePlayer::SetTimeline(std::string address) {
  if (address == _timeline.Address()) return;
  // Both calls come before the asset is replaced: stopping needs the outputs to restore the nodes,
  // and the outputs hold bare pointers to clips of the old timeline.
  Stop();
  Release();
  _timeline = Asset<TimelineAsset>(std::move(address));
}

void TimelinePlayer::Play() {
  if (!_timeline) return;
  if (IsPlaying()) return _played.OnNext();
  EnsureGraph();
  const bool fromStop = _state == State::Stopped;
  _state = State::Playing;
  if (fromStop) {
    for (const auto& output : _outputs) {
      if (output->Mixer) output->Mixer->OnBehaviourPlay();
    }
    // The empty range leaves just the clips exactly at _time and uses up the flag: a clip at 0
    // starts here, and not again in the step from 0 to 0.02.
    if (!StartClips(_time, _time)) return;
  }
  Show();
  _played.OnNext();
}

void TimelinePlayer::Pause() {
  if (!IsPlaying()) return;
  _state = State::Paused;
  _paused.OnNext();
}

void TimelinePlayer::Stop() {
  _time = 0;
  _startsAtTime = true;
  if (_state == State::Stopped) return;
  _state = State::Stopped;
  for (const auto& output : _outputs) {
    // Applying a pose to which nothing was added gives the nodes their rest values.
    if (output->Poser) output->Poser->Apply();
  }
  _stopped.OnNext();
}

void TimelinePlayer::SetTime(double seconds) {
  const double duration = Duration();
  // With a duration of 4, looping takes 9 to 1 but leaves 4 on the last moment; without looping, 9
  // is clamped to 4. A negative time becomes 0 either way.
  if (WrapMode == TimelineWrapMode::Loop && duration > 0 && seconds > duration) seconds = std::fmod(seconds, duration);
  _time = std::clamp(seconds, 0.0, duration);
  _startsAtTime = true;
}

void TimelinePlayer::Evaluate() {
  if (!_timeline) return;
  EnsureGraph();
  Show();
}

void TimelinePlayer::RebuildGraph() {
  Release();
  EnsureGraph();
}

Node* TimelinePlayer::BindingOf(size_t track) {
  EnsureGraph();
  return track < _outputs.size() ? _outputs[track]->Bound.Get() : nullptr;
}

void TimelinePlayer::FixedUpdate() {
  if (IsPlaying()) Advance(Time::FixedDelta);
}

void TimelinePlayer::Awake() {
  if (PlayOnAwake) Play();
}

void TimelinePlayer::EnsureGraph() {
  // The flag is set even when there is no timeline, and stays set until Release clears it.
  if (std::exchange(_built, true) || !_timeline) return;
  for (size_t index = 0; index < _timeline->Tracks.size(); ++index) {
    const TimelineTrack& track = *_timeline->Tracks[index];
    auto& output = *_outputs.emplace_back(std::make_unique<Output>());
    if (track.Node == "-") {
      output.Bound = nullptr;
    } else if (Node* bound = track.Node.empty() ? &GetNode() : GetNode().Find(track.Node)) {
      output.Bound = bound;
    } else {
      // The output stays in the list unbound, so that the indices of BindingOf keep matching the
      // timeline's tracks; its clips are made for a null node.
      Log::Error(fmt::format("{}: track {} binds \"{}\", which {} lacks", _timeline.Address(), index, track.Node,
                             GetNode().Path()));
    }
    output.Motion.Length = float(Duration());
    output.Motion.Tracks = track.Motion();
    if (output.Bound && !output.Motion.Tracks.empty()) output.Poser.emplace(*output.Bound);
    for (const auto& clip : track.Clips) {
      output.Clips.push_back({.Clip = clip.get(),
                              .DisplayName = std::string(Reflect(*clip).Type.Name()),
                              .Behaviour = clip->CreatePlayable(output.Bound.Get())});
    }
    output.Mixer = track.CreateTrackMixer(output.Clips);
  }
}

void TimelinePlayer::Advance(double seconds) {
  const double duration = Duration();
  double to = _time + seconds;
  // Steps that add up to the end by a rounding error land on it, rather than leaving a sliver for the next one.
  if (std::abs(to - duration) < EndTolerance) to = duration;
  const bool loops = WrapMode == TimelineWrapMode::Loop && duration > 0;
  // A loop stands on its last moment for one step, so that a watcher sees its time go back.
  if (to < duration || (loops && to == duration)) {
    if (!StartClips(_time, to)) return;
    _time = to;
    return Show();
  }
  // In Hold, later steps come here with the range from duration to duration, which is empty, so
  // clips at the end do not start again without a seek.
  if (!StartClips(_time, duration)) return;
  if (!loops) {
    _time = duration;
    Show();
    if (WrapMode == TimelineWrapMode::None) Stop();
    return;
  }
  // With a duration of 0.25, a step of 0.625 from the end leaves 0.625; two full passes bring it
  // down to 0.125, where the time comes to rest. The flag is set before each pass, because clips
  // at 0 are due again.
  double left = to - duration;
  for (; left > duration; left -= duration) {
    _startsAtTime = true;
    if (!StartClips(0, duration)) return;
  }
  _startsAtTime = true;
  if (!StartClips(0, left)) return;
  _time = left;
  Show();
}

bool TimelinePlayer::StartClips(double from, double to) {
  // Read once for the whole call, so that all tracks are judged alike. Otherwise a range excludes
  // its start and includes its end, and a clip on the border of two steps starts once.
  const bool atFrom = std::exchange(_startsAtTime, false);
  // By index, and no further once a clip has stopped the player, which may have let the graph go.
  for (size_t output = 0; output < _outputs.size() && IsPlaying(); ++output) {
    for (size_t index = 0; index < _outputs[output]->Clips.size() && IsPlaying(); ++index) {
      const TimelinePlayable& playable = _outputs[output]->Clips[index];
      const double start = playable.Clip->Start;
      if ((start > from || (atFrom && start == from)) && start <= to && playable.Behaviour) {
        playable.Behaviour->OnBehaviourPlay();
      }
    }
  }
  return IsPlaying();
}

void TimelinePlayer::Show() {
  for (const auto& output : _outputs) {
    if (!output->Poser) continue;
    output->Poser->Add(output->Motion, float(_time), 1);
    output->Poser->Apply();
  }
}

void TimelinePlayer::Release() {
  for (const auto& output : _outputs) {
    if (output->Poser) output->Poser->Apply();
  }
  _outputs.clear();
  _built = false;
}

std::vector<std::pair<double, std::string>> TimelinePlayer::Markers() const {
  std::vector<std::pair<double, std::string>> markers;
  if (!_timeline) return markers;
  for (const auto& track : _timeline->Tracks) {
    if (!dynamic_cast<const SignalTrack*>(track.get())) continue;
    // The cast relies on a signal track holding nothing but SignalClips.
    for (const auto& clip : track->Clips) markers.emplace_back(clip->Start, static_cast<const SignalClip&>(*clip).Name);
  }
  // Stable, so that markers at the same moment keep the order of their tracks and clips.
  std::ranges::stable_sort(markers, {}, &std::pair<double, std::string>::first);
  return markers;
}

}  // namespace Kelvane
