/*
 * Plays skeleton animations over a head. Both effects first attach themselves to the head and then
 * share one coroutine, which ends with the animation or is cut short by the token. The bubble also
 * picks a skin, by feeling or by the animal's state.
 */
#include "game/core_game/effects/head_effects.hpp"

#include "engine/animation/skeleton_animation.hpp"
#include "engine/base/random.hpp"
#include "engine/scene/node.hpp"

namespace Kelvane::Zovavod {
namespace {

/// Keeps two bubbles from lying exactly on each other.
constexpr float EmojiOverlappingRange = 0.05f;

// The parameters are taken by value, because the coroutine runs on after its caller has returned.
Task<> PlayAnimation(Ref<SkeletonAnimation> animation, std::string name, CancellationToken token) {
  const Task<> played = animation->Play(name);
  // Clearing the track is what ends `played` on a cancellation. The registration is dropped with
  // the coroutine, so a token cancelled later cannot clear the animation of the next borrower.
  const Disposable cancellation = token.Register([animation] {
    if (animation) animation->ClearTrack();
  });
  co_await played;
}

}  // namespace

void DescribeEnum(Enum<EmojiType>& values) {
  using enum EmojiType;
  values.Add(Cry, "Cry").Add(Devil, "Devil").Add(Happy, "Happy").Add(Love, "Love");
}

void EmojiEffect::Describe(Type<EmojiEffect>& type) {
  type.Bases<FollowingEffect>();
  type.Field("_animator", &EmojiEffect::_animator);
  type.Field("_animationName", &EmojiEffect::_animationName);
  type.Field("_skins", &EmojiEffect::_skins);
  type.Field("_stateSkins", &EmojiEffect::_stateSkins);
}

EmojiType EmojiEffect::PickGoodEmoji() { return Random::Effects().Pick(std::array{EmojiType::Happy, EmojiType::Love}); }

Task<> EmojiEffect::PlayEmoji(EmojiType type, Node& head, CancellationToken token) {
  // Without a skin the bubble is not attached to the head either.
  return _skins.contains(type) ? Play(_skins.at(type), head, token) : Task<>();
}

Task<> EmojiEffect::PlayEmojiForState(ElementState state, Node& head, CancellationToken token) {
  return _stateSkins.contains(state) ? Play(_stateSkins.at(state), head, token) : Task<>();
}

Task<> EmojiEffect::Play(const std::string& skin, Node& head, CancellationToken token) {
  // Raises the bubble by a random 0 to 0.05, so two over one head differ slightly in height.
  Follow(head, Axis::Up * Random::Effects().Range(0.f, EmojiOverlappingRange));
  _animator->SetSkin(skin);
  return PlayAnimation(_animator, _animationName, token);
}

void HeadStarsEffect::Describe(Type<HeadStarsEffect>& type) {
  type.Bases<FollowingEffect>();
  type.Field("_emotionAnimation", &HeadStarsEffect::_emotionAnimation);
  type.Field("_animationName", &HeadStarsEffect::_animationName);
}

Task<> HeadStarsEffect::Play(Node& head, CancellationToken token) {
  Follow(head);
  return PlayAnimation(_emotionAnimation, _animationName, token);
}

}  // namespace Kelvane::Zovavod
