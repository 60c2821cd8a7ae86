/*
 * Plays clips by name on numbered tracks and shows their sum on the node tree. Play and the late
 * update both end in ShowPose, which adds every track to one pose, applies it and tells the
 * listeners. Events and finished tasks are raised only after the tracks and the pose are up to
 * date, because the code they run may call back in here and change the tracks.
 */
#include "engine/animation/skeleton_animation.hpp"

#include "engine/async/time.hpp"
#include "engine/describe/type.hpp"

namespace Kelvane {

void SkeletonAnimation::Describe(Type<SkeletonAnimation>& type) {
  type.Bases<Component>();
  type.Field("Data", &SkeletonAnimation::_data);
  type.Field("Skin", &SkeletonAnimation::_skin);
  type.Field("StartingAnimation", &SkeletonAnimation::_startingAnimation);
  type.Field("TimeScale", &SkeletonAnimation::TimeScale);
  type.Field("Unscaled", &SkeletonAnimation::Unscaled);
  type.Field("Mix", &SkeletonAnimation::Mix);
  type.OnDeserialized(&SkeletonAnimation::CheckNames);
}

void SkeletonAnimation::CheckNames() {
  if (!_data) return;
  if (!_skin.empty() && !_data->Skins.contains(_skin)) {
    throw ArgumentError(fmt::format("{} has no skin \"{}\"", _data.Address(), _skin));
  }
  // Called only for the exception that it throws when the clip is missing.
  if (!_startingAnimation.empty()) ClipNamed(_startingAnimation);
}

void SkeletonAnimation::SetData(std::string address) {
  // The order matters: clearing needs the old pose to put the nodes back to rest, and the pose
  // must go before the data, as its bindings point into the old clips.
  ClearTracks();
  _pose.reset();
  _data = Asset<AnimationSet>(std::move(address));
}

bool SkeletonAnimation::HasAnimation(std::string_view name) const { return _data && _data->FindClip(name) != nullptr; }
float SkeletonAnimation::DurationOf(std::string_view name) const { return ClipNamed(name).Length; }

void SkeletonAnimation::SetSkin(std::string name) {
  const auto& skins = _data->Skins;
  if (!skins.contains(name)) throw ArgumentError(fmt::format("{} has no skin \"{}\"", _data.Address(), name));
  _skin = std::move(name);
  const auto& shown = skins.at(_skin);
  // Switches only nodes that some skin lists. With A listing hat and head and B listing head,
  // choosing B hides hat and keeps head, and a node in neither is left alone.
  for (const auto& [skin, parts] : skins) {
    for (const std::string& part : parts) {
      if (Node* node = GetNode().Find(part)) node->SetActive(std::ranges::count(shown, part) > 0);
    }
  }
}

Task<> SkeletonAnimation::Play(std::string_view name, bool loop, int number) {
  const AnimationClip& clip = ClipNamed(name);
  Track& track = _tracks[number];
  // A new track has nothing to fade from, so its first clip starts at full weight.
  track.Player.Play(&clip, loop, track.Animation.empty() ? 0 : Mix);
  track.Animation = name;
  // The old task is ended last, when the new clip already shows. Code waiting on it may replace or
  // clear this track, so the new task is held in a local and `track` is not touched again.
  const CompletionSource<> interrupted = std::exchange(track.Played, {});
  const Task<> played = track.Played.GetTask();
  ShowPose();
  interrupted.TrySetResult();
  return played;
}

void SkeletonAnimation::ClearTrack(int track) {
  const auto cleared = _tracks.extract(track);
  if (!cleared) return;
  ShowPose();
  cleared.mapped().Played.TrySetResult();
}

void SkeletonAnimation::ClearTracks() {
  const auto cleared = std::exchange(_tracks, {});
  // With nothing added, this sends every property that was driven back to rest.
  if (_pose) _pose->Apply();
  for (const auto& [number, track] : cleared) track.Played.TrySetResult();
}

std::string_view SkeletonAnimation::CurrentAnimation(int track) const {
  return _tracks.contains(track) ? _tracks.at(track).Animation : std::string_view();
}

void SkeletonAnimation::OnEnable() {
  if (!_skin.empty()) SetSkin(_skin);
  // A figure enabled again with track 0 still playing carries on instead of starting over.
  if (!_startingAnimation.empty() && !_tracks.contains(0)) {
    Play(_startingAnimation, ClipNamed(_startingAnimation).Loop).Forget();
  }
}

void SkeletonAnimation::OnDestroy() { ClearTracks(); }

const AnimationClip& SkeletonAnimation::ClipNamed(std::string_view name) const {
  if (const AnimationClip* clip = _data->FindClip(name)) return *clip;
  throw ArgumentError(fmt::format("{} has no clip \"{}\"", _data.Address(), name));
}

void SkeletonAnimation::LateUpdate() {
  if (_tracks.empty()) return;
  const float seconds = Unscaled ? Time::UnscaledDelta() : Time::Delta();
  std::vector<std::string> events;
  std::vector<CompletionSource<>> played;
  for (auto& [number, track] : _tracks) {
    // The scale goes into the seconds and not the speed, so it stretches the cross-fade along with
    // the clip.
    track.Player.Advance(seconds * TimeScale, 1, events);
    // A looping clip also ends its task after the first pass, and plays on. The sources are
    // copied, since an event handler below may change the tracks.
    if (track.Player.NormalizedTime() >= 1 && !track.Played.IsCompleted()) played.push_back(track.Played);
  }
  ShowPose();
  for (const std::string& event : events) _event.OnNext(event);
  for (const CompletionSource<>& source : played) source.TrySetResult();
}

void SkeletonAnimation::ShowPose() {
  if (!_pose) _pose.emplace(GetNode());
  // Each track adds at full weight, so two tracks that move the same property add up; a higher
  // number does not override a lower one.
  for (const auto& [number, track] : _tracks) track.Player.AddTo(*_pose, 1);
  _pose->Apply();
  _poseShown.OnNext();
}

}  // namespace Kelvane
