#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/popups/base_generic_popup.hpp"
#include "game/popups/claim/reward_view.hpp"

namespace Kelvane {
class BoneFollower;
class SkeletonAnimation;
}  // namespace Kelvane

namespace Kelvane::Zovavod {

class ContinueButtonPopup;
class ICardViewsSource;
class RewardAnimationController;

/// What the claim popups share: the header that opens with its animation, the rewards that spring out, and their
/// flight to their counters, behind a touch locker, at the end.
class BaseClaimPopup : public BaseGenericPopup<Core::Popup::Result> {
 public:
  static void Describe(Type<BaseClaimPopup>& type);

  /// Once, when every reward has landed.
  Observable<> RewardsShowed() const { return _rewardsShowed; }
  /// Plays a named animation of the skeleton, or calls back at once when it has none of that name.
  void PlayAnimation(const std::string& name, bool loop, std::function<void()> onComplete);

 protected:
  void Initialize() override;
  /// As the popup begins to show, beside the skeleton's opening.
  virtual void OnShowing() {}
  /// Once the popup has shown: the rewards come in, then `RewardsShowed`.
  virtual Task<> ShowContent();
  /// The ending: the rewards fly away and the popup closes.
  Task<> GetRewards();
  void NotifyRewardsShowed() { _rewardsShowed.OnNext(); }
  /// The ending of a claim with cards: the cards fly away, then the other rewards, and the popup closes.
  Task<> GetRewardsWithCards();

  Ref<SkeletonAnimation> _skeleton;
  std::string _openAnimation;
  std::string _idleAnimation;
  Ref<Node> _popupContent;
  Ref<Text> _headerText;
  /// Keeps the header on a bone of the skeleton; may be unset.
  Ref<BoneFollower> _headerTextBoneFollower;
  std::string _headerTextKey;
  Ref<RewardAnimationController> _rewardAnimation;
  Ref<RewardPointsSource> _rewardPointsSource;
  Asset<RewardViewSource> _rewardViewSource;
  Ref<Node> _touchLocker;

 private:
  Task<> Appear();
  Task<> PlayAndCall(std::string name, bool loop, std::function<void()> onComplete);

  Subject<> _rewardsShowed;
};

/// Shows rewards that the player has just been granted, elsewhere, and lets them collect them.
class ClaimRewardsPopup : public BaseClaimPopup {
 public:
  static void Describe(Type<ClaimRewardsPopup>& type);
  /// Without collections a reward of cards shows as its icon alone.
  void Construct(const ICardViewsSource* cardViews) { _cardViews = cardViews; }

  /// Before the popup is shown. The flags choose its header.
  void SetRewards(const std::vector<BonusRewardData>& rewards, bool isInApp, bool isZovavodPass);
  /// Before the popup is shown. The popup then owns the buttons' popup. `needAutoHide` is asked once the rewards have
  /// landed: true collects them without a tap.
  void SetContinue(Ref<ContinueButtonPopup> continuePopup, std::function<bool()> needAutoHide);
  /// Collects the rewards as Continue would; ends when the popup has hidden.
  Task<> AutoHide();

 private:
  Task<> ContinueFlow(Ref<ContinueButtonPopup> continuePopup, std::function<bool()> needAutoHide);
  Task<> CardsFlow(Ref<ContinueButtonPopup> continuePopup);

  Ref<RewardPointsSource> _cardPointsSource;
  const ICardViewsSource* _cardViews = nullptr;
  std::function<void()> _autoHideAction;
};

}  // namespace Kelvane::Zovavod
