/*
 * Flies a single card from a start point to the centre of a claim, waits for the player to
 * continue, and flies it on to an end point. The controller component owns the card and its two
 * flights; the popup runs the background, caption, skeleton and touch lock around them. Control
 * passes from ShowRewards to PresentReward through RewardsShowed, and from the continue click to
 * HideRewards, after which the popup closes. Many steps run unawaited, so references are checked
 * again after waits.
 */
#include "game/meta/collections/popups/claim_wild_card_popup.hpp"

#include "core/audio/audio_service.hpp"
#include "engine/animation/bone_follower.hpp"
#include "engine/animation/skeleton_animation.hpp"
#include "engine/animation/tweens.hpp"
#include "engine/async/waits.hpp"
#include "engine/describe/type.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/canvas_group.hpp"
#include "game/audio/sound_tables.hpp"
#include "game/haptics/zovavod_haptic.hpp"
#include "game/meta/collections/popups/wild_card_reward_view.hpp"
#include "game/popups/claim/continue_button_popup.hpp"
#include "game/popups/popups_controller.hpp"
#include "game/ui/flying/fly_config.hpp"
#include "game/ui/flying/flying_elements_animator.hpp"
#include "libs/utilities/widgets/input_utility.hpp"

namespace Kelvane::Zovavod {

void ClaimWildCardAnimationController::Describe(Type<ClaimWildCardAnimationController>& type) {
  type.Bases<Component>();
  type.Field("_wildCardTemplate", &ClaimWildCardAnimationController::_wildCardTemplate);
  type.Field("_rewardRoot", &ClaimWildCardAnimationController::_rewardRoot);
  type.Field("_cardPoint", &ClaimWildCardAnimationController::_cardPoint);
  type.Field("_startScale", &ClaimWildCardAnimationController::_startScale);
  type.Field("_rewardScale", &ClaimWildCardAnimationController::_rewardScale);
  type.Field("_hideScale", &ClaimWildCardAnimationController::_hideScale);
  type.Field("_scaleRewardsInCurve", &ClaimWildCardAnimationController::_scaleRewardsInCurve);
  type.Field("_scaleRewardsOutCurve", &ClaimWildCardAnimationController::_scaleRewardsOutCurve);
  type.Field("_xBoundsInCurve", &ClaimWildCardAnimationController::_xBoundsInCurve);
  type.Field("_yBoundsInCurve", &ClaimWildCardAnimationController::_yBoundsInCurve);
  type.Field("_boundsInDuration", &ClaimWildCardAnimationController::_boundsInDuration);
  type.Field("_boundsDelayMod", &ClaimWildCardAnimationController::_boundsDelayMod);
  type.Field("_continueDelayMod", &ClaimWildCardAnimationController::_continueDelayMod);
}

void ClaimWildCardAnimationController::Construct(IFlyingElementsAnimator& flyingElementsAnimator,
                                                 const FlyAnimationConfigsContainer& configsContainer,
                                                 IHaptic& metaHaptic, Core::AudioService& audioService) {
  _flyingElementsAnimator = &flyingElementsAnimator;
  _configsContainer = &configsContainer;
  _metaHaptic = &metaHaptic;
  _audioService = &audioService;
}

Task<> ClaimWildCardAnimationController::ShowRewards(Ref<Node> startPoint, Ref<Node> endPoint) {
  // The end point is stored now and used later by HideRewards, which takes no arguments.
  _startPoint = startPoint;
  _endPoint = endPoint;
  // Without a reward root the card is created under the controller's own node.
  Node& root = _rewardRoot ? *_rewardRoot : GetNode();
  Node& node = Instantiate(*_wildCardTemplate, root);
  auto& view = node.RequireComponent<WildCardRewardView>();
  _wildCardView = view;
  view.SetAmount(0);
  // Move works with positions under the root, so the start point's place is converted to it. With
  // no start point the card begins where the template puts it.
  const Vec3 from = startPoint ? ScreenPlaceOn(*startPoint, root) : node.Position();
  node.SetPosition(from);
  view.RewardBody().SetLocalScale(_startScale);
  view.ShowTrailFx(true);
  // The card leaves the bar's end, which grows back once it has landed.
  if (startPoint) startPoint->SetLocalScale(Vec3(0));
  const FlyConfig config = _configsContainer->GetConfigByType(FlyingElementType::ShowClaimWildCards);
  const float duration = config.Duration;
  // With no card point the target equals the start, and the card grows on the spot.
  const Vec3 to = _cardPoint ? _cardPoint->Position() : from;
  Node& body = view.RewardBody();
  // Move is given the card's node while the scaling is given its body, so the flight and the
  // growth are driven separately. WhenAll ends with the slowest task, the delayed signal included.
  // With a duration of 0.8 and a bounds delay factor of 0.5, the bounce starts after 0.4 seconds.
  co_await WhenAll(RewardsAnimationHelper::Scale(body, _rewardScale, _scaleRewardsInCurve, duration),
                   _flyingElementsAnimator->Move(node, from, to, config, nullptr),
                   ScaleX(body, _xBoundsInCurve, _boundsInDuration, duration * _boundsDelayMod),
                   ScaleY(body, _yBoundsInCurve, _boundsInDuration, duration * _boundsDelayMod),
                   PublishShownLater(duration * _continueDelayMod));
  _metaHaptic->PerformHaptic(HapticPlacement::RewardBoosterFly).Forget();
  // The card may have gone during the flight, so the reference is tested again.
  if (_wildCardView) _wildCardView->ShowClaimFx(true);
}

Task<> ClaimWildCardAnimationController::PublishShownLater(float delay) {
  co_await Delay(delay);
  _rewardsShowed.OnNext();
}

Task<> ClaimWildCardAnimationController::HideRewards() {
  // With no card there is no flight, and the caller goes straight on to closing.
  if (!_wildCardView) co_return;
  _wildCardView->ShowClaimFx(false);
  const FlyConfig config = _configsContainer->GetConfigByType(FlyingElementType::HideClaimWildCards);
  Node& node = _wildCardView->GetNode();
  // The target is expressed in the space of the card's parent, the one its own position uses. With
  // no end point the card scales out where it is.
  const Vec3 to = _endPoint ? ScreenPlaceOn(*_endPoint, *node.Parent()) : node.Position();
  if (!config.StartSoundFx.empty()) _audioService->PlaySound(config.StartSoundFx).Forget();
  co_await WhenAll(
      RewardsAnimationHelper::Scale(_wildCardView->RewardBody(), _hideScale, _scaleRewardsOutCurve, config.Duration),
      _flyingElementsAnimator->Move(node, node.Position(), to, config, nullptr));
  _metaHaptic->PerformHaptic(HapticPlacement::RewardBoosterFly).Forget();
  // The flight is a wait like any other: the card may have been destroyed meanwhile, and then
  // there is nothing left to clean up.
  if (!_wildCardView) co_return;
  _wildCardView->ShowTrailFx(false);
  // The card was instantiated by ShowRewards, so it is destroyed here and not left to the scene.
  _wildCardView->GetNode().Destroy();
}

void ClaimWildCardAnimationController::ShowRewardGlow(bool isOn) {
  if (_wildCardView) _wildCardView->ShowGlowFx(isOn);
}

namespace {

// Moves one axis of the scale away from its starting value and back, following the curve. X and Y
// go through the same code with their own curves.
Task<> BounceAxis(Ref<Node> reward, Curve curve, float duration, float delay, int axis) {
  co_await Delay(delay);
  if (!reward) co_return;
  // The starting scale is read after the delay, so the bounce builds on whatever the growth has
  // reached by then.
  const float start = reward->LocalScale()[axis];
  co_await Tweens::Custom(*reward, duration, [reward, curve, start, axis] {
    return [reward, curve, start, axis](float t) {
      Node* node = reward.Get();
      if (!node) return;
      const float a = curve.Evaluate(t);
      // The current scale is read anew on each step and one axis replaced, so the X and Y bounces
      // can overlap without undoing each other.
      Vec3 scale = node->LocalScale();
      // Equals start * (1 - a + a * a). For a start of 2, a curve value of 0.5 gives 1.5 and 1.2
      // gives 2.48, while 0 and 1 both give 2. A curve that ends at 0 or 1 therefore returns the
      // axis to its starting scale.
      scale[axis] = start + (start * a - start) * a;
      node->SetLocalScale(scale);
    };
  }).AsTask();
}

}  // namespace

Task<> ClaimWildCardAnimationController::ScaleX(Ref<Node> reward, Curve xCurve, float duration, float delay) {
  return BounceAxis(std::move(reward), std::move(xCurve), duration, delay, 0);
}

Task<> ClaimWildCardAnimationController::ScaleY(Ref<Node> reward, Curve yCurve, float duration, float delay) {
  return BounceAxis(std::move(reward), std::move(yCurve), duration, delay, 1);
}

void ClaimWildCardPopup::Describe(Type<ClaimWildCardPopup>& type) {
  type.Bases<BaseGenericPopup>();
  type.Field("_background", &ClaimWildCardPopup::_background);
  type.Field("_touchLocker", &ClaimWildCardPopup::_touchLocker);
  type.Field("_headerText", &ClaimWildCardPopup::_headerText);
  type.Field("_skeleton", &ClaimWildCardPopup::_skeleton);
  type.Field("_openAnimation", &ClaimWildCardPopup::_openAnimation);
  type.Field("_idleAnimation", &ClaimWildCardPopup::_idleAnimation);
  type.Field("_popupContent", &ClaimWildCardPopup::_popupContent);
  type.Field("_headerTextBoneFollower", &ClaimWildCardPopup::_headerTextBoneFollower);
  type.Field("_changeBackgroundCurve", &ClaimWildCardPopup::_changeBackgroundCurve);
  type.Field("_animationController", &ClaimWildCardPopup::_animationController);
}

// Initialize hands these points to ShowRewards, so they must be set before it runs; later values
// would not reach the controller.
void ClaimWildCardPopup::Configure(Ref<Node> startPoint, Ref<Node> endPoint) {
  _startPoint = std::move(startPoint);
  _endPoint = std::move(endPoint);
}

void ClaimWildCardPopup::Initialize() {
  BaseGenericPopup::Initialize();
  // Touches stay locked until PresentReward has offered the button.
  if (_touchLocker) _touchLocker->SetActive(true);
  if (_skeleton) _skeleton->GetNode().SetActive(false);
  if (_headerText) _headerText->SetActive(false);
  if (_popupContent) _popupContent->SetActive(true);
  ChangeBackground(/*isVisible=*/true).Forget();
  // Not awaited: the background fades in while the card flies, and PresentReward learns of the
  // card through RewardsShowed.
  _animationController->ShowRewards(_startPoint, _endPoint).Forget();
}

void ClaimWildCardPopup::SetContinue(Ref<ContinueButtonPopup> continuePopup) {
  // Two independent flows: one presents the card and offers the button, the other already listens
  // for the click.
  PresentReward(continuePopup).Forget();
  Continue(continuePopup).Forget();
}

Task<> ClaimWildCardPopup::PresentReward(Ref<ContinueButtonPopup> continuePopup) {
  co_await First(_animationController->RewardsShowed());
  if (_skeleton) _skeleton->GetNode().SetActive(true);
  _animationController->ShowRewardGlow(true);
  // The idle loop starts from the completion of the opening. If the opening animation does not
  // exist, PlayAnimation completes at once and the idle still starts.
  PlayAnimation(_openAnimation, /*loop=*/false, [this] { PlayAnimation(_idleAnimation, /*loop=*/true, {}); });
  // The button and the unlocking of touches both wait out this pause, which begins with the
  // opening animation, not with its end.
  co_await Delay(DelayBeforeWildCardClaim);
  if (continuePopup) continuePopup->ShowContinueButton().Forget();
  if (_touchLocker) _touchLocker->SetActive(false);
}

Task<> ClaimWildCardPopup::Continue(Ref<ContinueButtonPopup> continuePopup) {
  if (!continuePopup) co_return;
  co_await First(continuePopup->ContinueClicked());
  continuePopup->Hide();
  // Locked again for the flight out, so that no further press arrives while the card leaves.
  if (_touchLocker) _touchLocker->SetActive(true);
  ChangeBackground(/*isVisible=*/false).Forget();
  if (_popupContent) _popupContent->SetActive(false);
  _animationController->ShowRewardGlow(false);
  // The popup goes however the flight ends.
  const Disposable hide([this] { HideWithResult({Core::Popup::Result::Close}); });
  co_await _animationController->HideRewards();
}

void ClaimWildCardPopup::PlayAnimation(const std::string& animationName, bool loop, std::function<void()> onComplete) {
  // A missing skeleton or animation counts as finished, so a chain of animations goes on. The
  // caption is not turned on in this case.
  if (!_skeleton || !_skeleton->HasAnimation(animationName)) {
    if (onComplete) onComplete();
    return;
  }
  if (_headerText) _headerText->SetActive(true);
  PlayAndCall(animationName, loop, std::move(onComplete)).Forget();
  // The first frame already shows the caption on its bone.
  if (_headerTextBoneFollower) _headerTextBoneFollower->Follow();
}

// The name is taken by value because the coroutine outlives the call that started it; a reference
// could dangle across the wait.
Task<> ClaimWildCardPopup::PlayAndCall(std::string name, bool loop, std::function<void()> onComplete) {
  co_await _skeleton->Play(name, loop);
  if (onComplete) onComplete();
}

Task<> ClaimWildCardPopup::ChangeBackground(bool isVisible) {
  if (!_background) co_return;
  // The fade is not awaited by its callers, so the popup is held by a Ref that each step tests
  // before use.
  const Ref<ClaimWildCardPopup> self(this);
  co_await Tweens::Custom(_background->GetNode(), 0.5f, [self, isVisible] {
    return [self, isVisible](float t) {
      if (!self || !self->_background) return;
      const float alpha = self->_changeBackgroundCurve.Evaluate(t);
      // One curve serves both directions: at a curve value of 0.25 the alpha is 0.25 on the way in
      // and 0.75 on the way out.
      self->_background->Alpha = isVisible ? alpha : 1 - alpha;
    };
  }).AsTask();
}

Task<PopupResult<PopupsController::PlainResult>> PopupsController::ShowClaimWildCardPopup(Ref<Node> startPoint,
                                                                                          Ref<Node> endPoint) {
  // Unlike the other claims, the claim comes first and its companion after it.
  const Ref<ClaimWildCardPopup> popup = co_await Load<ClaimWildCardPopup>(PopupsProviderKeys::ClaimWildCardPopup);
  const Ref<TransparentContinueButtonPopup> transparent =
      co_await Load<TransparentContinueButtonPopup>(PopupsProviderKeys::TransparentContinueButton);
  const Ref<ContinueButtonPopup> companion(transparent.Get());
  // The points are set before the flows start, and both precede showing the popup.
  popup->Configure(startPoint, endPoint);
  popup->SetContinue(companion);
  companion->Show();
  Disposable registration = RegisterPopup(PopupType::ClaimWildCardPopup, *popup);
  {
    // Input is off for the rest of this frame; the braces end the block's scope right after the
    // wait, which turns it on again.
    const Disposable block = Utilities::InputUtility::DisableEventSystem();
    co_await Yield(FramePhase::EndOfFrame);
  }
  // Awaited, so the claim is not shown until the sound task has completed.
  co_await _audioService.PlaySound(CollectionsSounds::ProgressJoker);
  const PopupResult<PlainResult> result = co_await popup->ShowAndWaitForResult();
  // The result can arrive before the popup has finished hiding. Its registration is held until the
  // Hide state, and the previous popup is restored after that.
  co_await popup->WaitForState(Core::PanelState::Hide);
  registration.Dispose();
  RestoreLastPopup();
  co_return result;
}

}  // namespace Kelvane::Zovavod
