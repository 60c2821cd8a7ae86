/*
 * Spawns a view for each reward, spreads the views from one point to their places and later flies
 * them to their targets. Initialize fills `_spawnedRewards`, which Show, Move and the card steps
 * all work from, so it has to run first. With cards, ShowCardsOf comes between Show and Move: it
 * shrinks the other rewards and hands the card icons to the cards controller. MoveCardsOf then
 * sends the cards off and grows the others back, ready for Move. RewardAnimationController adds
 * the start point, the cards controller and the timings.
 */
#include "game/popups/claim/reward_animation.hpp"

#include <ranges>

#include "core/audio/audio_service.hpp"
#include "engine/async/waits.hpp"
#include "engine/base/quaternions.hpp"
#include "game/popups/claim/cards/cards_animation_controller.hpp"
#include "game/ui/flying/flying_elements_animator.hpp"
#include "game/ui/widgets/ui_pointer_targets.hpp"

namespace Kelvane::Zovavod {

void BaseRewardAnimation::Describe(Type<BaseRewardAnimation>& type) {
  type.Bases<Component>();
  type.Field("_singleRewardTemplate", &BaseRewardAnimation::_singleRewardTemplate);
  type.Field("_multipleRewardTemplate", &BaseRewardAnimation::_multipleRewardTemplate);
  type.Field("_rewardRoot", &BaseRewardAnimation::_rewardRoot);
  type.Field("_scaleRewardsInCurve", &BaseRewardAnimation::_scaleRewardsInCurve);
  type.Field("_scaleRewardsOutCurve", &BaseRewardAnimation::_scaleRewardsOutCurve);
}

void BaseRewardAnimation::Construct(Core::AudioService& audioService, IHaptic& haptic,
                                    const FlyAnimationConfigsContainer& configs,
                                    IFlyingElementsAnimator& flyingElementsAnimator, UiPointerTargets& pointerTargets) {
  _audioService = &audioService;
  _haptic = &haptic;
  _configs = &configs;
  _flyingElementsAnimator = &flyingElementsAnimator;
  _pointerTargets = &pointerTargets;
}

// The closing loop sends each view in turn to sibling index 0, which reverses them: A, B, C end as
// C, B, A, and A, last among them, is drawn on top.
void BaseRewardAnimation::Initialize(const std::vector<RewardViewData>& rewards) {
  _spawnedRewards.clear();
  // The single template serves exactly one reward; two or more share the other.
  const Template& source = rewards.size() == 1 ? *_singleRewardTemplate : *_multipleRewardTemplate;
  Node& root = _rewardRoot ? *_rewardRoot : GetNode();
  for (const RewardViewData& reward : rewards) {
    Node& node = Instantiate(source, root);
    auto& view = node.RequireComponent<RewardView>();
    view.SetIcon(reward.Sprite);
    view.SetAmount(reward.Amount);
    Node& body = view.RewardBody();
    // The body's authored scale counts too, so it is read before the body is set to zero: a body
    // authored at 2 with a ShowScale of 0.5 grows to 1.
    const Vec3 showScale = body.LocalScale() * reward.ShowScale;
    body.SetLocalScale(Vec3(0));
    // SpreadOne activates the node once it stands at the starting point.
    node.SetActive(false);
    _spawnedRewards.push_back({view, reward.Bonus, reward.ShowPosition, showScale});
  }
  // The first reward is drawn over the others.
  for (int index = 0; index < std::ssize(_spawnedRewards); ++index)
    _spawnedRewards[size_t(index)].View->GetNode().SetSiblingIndex(0);
}

Task<> BaseRewardAnimation::Show() {
  const FlyConfig config = _configs->GetConfigByType(FlyingElementType::ShowChestRewards);
  // A copy, because the loop waits between rewards and `_spawnedRewards` may change meanwhile,
  // which would break an iteration over it.
  const std::vector<RewardItemData> rewards = _spawnedRewards;
  for (size_t index = 0; index < rewards.size(); ++index) {
    const RewardItemData& reward = rewards[index];
    if (!reward.View) continue;
    // The flights overlap: each starts NextDelay after the one before, and only the last is
    // awaited. With a delay of 0.1, flights of 0.5 and three rewards, the starts are at 0, 0.1 and
    // 0.2 and Show ends at about 0.7.
    Task<> spreading = SpreadOne(reward.View, SpreadFrom(), reward.ShowPosition, reward.ShowScale, config);
    if (index + 1 < rewards.size()) {
      co_await Delay(config.NextDelay);
    } else {
      co_await spreading;
    }
  }
}

Task<> BaseRewardAnimation::SpreadOne(Ref<RewardView> view, Vec3 from, Vec3 to, Vec3 scale, FlyConfig config) {
  Node& node = view->GetNode();
  // Placed before it is activated, so the view does not appear for a moment where the template put
  // it.
  node.SetPosition(from);
  node.SetActive(true);
  // Copied out first, because `config` is moved away within the same argument list, whose order of
  // evaluation is not fixed.
  const float duration = config.Duration;
  co_await WhenAll(RewardsAnimationHelper::Scale(view->RewardBody(), scale, _scaleRewardsInCurve, duration),
                   _flyingElementsAnimator->Move(node, from, to, std::move(config), nullptr));
}

Task<> BaseRewardAnimation::Move() {
  // With nothing to fly there is no sound and no delay either.
  if (_spawnedRewards.empty()) co_return;
  const FlyConfig config = _configs->GetConfigByType(FlyingElementType::HideChestRewards);
  if (!config.StartSoundFx.empty()) _audioService->PlaySound(config.StartSoundFx).Forget();
  const std::vector<RewardItemData> rewards = _spawnedRewards;
  for (size_t index = 0; index < rewards.size(); ++index) {
    // An empty view is not skipped here: FlyOne returns at once for it, and its delay still
    // counts.
    Task<> flight = FlyOne(rewards[index].View, rewards[index].Bonus, config);
    if (index + 1 < rewards.size()) {
      co_await Delay(config.NextDelay);
    } else {
      co_await flight;
    }
  }
  // Leaves time for the explosion effects, which are children of no interest to the flight and
  // start only on arrival, before the views are destroyed.
  co_await Delay(config.DestroyDelay);
  for (const RewardItemData& reward : rewards) {
    if (reward.View) reward.View->GetNode().Destroy();
  }
  _spawnedRewards.clear();
}

Task<> BaseRewardAnimation::FlyOne(Ref<RewardView> view, BonusType bonus, FlyConfig config) {
  if (!view) co_return;
  Node& node = view->GetNode();
  const UiPointerTargetType type = UiPointerTargets::GetBonusTargetType(bonus);
  const RectTransform* point = _pointerTargets->GetTargetPoint(type);
  // Without a point for this type the view's own rect stands in, so the flight still has an end.
  const RectTransform& target = point ? *point : node.RequireComponent<RectTransform>();
  Vec3 to = _pointerTargets->GetPositionConverter(type)(target);
  // The view keeps its own depth; only x and y come from the target.
  to.z = node.Position().z;
  // Fetched before the flight and run after it, so the action is the one that was set when the
  // reward took off.
  const UiPointerTargets::CustomAction action = _pointerTargets->GetTargetCustomAction(type);
  const float duration = config.Duration;
  co_await WhenAll(RewardsAnimationHelper::Scale(view->RewardBody(), Vec3(0), _scaleRewardsOutCurve, duration),
                   _flyingElementsAnimator->Move(node, node.Position(), to, std::move(config), nullptr));
  _haptic->PerformHaptic(ArrivalHaptic()).Forget();
  if (action) action();
  // Checked again, since the view may have been destroyed while the flight was awaited.
  // RewardFlied is raised either way.
  if (view) view->ShowExplosionFx();
  _rewardFlied.OnNext();
}

void BaseRewardAnimation::ForgetReward(const RewardView& view) {
  // Compares by identity and only drops the entry; a view that is not in the list changes nothing.
  std::erase_if(_spawnedRewards, [&view](const RewardItemData& reward) { return reward.View.Get() == &view; });
}

void RewardAnimationController::Describe(Type<RewardAnimationController>& type) {
  type.Bases<BaseRewardAnimation>();
  type.Field("_startPoint", &RewardAnimationController::_startPoint);
  type.Field("_cardsController", &RewardAnimationController::_cardsController);
  type.Field("_showCardsParams", &RewardAnimationController::_showCardsParams);
  type.Field("_hideCardsParams", &RewardAnimationController::_hideCardsParams);
  type.Field("_moveCardsIconParams", &RewardAnimationController::_moveCardsIconParams);
  type.Field("_cardsPoint", &RewardAnimationController::_cardsPoint);
}

// Needs the base class's Construct to have run, as it dereferences the services stored there.
void RewardAnimationController::Construct(const Core::ILocalizer& localizer) {
  if (_cardsController)
    _cardsController->Initialize(*_pointerTargets, *_configs, *_audioService, *_flyingElementsAnimator, *_haptic,
                                 localizer);
}

bool BaseRewardAnimation::CreateCards(CardsAnimationController* cards, const std::vector<CardRewardViewData>& views,
                                      int maxCardsToShow) {
  if (!cards || views.empty()) return false;
  const bool hasIcon = std::ranges::any_of(
      _spawnedRewards, [](const RewardItemData& reward) { return reward.Bonus == BonusType::CollectionCards; });
  // The cards come out of a reward's icon, so without one they are not made. The false ends up in
  // HasCards, and the popup takes its plain flow.
  if (!hasIcon) return false;
  cards->CreateCards(views, BonusType::CollectionCards);
  cards->MaxCountToShow = maxCardsToShow;
  return true;
}

Task<> BaseRewardAnimation::ShowCardsOf(Ref<CardsAnimationController> cards, Vec3 cardsPoint,
                                        Ui::AnimationParams moveIcon, Ui::AnimationParams hideOthers) {
  // Collected first and forgotten after the loop, because ForgetReward erases from the list that
  // the loop walks.
  std::vector<Ref<RewardView>> icons;
  std::vector<Task<>> motions;
  for (const RewardItemData& reward : _spawnedRewards) {
    if (!reward.View) continue;
    if (reward.Bonus == BonusType::CollectionCards) {
      icons.push_back(reward.View);
      motions.push_back(
          RewardsAnimationHelper::Move(reward.View->GetNode(), cardsPoint, moveIcon.Curve, moveIcon.Duration));
    } else {
      motions.push_back(
          RewardsAnimationHelper::Scale(reward.View->RewardBody(), Vec3(0), hideOthers.Curve, hideOthers.Duration));
    }
  }
  // The icons' moves and the others' shrinking run together, and the cards wait for the slowest of
  // them.
  co_await WhenAll(std::move(motions));
  for (const Ref<RewardView>& icon : icons)
    if (icon) ForgetReward(*icon);
  // The icons now belong to the cards controller. They have left `_spawnedRewards`, so Move
  // neither flies nor destroys them.
  if (cards) co_await cards->ShowCards(std::move(icons));
}

Task<> BaseRewardAnimation::MoveCardsOf(Ref<CardsAnimationController> cards, Ui::AnimationParams showOthers) {
  if (cards) co_await cards->MoveCards();
  std::vector<Task<>> motions;
  // After ShowCardsOf only the other rewards are left in the list. Each returns to the ShowScale
  // that Initialize worked out.
  for (const RewardItemData& reward : _spawnedRewards) {
    if (reward.View)
      motions.push_back(RewardsAnimationHelper::Scale(reward.View->RewardBody(), reward.ShowScale, showOthers.Curve,
                                                      showOthers.Duration));
  }
  co_await WhenAll(std::move(motions));
}

void RewardAnimationController::InitializeWithCards(const std::vector<RewardViewData>& rewards,
                                                    const std::vector<CardRewardViewData>& cards, int maxCardsToShow) {
  // Has to come first: CreateCards looks for the cards' icon among the views that this spawns.
  Initialize(rewards);
  _hasCards = CreateCards(_cardsController.Get(), cards, maxCardsToShow);
}

Task<> RewardAnimationController::ShowCards() {
  // Without a point of their own the cards open where the rewards sprang from.
  const Vec3 cardsPoint = _cardsPoint ? _cardsPoint->Position() : SpreadFrom();
  co_await ShowCardsOf(_cardsController, cardsPoint, _moveCardsIconParams, _hideCardsParams);
}

Task<> RewardAnimationController::MoveCards() { co_await MoveCardsOf(_cardsController, _showCardsParams); }

Vec3 RewardAnimationController::SpreadFrom() const {
  return _startPoint ? _startPoint->Position() : GetNode().Position();
}

}  // namespace Kelvane::Zovavod
