/*
 * Flies a grant's cards out of their reward icon, turns them, swaps duplicates for tokens and
 * sends everything on to its counter. Construct and Initialize must run before CreateCards, which
 * plans the slots and fills _spawned with hidden views. ShowCards then reveals those views, and
 * MoveCards flies them away and empties the list. Nodes carry the movement while their reward
 * bodies carry the scale, so both animate side by side. The show and move coroutines work on
 * copies and recheck references, as views can vanish while they are suspended.
 */
#include "game/popups/claim/cards/cards_animation_controller.hpp"

#include <algorithm>

#include "core/audio/audio_service.hpp"
#include "engine/async/waits.hpp"
#include "engine/describe/type.hpp"
#include "engine/di/container.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/haptics/zovavod_haptic.hpp"
#include "game/ui/flying/fly_config.hpp"
#include "game/ui/flying/flying_elements_animator.hpp"
#include "game/ui/widgets/ui_pointer_targets.hpp"

namespace Kelvane::Zovavod {

// With 12 cards and 9 slots, slot 0 leaves 9 + 3 - 1 - 0 = 11 on the icon and slot 7 leaves 4. The
// counter in slot 8 takes those 4 at once, so the icon drops straight to 0.
int CardSlots::IconCounterAfter(int slot) const {
  if (Overflow > 0 && slot == Slots() - 1) return 0;
  return Slots() + Overflow - 1 - slot;
}

// The counter uses up a slot, so an overflow costs one more card its own view. 12 cards with room
// for 9 give Cards = 8 and Overflow = 3, and the counter reads +4; 9 cards fit exactly and need no
// counter. A limit below 1 counts as 1, so 5 cards then become a single counter of +5.
CardSlots PlanCardSlots(int cardCount, int maxCountToShow) {
  const int count = std::max(cardCount, 0);
  const int shown = std::max(maxCountToShow, 1);
  const int overflow = std::max(0, count - shown);
  return {.Cards = overflow > 0 ? shown - 1 : count, .Overflow = overflow};
}

// MaxCountToShow is not registered here: it stays at its default unless code sets it, which has to
// happen before CreateCards reads it.
void CardsAnimationController::Describe(Type<CardsAnimationController>& type) {
  type.Bases<Component>();
  type.Field("_cardRewardTemplate", &CardsAnimationController::_cardRewardTemplate);
  type.Field("_counterTemplate", &CardsAnimationController::_counterTemplate);
  type.Field("_cardsRoot", &CardsAnimationController::_cardsRoot);
  type.Field("_scaleShowCardCurve", &CardsAnimationController::_scaleShowCardCurve);
  type.Field("_scaleHideCardCurve", &CardsAnimationController::_scaleHideCardCurve);
  type.Field("_hideCardIconCurve", &CardsAnimationController::_hideCardIconCurve);
  type.Field("_hideCardIconDuration", &CardsAnimationController::_hideCardIconDuration);
  type.Field("_toDuplicatesDelay", &CardsAnimationController::_toDuplicatesDelay);
}

void CardsAnimationController::Initialize(UiPointerTargets& pointerTargets, const FlyAnimationConfigsContainer& configs,
                                          Core::AudioService& audioService,
                                          IFlyingElementsAnimator& flyingElementsAnimator, IHaptic& haptic,
                                          const Core::ILocalizer& localizer) {
  // Only addresses are kept, so each of these objects has to outlive the controller's use of it.
  _pointerTargets = &pointerTargets;
  _configs = &configs;
  _audioService = &audioService;
  _flyingElementsAnimator = &flyingElementsAnimator;
  _haptic = &haptic;
  _localizer = &localizer;
}

void CardsAnimationController::CreateCards(const std::vector<CardRewardViewData>& cards, BonusType bonusType) {
  _spawned.clear();
  _slots = PlanCardSlots(int(cards.size()), MaxCountToShow);
  Node& root = _cardsRoot ? *_cardsRoot : GetNode();
  for (int slot = 0; slot < _slots.Slots(); ++slot) {
    const CardRewardViewData& data = cards[size_t(slot)];
    // True only when there is an overflow, because otherwise Slots() equals Cards and the loop
    // ends first. The counter takes its place and scale from the first card that got no view of
    // its own.
    if (slot == _slots.Cards) {
      Node& node = Instantiate(*_counterTemplate, root, {.InjectFrom = _container});
      auto& counter = node.RequireComponent<DigitalReward>();
      counter.SetAmount(_slots.CounterAmount());
      // The template's own scale is multiplied in and must be read before the body is set to zero,
      // from which ShowOne grows it.
      const Vec3 showScale = counter.RewardBody().LocalScale() * data.ShowScale;
      counter.RewardBody().SetLocalScale(Vec3(0));
      node.SetActive(false);
      _spawned.push_back(
          {.View = counter, .ShowPosition = data.ShowPosition, .ShowScale = showScale, .Bonus = bonusType});
      break;
    }
    Node& node = Instantiate(*_cardRewardTemplate, root, {.InjectFrom = _container});
    auto& card = node.RequireComponent<CardRewardView>();
    card.Setup(*_localizer, *_heldAssets, *_audioService, data, /*isVisible=*/false);
    const Vec3 showScale = card.RewardBody().LocalScale() * data.ShowScale;
    card.RewardBody().SetLocalScale(Vec3(0));
    node.SetActive(false);
    _spawned.push_back({.View = card,
                        .ShowPosition = data.ShowPosition,
                        .ShowScale = showScale,
                        .Bonus = bonusType,
                        .Card = card,
                        .IsDuplicate = data.IsDuplicate,
                        .IsCached = data.IsCached});
  }
}

Task<> CardsAnimationController::SetIconAmountLater(Ref<RewardView> icon, int amount, float delay) {
  // The icon may be destroyed during the delay, hence the check after it.
  co_await Delay(delay);
  if (icon) icon->SetAmount(amount);
}

Task<> CardsAnimationController::ShowOne(CollectionRewardItemData item, Vec3 from, FlyConfig config) {
  if (!item.View) co_return;
  Node& node = item.View->GetNode();
  // Read before config is moved into Move, since the order in which the arguments are evaluated is
  // not fixed.
  const float duration = config.Duration;
  co_await WhenAll(
      RewardsAnimationHelper::Scale(item.View->RewardBody(), item.ShowScale, _scaleShowCardCurve, duration),
      _flyingElementsAnimator->Move(node, from, item.ShowPosition, std::move(config), nullptr));
}

Task<> CardsAnimationController::ShowCards(std::vector<Ref<RewardView>> cardsIcons) {
  const FlyConfig config = _configs->GetConfigByType(FlyingElementType::ShowCollectionCards);
  const Ref<RewardView> icon = cardsIcons.empty() ? Ref<RewardView>() : cardsIcons.front();
  // Taken once, before the icon shrinks and is destroyed; without an icon the cards start from the
  // controller's own position.
  const Vec3 from = icon ? icon->RewardBody().Position() : GetNode().Position();
  std::vector<Ref<CardRewardView>> duplicates;
  // A copy, because the coroutine suspends inside the loop and CreateCards or MoveCards may change
  // _spawned meanwhile.
  const std::vector<CollectionRewardItemData> spawned = _spawned;
  std::vector<Task<>> flights;
  for (int slot = 0; slot < std::ssize(spawned); ++slot) {
    const CollectionRewardItemData& item = spawned[size_t(slot)];
    if (!item.View) continue;
    if (item.Card && item.IsDuplicate) duplicates.push_back(item.Card);
    Node& node = item.View->GetNode();
    node.SetPosition(from);
    node.SetActive(true);
    SetIconAmountLater(icon, _slots.IconCounterAfter(slot), config.NextDelay).Forget();
    // The flight is kept and awaited only after the loop, so the next card can set off while this
    // one is still in the air.
    flights.push_back(ShowOne(item, from, config));
    if (!config.StartSoundFx.empty()) _audioService->PlaySound(config.StartSoundFx, {.FromBeginning = false}).Forget();
    // The turn starts 0.3 of the way into the flight: with a Duration of 0.5 that is 0.15 after
    // the start.
    co_await Delay(0.3f * config.Duration);
    _haptic->PerformHaptic(HapticPlacement::RewardBoosterFly).Forget();
    if (item.Card && item.IsCached) co_await item.Card->PlayTurnAndWaitForHalf();
    // Nothing follows the last slot, so the icons begin to shrink without this pause.
    if (slot + 1 < std::ssize(spawned)) co_await Delay(config.NextDelay);
  }
  std::vector<Task<>> hiding;
  for (const Ref<RewardView>& cardsIcon : cardsIcons) {
    if (!cardsIcon) continue;
    // The lambda captures nothing and takes its values as parameters, which the coroutine keeps;
    // captures would die with the temporary lambda at its first suspension.
    hiding.push_back([](Ref<RewardView> view, Curve curve, float duration) -> Task<> {
      co_await RewardsAnimationHelper::Scale(view->RewardBody(), Vec3(0), curve, duration);
      if (view) view->GetNode().Destroy();
    }(cardsIcon, _hideCardIconCurve, _hideCardIconDuration));
  }
  co_await WhenAll(std::move(hiding));
  co_await WhenAll(std::move(flights));
  co_await PlayToDuplicates(std::move(duplicates));
}

Task<> CardsAnimationController::PlayToDuplicates(std::vector<Ref<CardRewardView>> cards) {
  // Returning before the delay spares a grant without duplicates the pause.
  if (cards.empty()) co_return;
  co_await Delay(_toDuplicatesDelay);
  std::vector<Task<>> transitions;
  for (const Ref<CardRewardView>& card : cards)
    if (card) transitions.push_back(card->PlayDuplicate());
  co_await WhenAll(std::move(transitions));
}

Task<> CardsAnimationController::FlyOne(CollectionRewardItemData item, FlyConfig config) {
  if (!item.View) co_return;
  Node& node = item.View->GetNode();
  const UiPointerTargetType type = UiPointerTargets::GetBonusTargetType(item.Bonus);
  const RectTransform* point = _pointerTargets->GetTargetPoint(type);
  // Without a registered point the card's own rect is the target.
  const RectTransform& target = point ? *point : node.RequireComponent<RectTransform>();
  Vec3 to = _pointerTargets->GetPositionConverter(type)(target);
  // Keeps the card's depth, so that the flight changes only x and y.
  to.z = node.Position().z;
  // Fetched before the flight but run after it, so that the action coincides with the card's
  // arrival.
  const UiPointerTargets::CustomAction action = _pointerTargets->GetTargetCustomAction(type);
  const float duration = config.Duration;
  co_await WhenAll(RewardsAnimationHelper::Scale(item.View->RewardBody(), Vec3(0), _scaleHideCardCurve, duration),
                   _flyingElementsAnimator->Move(node, node.Position(), to, std::move(config), nullptr));
  _haptic->PerformHaptic(HapticPlacement::RewardBoosterFly).Forget();
  if (action) action();
  if (item.View) item.View->ShowExplosionFx();
}

Task<> CardsAnimationController::MoveCards() {
  const FlyConfig config = _configs->GetConfigByType(FlyingElementType::HideCollectionCards);
  if (!config.StartSoundFx.empty()) _audioService->PlaySound(config.StartSoundFx).Forget();
  const std::vector<CollectionRewardItemData> spawned = _spawned;
  // Cards set off NextDelay apart, and only the last flight is awaited; the earlier ones share its
  // config and have had a head start.
  for (size_t index = 0; index < spawned.size(); ++index) {
    Task<> flight = FlyOne(spawned[index], config);
    if (index + 1 < spawned.size()) {
      co_await Delay(config.NextDelay);
    } else {
      co_await flight;
    }
  }
  // Gives the bursts that FlyOne starts on arrival time to play before their views are destroyed.
  co_await Delay(config.DestroyDelay);
  for (const CollectionRewardItemData& item : spawned)
    if (item.View) item.View->GetNode().Destroy();
  _spawned.clear();
}

}  // namespace Kelvane::Zovavod
