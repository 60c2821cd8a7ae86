#pragma once

#include <string>

#include "engine/animation/skeleton_animation.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/ref.hpp"

namespace Kelvane {

/// Keeps its node on a node of a figure, such as a caption on a waving banner: at its place, and also turned and
/// scaled with it when asked. It follows whenever the figure shows a pose, so it is never a frame behind, and in every
/// late update, for when the figure itself is moved.
class BoneFollower final : public Component {
 public:
  static void Describe(Type<BoneFollower>& type);

  /// Follows another bone from now on, at once.
  void SetBone(SkeletonAnimation& skeleton, std::string bone);
  /// Takes the bone's place now. A bone that cannot be found is an error in the log, once.
  void Follow();

  void LateUpdate() override { Follow(); }

  Ref<SkeletonAnimation> Skeleton;
  /// A path under the figure's node; empty for the figure's node itself.
  std::string Bone;
  /// Turns as the bone does in the world.
  bool FollowRotation = false;
  /// Takes the bone's scale beside the figure's as its own.
  bool FollowScale = false;

 protected:
  void OnEnable() override;
  void OnDisable() override { _poseShown.Dispose(); }

 private:
  Node* FindBone();

  Ref<Node> _bone;
  /// Of the bone that was looked for last.
  const SkeletonAnimation* _searched = nullptr;
  std::string _searchedPath;
  Disposable _poseShown;
};

}  // namespace Kelvane
