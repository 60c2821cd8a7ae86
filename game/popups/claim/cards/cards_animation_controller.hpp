#pragma once

#include <vector>

#include "engine/scene/template.hpp"
#include "game/data/meta/held_assets.hpp"
#include "game/popups/claim/cards/card_reward_view.hpp"

namespace Kelvane::Core {
class AudioService;
class ILocalizer;
}  // namespace Kelvane::Core

namespace Kelvane::Zovavod {

class FlyAnimationConfigsContainer;
class IFlyingElementsAnimator;
class IHaptic;
class UiPointerTargets;
struct FlyConfig;

/// How a number of cards fills the slots of a screen that shows at most `maxCountToShow`: the last slot of an
/// overflowing grant is a counter of the cards that are left.
struct CardSlots {
  /// Cards with a view of their own.
  int Cards = 0;
  /// Cards beyond the slots; above 0 the last slot is the counter.
  int Overflow = 0;
  /// "+{0}" on the counter: the cards it stands for.
  int CounterAmount() const { return Overflow > 0 ? Overflow + 1 : 0; }
  int Slots() const { return Cards + (Overflow > 0 ? 1 : 0); }
  /// The card icon's number once slot `slot` has left it; below 1 it shows none.
  int IconCounterAfter(int slot) const;
};
CardSlots PlanCardSlots(int cardCount, int maxCountToShow);

/// A card, or the counter, while it is on screen.
struct CollectionRewardItemData {
  Ref<BaseCollectionRewardView> View;
  Vec3 ShowPosition{};
  Vec3 ShowScale{1};
  BonusType Bonus = BonusType::None;
  /// Null for the counter.
  Ref<CardRewardView> Card;
  bool IsDuplicate = false;
  bool IsCached = false;
};

/// Lets the cards of a grant fly out of their reward icon and turn face up, turns duplicates into tokens, and at the
/// end flies every card to where cards are counted.
class CardsAnimationController final : public Component {
 public:
  static constexpr int DefaultMaxCountToShow = 9;

  static void Describe(Type<CardsAnimationController>& type);
  /// The cards' views are injected from it, for their texts.
  void Construct(Container& container, IHeldAssets& heldAssets) {
    _container = &container;
    _heldAssets = &heldAssets;
  }
  void Initialize(UiPointerTargets& pointerTargets, const FlyAnimationConfigsContainer& configs,
                  Core::AudioService& audioService, IFlyingElementsAnimator& flyingElementsAnimator, IHaptic& haptic,
                  const Core::ILocalizer& localizer);

  /// Makes the views face down, hidden; replaces those of an earlier grant.
  void CreateCards(const std::vector<CardRewardViewData>& cards, BonusType bonusType);
  /// The cards leave the first icon one by one; the icons are gone when it ends.
  Task<> ShowCards(std::vector<Ref<RewardView>> cardsIcons);
  /// Ends when every card has arrived and the views are gone.
  Task<> MoveCards();
  Task<> PlayToDuplicates(std::vector<Ref<CardRewardView>> cards);

  int MaxCountToShow = DefaultMaxCountToShow;
  bool HasOverflowCards() const { return _slots.Overflow > 0; }
  const std::vector<CollectionRewardItemData>& SpawnedCards() const { return _spawned; }

 private:
  Task<> ShowOne(CollectionRewardItemData item, Vec3 from, FlyConfig config);
  Task<> FlyOne(CollectionRewardItemData item, FlyConfig config);
  static Task<> SetIconAmountLater(Ref<RewardView> icon, int amount, float delay);

  Asset<Template> _cardRewardTemplate;
  Asset<Template> _counterTemplate;
  Ref<Node> _cardsRoot;
  Curve _scaleShowCardCurve;
  Curve _scaleHideCardCurve;
  Curve _hideCardIconCurve;
  float _hideCardIconDuration = 0.25f;
  float _toDuplicatesDelay = 0.3f;

  Container* _container = nullptr;
  UiPointerTargets* _pointerTargets = nullptr;
  const FlyAnimationConfigsContainer* _configs = nullptr;
  Core::AudioService* _audioService = nullptr;
  IFlyingElementsAnimator* _flyingElementsAnimator = nullptr;
  IHaptic* _haptic = nullptr;
  const Core::ILocalizer* _localizer = nullptr;
  IHeldAssets* _heldAssets = nullptr;
  std::vector<CollectionRewardItemData> _spawned;
  CardSlots _slots;
};

}  // namespace Kelvane::Zovavod
