/*
 * Places its node on a bone of a skeleton each time the skeleton shows a pose, with rotation and
 * scale copied on request. OnEnable subscribes and follows once straight away, and FindBone keeps
 * its result until the skeleton or the bone's path changes.
 */
#include "engine/animation/bone_follower.hpp"

#include "engine/base/log.hpp"
#include "engine/describe/type.hpp"

namespace Kelvane {

void BoneFollower::Describe(Type<BoneFollower>& type) {
  type.Bases<Component>();
  type.Field("Skeleton", &BoneFollower::Skeleton);
  type.Field("Bone", &BoneFollower::Bone);
  type.Field("FollowRotation", &BoneFollower::FollowRotation);
  type.Field("FollowScale", &BoneFollower::FollowScale);
}

void BoneFollower::SetBone(SkeletonAnimation& skeleton, std::string bone) {
  const bool enabled = IsActiveAndEnabled();
  // The subscription belongs to the old skeleton, so an enabled follower goes through a disable
  // and an enable around the change. A disabled one is only moved once, by the call at the end.
  if (enabled) OnDisable();
  Skeleton = skeleton;
  Bone = std::move(bone);
  if (enabled) OnEnable();
  Follow();
}

void BoneFollower::OnEnable() {
  if (!Skeleton) return;
  _poseShown = Skeleton->OnPoseShown().Subscribe([this] { Follow(); });
  Follow();
}

Node* BoneFollower::FindBone() {
  const SkeletonAnimation* skeleton = Skeleton.Get();
  if (!skeleton) return nullptr;
  if (skeleton == _searched && Bone == _searchedPath) return _bone.Get();

  // Remembered before the search, so a missing bone is logged once and not at every pose.
  _searched = skeleton;
  _searchedPath = Bone;
  Node& figure = skeleton->GetNode();
  _bone = Bone.empty() ? &figure : figure.Find(Bone);
  if (!_bone) Log::Error(fmt::format("{}: BoneFollower: {} has no bone \"{}\"", GetNode().Path(), figure.Path(), Bone));
  return _bone.Get();
}

void BoneFollower::Follow() {
  Node* bone = FindBone();
  if (!bone) return;
  Node& node = GetNode();
  node.SetPosition(bone->Position());
  if (FollowRotation) node.SetRotation(bone->Rotation());
  // Dividing takes the figure's own scale out: a bone at 3 in a figure at 2 gives a local scale of
  // 1.5.
  if (FollowScale) node.SetLocalScale(bone->WorldScale() / Skeleton->GetNode().WorldScale());
}

}  // namespace Kelvane
