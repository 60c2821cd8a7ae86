#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/pose.hpp"
#include "engine/animation/timeline.hpp"
#include "engine/assets/assets.hpp"
#include "engine/scene/component.hpp"

namespace Kelvane {

/// What a timeline does at its end. Hold stays on its last frame and keeps playing; None stops, which puts it back to
/// its start.
enum class TimelineWrapMode { Hold, Loop, None };
void DescribeEnum(Enum<TimelineWrapMode>& values);

/// Plays a `TimelineAsset` on the nodes under its own, on the fixed step, so that one long frame passes every clip
/// and the end of the timeline, and a frame without a step does not move it.
///
/// Each track is bound to the node that it names when the graph is built: at the first play or evaluation, or by
/// `RebuildGraph`. Stopping hands what the tracks moved back to its rest values.
class TimelinePlayer final : public Component {
 public:
  static void Describe(Type<TimelinePlayer>& type);

  const Asset<TimelineAsset>& Timeline() const { return _timeline; }
  /// Stops the one before.
  void SetTimeline(std::string address);

  /// From where it stands; from a stop, its clips at that moment start at once. While it plays it only announces
  /// Played again, so that a watcher takes it up from where it stands, say after a rewind in Hold.
  void Play();
  void Pause();
  /// Puts the time back to 0. Announced only when it was playing or paused.
  void Stop();
  bool IsPlaying() const { return _state == State::Playing; }
  bool IsPaused() const { return _state == State::Paused; }

  /// Seconds.
  double Time() const { return _time; }
  /// Within the timeline (around it, when looping). A clip that starts right there starts at the next step.
  void SetTime(double seconds);
  double Duration() const { return _timeline ? _timeline->Duration : 0; }

  /// Poses the nodes at the current time, and starts nothing.
  void Evaluate();
  /// Binds the tracks again, after the timeline or the nodes have changed.
  void RebuildGraph();
  /// The node bound to a track, in the timeline's order; null for a track that binds none.
  Node* BindingOf(size_t track);

  Observable<> Played() const { return _played; }
  Observable<> Paused() const { return _paused; }
  Observable<> Stopped() const { return _stopped; }
  /// The name of each marker that playback reaches.
  Observable<std::string> Signaled() const { return _signaled; }
  /// Announces a marker; its signal clips call it.
  void Signal(const std::string& name) { _signaled.OnNext(name); }
  /// The markers of its timeline's signal tracks, by time.
  std::vector<std::pair<double, std::string>> Markers() const;

  TimelineWrapMode WrapMode = TimelineWrapMode::Hold;
  bool PlayOnAwake = false;

  void FixedUpdate() override;

 protected:
  void Awake() override;

 private:
  enum class State { Stopped, Playing, Paused };

  /// One track as bound to this player.
  struct Output {
    Ref<Node> Bound;
    AnimationClip Motion;
    std::optional<Pose> Poser;
    std::vector<TimelinePlayable> Clips;
    std::shared_ptr<TimelineBehaviour> Mixer;
  };

  void EnsureGraph();
  void Advance(double seconds);
  /// Starts the clips whose start lies after `from`, or at it for the first call after a stop or a seek, and up to
  /// `to`. False when a clip stopped or paused the player.
  bool StartClips(double from, double to);
  void Show();
  void Release();

  Asset<TimelineAsset> _timeline;
  /// Built on demand; each output keeps its address, as its pose knows the clip by it.
  std::vector<std::unique_ptr<Output>> _outputs;
  bool _built = false;
  State _state = State::Stopped;
  double _time = 0;
  bool _startsAtTime = true;
  Subject<> _played, _paused, _stopped;
  Subject<std::string> _signaled;
};

}  // namespace Kelvane
