#pragma once

#include <string>
#include <vector>

#include "engine/animation/curve.hpp"
#include "engine/async/task.hpp"
#include "engine/scene/component.hpp"
#include "game/data/meta/held_assets.hpp"
#include "game/popups/claim/reward_view.hpp"
#include "libs/utilities/asset_reference.hpp"

namespace Kelvane {
class Image;
class Text;
class SkeletonAnimation;
}  // namespace Kelvane

namespace Kelvane::Core {
class AudioService;
class ILocalizer;
}  // namespace Kelvane::Core

namespace Kelvane::Zovavod {

/// One card as a claim or a chest shows it, filled by that screen.
struct CardRewardViewData {
  /// Translated already.
  std::string Description;
  std::string Icon;
  std::string BackgroundPattern;
  std::string Background;
  bool IsLegendary = false;
  bool IsNew = false;
  bool IsDuplicate = false;
  /// The art of its set is on the phone; a card without it keeps the template's art and is never turned.
  bool IsCached = false;
  bool ShowGlow = false;
  /// Tokens that the duplicate turns into.
  int DuplicateCost = 0;
  Vec3 ShowPosition{};
  Vec3 ShowScale{1};
};

/// What a card and the counter of the cards that do not fit share: a body that is moved and scaled, and a burst.
class BaseCollectionRewardView : public Component {
 public:
  static void Describe(Type<BaseCollectionRewardView>& type);

  Node& RewardBody() const { return _rewardBody ? *_rewardBody : GetNode(); }
  void ShowExplosionFx();

 private:
  Ref<Node> _rewardBody;
  Ref<Node> _explosionFx;
};

/// Stands for the cards that do not fit on the screen: "+4".
class DigitalReward final : public BaseCollectionRewardView {
 public:
  static void Describe(Type<DigitalReward>& type);

  void SetAmount(int amount);

 private:
  Ref<Text> _amountText;
};

/// The badge a duplicate turns into: its title and "x3" tokens.
class CardDuplicateView final : public Component {
 public:
  static void Describe(Type<CardDuplicateView>& type);

  void Initialize(const Core::ILocalizer& localizer, int cost, bool isLegendary);
  /// Calls `onStart` as the badge begins to grow; ends when it has.
  Task<> PlayTransition(std::function<void()> onStart);
  void HideInstantly();

 private:
  Ref<Node> _content;
  Ref<Text> _title;
  Ref<Text> _cost;
  std::string _titleKey;
  Ref<Node> _explosionFx;
  Ui::AnimationParams _showScaleParams;
  Color _legendaryTextsColor{1, 0.85f, 0.3f, 1};
  Vec3 _originScale{1};
};

/// The card's front, back and turn, as clips of its skeleton; the turn takes the length of its clip.
class CardRewardAnimation final : public Component {
 public:
  static void Describe(Type<CardRewardAnimation>& type);

  /// The length of the turn's clip.
  float TurnDuration() const;
  void SetAsLegendary();
  Task<> ShowFront();
  Task<> ShowBack();
  /// Waits the turn's length at the turn speed, then ends as the turn begins; `onTurned` is called when it is over.
  Task<> Turn(std::function<void()> onTurned);
  Task<> PlayAnimation(std::string name);

 private:
  static Task<> CallWhenPlayed(Task<> clip, Ref<CardRewardAnimation> self, std::function<void()> then);

  Ref<SkeletonAnimation> _animator;
  std::string _frontAnimationName = "front";
  std::string _backAnimationName = "back";
  std::string _turnAnimationName = "turn";
  std::string _legendarySkinName = "legendary";
  Ref<Node> _contentRoot;
  Ref<Node> _backgroundRoot;
  float _turnSpeed = 1;
};

/// A collection card won from a chest or a claim: face down until its screen turns it, then face up, and a duplicate
/// turns into its token badge.
class CardRewardView final : public BaseCollectionRewardView {
 public:
  static void Describe(Type<CardRewardView>& type);

  /// Face up at once when `isVisible`, else face down. The art of a cached card is loaded, and held until the view
  /// is destroyed.
  void Setup(const Core::ILocalizer& localizer, IHeldAssets& assetsProvider, Core::AudioService& audioService,
             const CardRewardViewData& data, bool isVisible);
  /// Ends half way through the turn; the glow grows once it is over.
  Task<> PlayTurnAndWaitForHalf();
  Task<> PlayDuplicate();
  Task<> ShowGlow();
  bool IsCached() const { return _isCached; }

 protected:
  void OnDestroy() override;

 private:
  Ref<Node> _cardContent;
  Ref<CardRewardAnimation> _cardAnimation;
  Ref<Image> _icon;
  Ref<Image> _backgroundPattern;
  Ref<Image> _background;
  Ref<Text> _description;
  Ref<CardDuplicateView> _duplicateContent;
  Ref<Node> _backGlowFx;
  Ui::AnimationParams _showGlowParams;
  Ui::AnimationParams _hideContentParams;
  Ref<Node> _newBadge;

  IHeldAssets* _assetsProvider = nullptr;
  Core::AudioService* _audioService = nullptr;
  /// What this view loaded, each to be let go of once.
  std::vector<Utilities::AssetReference> _usedAssetKeys;
  bool _isLegendary = false;
  bool _showGlow = false;
  bool _isCached = false;
  Vec3 _showGlowScale{1};
};

}  // namespace Kelvane::Zovavod
