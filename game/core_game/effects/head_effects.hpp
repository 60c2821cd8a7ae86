#pragma once

#include <map>
#include <string>

#include "engine/async/task.hpp"
#include "game/core_game/effects/following_effect.hpp"
#include "game/data/levels/element_types.hpp"

namespace Kelvane {
class SkeletonAnimation;
}

namespace Kelvane::Zovavod {

enum class EmojiType { Cry = 0, Devil = 1, Happy = 2, Love = 3 };
void DescribeEnum(Enum<EmojiType>& values);

/// The bubble over an animal's head. Its tasks end, without an error, when the bubble has gone or the token is
/// cancelled; at once for a feeling that it has no face for.
class EmojiEffect final : public FollowingEffect {
 public:
  static void Describe(Type<EmojiEffect>& type);

  static EmojiType PickGoodEmoji();

  Task<> PlayEmoji(EmojiType type, Node& head, CancellationToken token);
  Task<> PlayEmojiForState(ElementState state, Node& head, CancellationToken token);

 private:
  Task<> Play(const std::string& skin, Node& head, CancellationToken token);

  Ref<SkeletonAnimation> _animator;
  std::string _animationName;
  std::map<EmojiType, std::string> _skins;
  std::map<ElementState, std::string> _stateSkins;
};

/// The stars that circle a stunned animal's head.
class HeadStarsEffect final : public FollowingEffect {
 public:
  static void Describe(Type<HeadStarsEffect>& type);

  Task<> Play(Node& head, CancellationToken token);

 private:
  Ref<SkeletonAnimation> _emotionAnimation;
  std::string _animationName;
};

}  // namespace Kelvane::Zovavod
