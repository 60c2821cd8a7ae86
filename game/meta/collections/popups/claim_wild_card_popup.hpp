#pragma once

#include <functional>
#include <string>

#include "engine/animation/curve.hpp"
#include "engine/scene/template.hpp"
#include "game/popups/base_generic_popup.hpp"

namespace Kelvane {
class BoneFollower;
class CanvasGroup;
class SkeletonAnimation;
}  // namespace Kelvane

namespace Kelvane::Core {
class AudioService;
}  // namespace Kelvane::Core

namespace Kelvane::Zovavod {

class ContinueButtonPopup;
class FlyAnimationConfigsContainer;
class IFlyingElementsAnimator;
class IHaptic;
class WildCardRewardView;

/// Moves the wild card of a claim: out of the start point to the middle of the screen, where it grows and bounces,
/// and on to the end point, where it is gone.
class ClaimWildCardAnimationController final : public Component {
 public:
  static void Describe(Type<ClaimWildCardAnimationController>& type);
  void Construct(IFlyingElementsAnimator& flyingElementsAnimator, const FlyAnimationConfigsContainer& configsContainer,
                 IHaptic& metaHaptic, Core::AudioService& audioService);

  /// Ends when the card has arrived and bounced; `RewardsShowed` comes a share of the flight before.
  Task<> ShowRewards(Ref<Node> startPoint, Ref<Node> endPoint);
  /// Ends when the card has reached the end point and is gone.
  Task<> HideRewards();
  void ShowRewardGlow(bool isOn);
  Observable<> RewardsShowed() const { return _rewardsShowed; }

  /// One axis squashed along the curve after `delay` seconds: s × (1 − a + a²), so unchanged where the curve is 0
  /// or 1. The other axes keep whatever else moves them.
  static Task<> ScaleX(Ref<Node> reward, Curve xCurve, float duration, float delay);
  static Task<> ScaleY(Ref<Node> reward, Curve yCurve, float duration, float delay);

 private:
  Task<> PublishShownLater(float delay);

  Asset<Template> _wildCardTemplate;
  Ref<Node> _rewardRoot;
  Ref<Node> _cardPoint;
  Vec3 _startScale{0.3f};
  Vec3 _rewardScale{1};
  Vec3 _hideScale{0.3f};
  Curve _scaleRewardsInCurve;
  Curve _scaleRewardsOutCurve;
  Curve _xBoundsInCurve;
  Curve _yBoundsInCurve;
  float _boundsInDuration = 0.4f;
  float _boundsDelayMod = 0.75f;
  float _continueDelayMod = 0.25f;

  IFlyingElementsAnimator* _flyingElementsAnimator = nullptr;
  const FlyAnimationConfigsContainer* _configsContainer = nullptr;
  IHaptic* _metaHaptic = nullptr;
  Core::AudioService* _audioService = nullptr;
  Ref<WildCardRewardView> _wildCardView;
  Ref<Node> _startPoint;
  Ref<Node> _endPoint;
  Subject<> _rewardsShowed;
};

/// Presents a wild card that the bar has just granted: it flies out of the bar and grows under a waving banner, and
/// at a tap flies to the album's wild cards. The grant is the bar's; this popup changes nothing.
class ClaimWildCardPopup final : public BaseGenericPopup<Core::Popup::Result> {
 public:
  /// Seconds from the card's presentation to the continue button.
  static constexpr float DelayBeforeWildCardClaim = 1.0f;

  static void Describe(Type<ClaimWildCardPopup>& type);

  /// Before the popup is shown.
  void Configure(Ref<Node> startPoint, Ref<Node> endPoint);
  /// Before the popup is shown; the popup then owns the button's popup.
  void SetContinue(Ref<ContinueButtonPopup> continuePopup);
  /// Plays a named clip of the banner, or calls back at once when it has none of that name.
  void PlayAnimation(const std::string& animationName, bool loop, std::function<void()> onComplete);

 protected:
  void Initialize() override;

 private:
  Task<> ChangeBackground(bool isVisible);
  Task<> PresentReward(Ref<ContinueButtonPopup> continuePopup);
  Task<> Continue(Ref<ContinueButtonPopup> continuePopup);
  Task<> PlayAndCall(std::string name, bool loop, std::function<void()> onComplete);

  Ref<CanvasGroup> _background;
  Ref<Node> _touchLocker;
  Ref<Node> _headerText;
  Ref<SkeletonAnimation> _skeleton;
  std::string _openAnimation = "open";
  std::string _idleAnimation = "idle";
  Ref<Node> _popupContent;
  Ref<BoneFollower> _headerTextBoneFollower;
  Curve _changeBackgroundCurve;
  Ref<ClaimWildCardAnimationController> _animationController;
  Ref<Node> _startPoint;
  Ref<Node> _endPoint;
};

}  // namespace Kelvane::Zovavod
