#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/animation/animation_set.hpp"
#include "engine/animation/clip_player.hpp"
#include "engine/animation/pose.hpp"
#include "engine/async/task.hpp"
#include "engine/scene/component.hpp"

namespace Kelvane {

/// A figure, such as a flat cut-out, whose clips are played by name on numbered tracks, with no state machine.
class SkeletonAnimation final : public Component {
 public:
  static void Describe(Type<SkeletonAnimation>& type);

  /// Takes another `AnimationSet`, clears every track and looks the animated nodes up again.
  void SetData(std::string address);
  bool HasAnimation(std::string_view name) const;
  float DurationOf(std::string_view name) const;
  void SetSkin(std::string name);

  /// Shows the first pose at once. The task ends when the clip has played through once, is replaced or is cleared.
  /// A clip that does not loop then holds its last pose.
  Task<> Play(std::string_view name, bool loop = false, int track = 0);
  /// What the track moved goes back to rest.
  void ClearTrack(int track = 0);
  void ClearTracks();
  /// Empty when the track is clear.
  std::string_view CurrentAnimation(int track = 0) const;

  Observable<std::string> OnEvent() const { return _event; }
  /// After each pose it shows, at once when a clip starts and then in every late update that it plays.
  Observable<> OnPoseShown() const { return _poseShown; }

  float TimeScale = 1;
  bool Unscaled = false;
  /// Seconds of cross-fade from one clip of a track to the next.
  float Mix = 0;

  void LateUpdate() override;

 protected:
  void OnEnable() override;
  void OnDestroy() override;

 private:
  struct Track {
    std::string Animation;
    ClipPlayer Player;
    CompletionSource<> Played;
  };

  const AnimationClip& ClipNamed(std::string_view name) const;
  /// Refuses a document whose skin or first animation the data lacks.
  void CheckNames();
  void ShowPose();

  Asset<AnimationSet> _data;
  std::string _skin;
  /// Plays whenever the figure is enabled with its first track clear.
  std::string _startingAnimation;
  std::optional<Pose> _pose;
  std::map<int, Track> _tracks;
  Subject<std::string> _event;
  Subject<> _poseShown;
};

}  // namespace Kelvane
