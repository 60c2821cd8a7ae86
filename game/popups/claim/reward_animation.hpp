#pragma once

#include <vector>

#include "engine/scene/template.hpp"
#include "game/haptics/zovavod_haptic.hpp"
#include "game/popups/claim/reward_view.hpp"

namespace Kelvane::Core {
class AudioService;
class ILocalizer;
}  // namespace Kelvane::Core

namespace Kelvane::Zovavod {

class CardsAnimationController;
struct CardRewardViewData;
class FlyAnimationConfigsContainer;
class IFlyingElementsAnimator;
class UiPointerTargets;
struct FlyConfig;

/// Spreads the views of granted rewards from one point to their places, and at the end flies each to where it is
/// counted. The chest and the claim popups each drive one.
class BaseRewardAnimation : public Component {
 public:
  static void Describe(Type<BaseRewardAnimation>& type);
  void Construct(Core::AudioService& audioService, IHaptic& haptic, const FlyAnimationConfigsContainer& configs,
                 IFlyingElementsAnimator& flyingElementsAnimator, UiPointerTargets& pointerTargets);

  /// Makes the views, hidden; the first reward is drawn on top.
  void Initialize(const std::vector<RewardViewData>& rewards);
  /// Ends when the last has landed.
  Task<> Show();
  /// Ends when the last has arrived and the views are gone.
  Task<> Move();

  /// Once per reward that reached its target.
  Observable<> RewardFlied() const { return _rewardFlied; }
  const std::vector<RewardItemData>& SpawnedRewards() const { return _spawnedRewards; }
  /// Leaves the reward to its caller, which destroys it.
  void ForgetReward(const RewardView& view);

 protected:
  /// Gives the cards to `cards` when a reward of cards is among the spawned; at most `maxCardsToShow` of them get a
  /// view of their own in later grants, the first takes the controller's own limit. True when there are cards.
  bool CreateCards(CardsAnimationController* cards, const std::vector<CardRewardViewData>& views, int maxCardsToShow);
  /// The card icons go to `cardsPoint` and the other rewards step back; then the cards come out of the first icon.
  Task<> ShowCardsOf(Ref<CardsAnimationController> cards, Vec3 cardsPoint, Ui::AnimationParams moveIcon,
                     Ui::AnimationParams hideOthers);
  /// The cards fly to where they are counted, and the other rewards come back.
  Task<> MoveCardsOf(Ref<CardsAnimationController> cards, Ui::AnimationParams showOthers);

  /// Where the rewards spring from.
  virtual Vec3 SpreadFrom() const = 0;
  virtual HapticPlacement ArrivalHaptic() const = 0;

  Core::AudioService* _audioService = nullptr;
  IHaptic* _haptic = nullptr;
  const FlyAnimationConfigsContainer* _configs = nullptr;
  IFlyingElementsAnimator* _flyingElementsAnimator = nullptr;
  UiPointerTargets* _pointerTargets = nullptr;

 private:
  Task<> SpreadOne(Ref<RewardView> view, Vec3 from, Vec3 to, Vec3 scale, FlyConfig config);
  Task<> FlyOne(Ref<RewardView> view, BonusType bonus, FlyConfig config);

  Asset<Template> _singleRewardTemplate;
  Asset<Template> _multipleRewardTemplate;
  Ref<Node> _rewardRoot;
  Curve _scaleRewardsInCurve;
  Curve _scaleRewardsOutCurve;
  std::vector<RewardItemData> _spawnedRewards;
  Subject<> _rewardFlied;
};

/// The claim popups' animation: the rewards spring out of the start point, and the icon of a grant of cards opens
/// into its cards.
class RewardAnimationController final : public BaseRewardAnimation {
 public:
  static void Describe(Type<RewardAnimationController>& type);
  void Construct(const Core::ILocalizer& localizer);

  /// The cards belong to the reward of cards among `rewards`; at most `maxCardsToShow` of them get a view of their
  /// own in later grants of this popup, the first takes the controller's own limit.
  void InitializeWithCards(const std::vector<RewardViewData>& rewards, const std::vector<CardRewardViewData>& cards,
                           int maxCardsToShow);
  /// The card icons go to the cards' point and the other rewards step back; then the cards come out.
  Task<> ShowCards();
  /// The cards fly to where they are counted and the other rewards come back.
  Task<> MoveCards();
  bool HasCards() const { return _hasCards; }

 protected:
  Vec3 SpreadFrom() const override;
  HapticPlacement ArrivalHaptic() const override { return HapticPlacement::RewardBoosterFly; }

 private:
  Ref<Node> _startPoint;
  Ref<CardsAnimationController> _cardsController;
  Ui::AnimationParams _showCardsParams;
  Ui::AnimationParams _hideCardsParams;
  Ui::AnimationParams _moveCardsIconParams;
  Ref<Node> _cardsPoint;
  bool _hasCards = false;
};

}  // namespace Kelvane::Zovavod
