/*
 * Moves the chest with animator triggers and reports its progress as states. The clips' events
 * give `IdleStarted`, `Opened`, `StartHiding` and `Hidden`, while `RewardsShowed` and
 * `RewardsFliedToButton` are sent from here once the base's own tasks end. A caller sets the start
 * conditions before `FlyChest`, then calls `ShowChest`, `Show`, `OutChest` and `Move` as the
 * states arrive. The states go through a subject that replays nothing, so a listener must
 * subscribe before it makes the call that leads to a state.
 */
#include "game/meta/chest/chest_animation_controller.hpp"

#include "engine/animation/animator.hpp"
#include "engine/animation/tweens.hpp"
#include "engine/describe/enum_info.hpp"
#include "game/popups/claim/cards/cards_animation_controller.hpp"

namespace Kelvane::Zovavod {

void DescribeEnum(Enum<ChestAnimationState>& values) {
  using enum ChestAnimationState;
  values.Add(Opened, "Opened").Add(RewardsShowed, "RewardsShowed").Add(StartHiding, "StartHiding");
  values.Add(Hidden, "Hidden").Add(RewardsFliedToButton, "RewardsFliedToButton").Add(IdleStarted, "IdleStarted");
}

void DescribeEnum(Enum<ChestAnimationPlacement>& values) {
  using enum ChestAnimationPlacement;
  values.Add(SpaceLeagueLeaderboard, "SpaceLeagueLeaderboard").Add(RegularLocationFinished, "RegularLocationFinished");
  values.Add(ProgressBarStageFinished, "ProgressBarStageFinished");
}

void ChestAnimationSettings::Describe(Type<ChestAnimationSettings>& type) {
  type.Field("ChestFlyCurveX", &ChestAnimationSettings::ChestFlyCurveX);
  type.Field("ChestFlyCurveY", &ChestAnimationSettings::ChestFlyCurveY);
}

void ChestAnimationConfig::Describe(Type<ChestAnimationConfig>& type) {
  type.Field("_defaultSettings", &ChestAnimationConfig::_defaultSettings);
  type.Field("_chestAnimationSettingsMap", &ChestAnimationConfig::_chestAnimationSettingsMap);
}

const ChestAnimationSettings& ChestAnimationConfig::GetChestAnimationSettings(ChestAnimationPlacement placement) const {
  const auto found = _chestAnimationSettingsMap.find(placement);
  return found == _chestAnimationSettingsMap.end() ? _defaultSettings : found->second;
}

void ChestAnimationController::Describe(Type<ChestAnimationController>& type) {
  type.Bases<BaseRewardAnimation>();
  type.Field("_config", &ChestAnimationController::_config);
  type.Field("_chestRoot", &ChestAnimationController::_chestRoot);
  type.Field("_chestAnimator", &ChestAnimationController::_chestAnimator);
  type.Field("_flyTargetPoint", &ChestAnimationController::_flyTargetPoint);
  type.Field("_cardsController", &ChestAnimationController::_cardsController);
  type.Field("_showReward", &ChestAnimationController::_showReward);
  type.Field("_hideReward", &ChestAnimationController::_hideReward);
  type.Field("_moveCardsIcon", &ChestAnimationController::_moveCardsIcon);
  type.Field("_cardsIconPoint", &ChestAnimationController::_cardsIconPoint);
}

// The cards are optional, and without their controller there is nothing to set up. With it, the
// base's services are dereferenced here, so they must be in place before this runs.
void ChestAnimationController::Construct(const Core::ILocalizer& localizer) {
  if (_cardsController)
    _cardsController->Initialize(*_pointerTargets, *_configs, *_audioService, *_flyingElementsAnimator, *_haptic,
                                 localizer);
}

void ChestAnimationController::Initialize(const std::vector<RewardViewData>& rewards,
                                          const std::vector<CardRewardViewData>& cards, int maxCardsToShow) {
  BaseRewardAnimation::Initialize(rewards);
  // `ChestPopup::SetContinue` reads this flag to choose its flow, so the rewards must be given
  // before the buttons.
  _hasCards = CreateCards(_cardsController.Get(), cards, maxCardsToShow);
}

void ChestAnimationController::Awake() {
  // The component owns the subscription because the handler captures `this`.
  if (_chestAnimator) Own(_chestAnimator->OnEvent().Subscribe([this](const std::string& name) { OnClipEvent(name); }));
}

// Event names and states differ: `OpenInProgress` gives `Opened`, `StartOut` gives `StartHiding`
// and `FinishOut` gives `Hidden`. An event with another name is ignored.
void ChestAnimationController::OnClipEvent(const std::string& name) {
  using enum ChestAnimationState;
  if (name == "IdleStarted") _stateChanged.OnNext(IdleStarted);
  if (name == "OpenInProgress") _stateChanged.OnNext(Opened);
  if (name == "StartOut") _stateChanged.OnNext(StartHiding);
  if (name == "FinishOut") _stateChanged.OnNext(Hidden);
}

// The start is kept as well as applied, since `FlyChest` measures the flight from it and not from
// where the chest stands by then. The placement only selects the flight curves.
void ChestAnimationController::SetChestStartConditions(Vec2 point, ChestAnimationPlacement placement) {
  _chestStartPoint = {point, 0};
  if (_chestRoot) _chestRoot->SetPosition(_chestStartPoint);
  _chestPlacement = placement;
}

void ChestAnimationController::FlyChest() {
  Node& chest = *_chestRoot;
  const Vec3 from = _chestStartPoint;
  // Without a target the chest lands where it stands now, so after `SetChestStartConditions` it
  // does not travel.
  const Vec3 to = _flyTargetPoint ? _flyTargetPoint->Position() : chest.Position();
  const ChestAnimationSettings settings = _config->GetChestAnimationSettings(_chestPlacement);
  // As long as the clip that flies it.
  const float duration = _chestAnimator ? _chestAnimator->CurrentClipLength() : 0;
  // The tween outlives this call, so it holds its own copies of the points and curves and a
  // reference to the chest that it checks at every step.
  Tweens::Value(GetNode(), 0.f, 1.f, duration, [chest = Ref<Node>(chest), from, to, settings](float t) {
    if (Node* node = chest.Get()) {
      // Going from x = 100 to x = 300, a curve value of 0.25 gives 100 + 0.25 * 200 = 150.
      // Separate curves for x and y let the path bend, and a curve must end at 1 for the chest to
      // reach the target. Depth is the target's from the first step.
      node->SetPosition({from.x + settings.ChestFlyCurveX.Evaluate(t) * (to.x - from.x),
                         from.y + settings.ChestFlyCurveY.Evaluate(t) * (to.y - from.y), to.z});
    }
  }).OnComplete([animator = _chestAnimator] {
    // `ChestPopup::Open` shows its button only after the clips report `IdleStarted`, so the
    // landing has to reach the animator.
    if (animator) animator->SetTrigger("Idle");
  });
}

void ChestAnimationController::ShowChest() {
  if (_chestAnimator) _chestAnimator->SetTrigger("Open");
}

// Only fires the trigger and returns at once; `StartHiding` and `Hidden` follow from the clip's
// events.
void ChestAnimationController::OutChest() {
  if (_chestAnimator) _chestAnimator->SetTrigger("Out");
}

Task<> ChestAnimationController::Show() {
  co_await BaseRewardAnimation::Show();
  _stateChanged.OnNext(ChestAnimationState::RewardsShowed);
}

Task<> ChestAnimationController::ShowCards() {
  // Without a point of its own the cards' icon goes to where the rewards spread from.
  const Vec3 iconPoint = _cardsIconPoint ? _cardsIconPoint->Position() : SpreadFrom();
  co_await ShowCardsOf(_cardsController, iconPoint, _moveCardsIcon, _hideReward);
}

Task<> ChestAnimationController::MoveCards() { co_await MoveCardsOf(_cardsController, _showReward); }

Task<> ChestAnimationController::Move() {
  co_await BaseRewardAnimation::Move();
  // Sent after the base's move has been awaited. `ChestPopup::HideChest` waits for this state
  // before it closes the popup.
  _stateChanged.OnNext(ChestAnimationState::RewardsFliedToButton);
}

Vec3 ChestAnimationController::SpreadFrom() const { return _chestRoot ? _chestRoot->Position() : GetNode().Position(); }

}  // namespace Kelvane::Zovavod
