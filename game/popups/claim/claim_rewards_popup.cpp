/*
 * Runs the claim screen from its opening to its close. Initialize starts a detached flow that
 * waits for the panel state, plays the skeleton, brings the rewards in and then raises
 * `_rewardsShowed`. CardsFlow and ContinueFlow wait for that signal before they offer a button.
 * SetRewards has to come before SetContinue, which picks its flow by whether the animation was
 * given cards. Both flows end in GetRewards or GetRewardsWithCards, which fly the rewards off and
 * close the popup.
 */
#include "game/popups/claim/claim_rewards_popup.hpp"

#include "core/localization/localizer.hpp"
#include "engine/animation/bone_follower.hpp"
#include "engine/animation/skeleton_animation.hpp"
#include "engine/async/waits.hpp"
#include "engine/ui/graphics/text.hpp"
#include "game/popups/claim/cards/card_rows.hpp"
#include "game/popups/claim/continue_button_popup.hpp"
#include "game/popups/claim/reward_animation.hpp"

namespace Kelvane::Zovavod {

void BaseClaimPopup::Describe(Type<BaseClaimPopup>& type) {
  type.Bases<BaseGenericPopup>();
  type.Field("_skeleton", &BaseClaimPopup::_skeleton);
  type.Field("_openAnimation", &BaseClaimPopup::_openAnimation);
  type.Field("_idleAnimation", &BaseClaimPopup::_idleAnimation);
  type.Field("_popupContent", &BaseClaimPopup::_popupContent);
  type.Field("_headerText", &BaseClaimPopup::_headerText);
  type.Field("_headerTextBoneFollower", &BaseClaimPopup::_headerTextBoneFollower);
  type.Field("_headerTextKey", &BaseClaimPopup::_headerTextKey);
  type.Field("_rewardAnimation", &BaseClaimPopup::_rewardAnimation);
  type.Field("_rewardPointsSource", &BaseClaimPopup::_rewardPointsSource);
  type.Field("_rewardViewSource", &BaseClaimPopup::_rewardViewSource);
  type.Field("_touchLocker", &BaseClaimPopup::_touchLocker);
}

void BaseClaimPopup::Initialize() {
  BaseGenericPopup::Initialize();
  if (_touchLocker) _touchLocker->SetActive(false);
  // The skeleton stays out of sight until Appear sees the Showing state.
  if (_skeleton) _skeleton->GetNode().SetActive(false);
  if (_popupContent) _popupContent->SetActive(true);
  // The key is read only here, so a key that SetRewards picks later does not reach the header
  // until the next Initialize.
  if (_headerText) _headerText->SetText(_localizer->Translate(_headerTextKey));
  Appear().Forget();
}

Task<> BaseClaimPopup::Appear() {
  co_await WaitForValue(State(), Core::PanelState::Showing);
  if (_skeleton) _skeleton->GetNode().SetActive(true);
  // The idle loop hangs on the end of the opening. If the skeleton has no opening animation,
  // PlayAnimation calls back at once and the idle starts straight away.
  PlayAnimation(_openAnimation, /*loop=*/false, [this] { PlayAnimation(_idleAnimation, /*loop=*/true, {}); });
  OnShowing();
  co_await WaitForValue(State(), Core::PanelState::Show);
  co_await ShowContent();
}

Task<> BaseClaimPopup::ShowContent() {
  // An override that does not run this body has to call NotifyRewardsShowed itself, or the flows
  // that wait for RewardsShowed never go on.
  co_await _rewardAnimation->Show();
  _rewardsShowed.OnNext();
}

void BaseClaimPopup::PlayAnimation(const std::string& name, bool loop, std::function<void()> onComplete) {
  if (!_skeleton || !_skeleton->HasAnimation(name)) {
    if (onComplete) onComplete();
    return;
  }
  PlayAndCall(name, loop, std::move(onComplete)).Forget();
}

// The name is taken by value because the coroutine outlives the call that started it, and with it
// a caller's string.
Task<> BaseClaimPopup::PlayAndCall(std::string name, bool loop, std::function<void()> onComplete) {
  Task<> playing = _skeleton->Play(name, loop);
  // The header takes its place on the banner's first pose, not a frame later.
  if (_headerText) _headerText->GetNode().SetActive(true);
  if (_headerTextBoneFollower) _headerTextBoneFollower->Follow();
  co_await playing;
  if (onComplete) onComplete();
}

Task<> BaseClaimPopup::GetRewards() {
  // Neither node is put back here; the next Initialize lowers the locker and shows the content
  // again.
  if (_touchLocker) _touchLocker->SetActive(true);
  if (_popupContent) _popupContent->SetActive(false);
  co_await _rewardAnimation->Move();
  HideWithResult({Core::Popup::Result::Close});
}

Task<> BaseClaimPopup::GetRewardsWithCards() {
  if (_touchLocker) _touchLocker->SetActive(true);
  if (_popupContent) _popupContent->SetActive(false);
  // The cards go first because MoveCards also grows the other rewards back from zero scale, where
  // ShowCards left them; Move would otherwise fly views that nobody can see.
  co_await _rewardAnimation->MoveCards();
  co_await _rewardAnimation->Move();
  HideWithResult({Core::Popup::Result::Close});
}

void ClaimRewardsPopup::Describe(Type<ClaimRewardsPopup>& type) {
  type.Bases<BaseClaimPopup>();
  type.Field("_cardPointsSource", &ClaimRewardsPopup::_cardPointsSource);
}

void ClaimRewardsPopup::SetRewards(const std::vector<BonusRewardData>& rewards, bool isInApp, bool isZovavodPass) {
  // The first match wins. A lone NoAds reward bought in the app gets the no-ads title, while NoAds
  // with a second reward gets the boosters title. With no match the key stays as it was.
  if (isZovavodPass) {
    _headerTextKey = "title.zovavod.pass.rewards";
  } else if (rewards.size() == 1 && rewards[0].Type == BonusType::NoAds) {
    _headerTextKey = "success.fullscreen.noads.title";
  } else if (isInApp) {
    _headerTextKey = "success.fullscreen.boosters.new.title";
  }
  // The points and view sources are dereferenced and must be set; the card points and card views
  // go in as pointers that may be null.
  const RewardRows rows =
      BuildRewardRows(rewards, *_rewardPointsSource, *_rewardViewSource, _cardPointsSource.Get(), _cardViews);
  _rewardAnimation->InitializeWithCards(rows.Rewards, rows.Cards, rows.MaxCards);
}

void ClaimRewardsPopup::SetContinue(Ref<ContinueButtonPopup> continuePopup, std::function<bool()> needAutoHide) {
  _autoHideAction = [continuePopup] {
    // Raises ContinueClicked, which the running flow awaits, so an automatic collection ends the
    // same way as a press.
    if (continuePopup) continuePopup->ClickContinue();
  };
  if (_rewardAnimation->HasCards()) {
    CardsFlow(continuePopup).Forget();
  } else {
    ContinueFlow(continuePopup, std::move(needAutoHide)).Forget();
  }
}

Task<> ClaimRewardsPopup::CardsFlow(Ref<ContinueButtonPopup> continuePopup) {
  // Both are taken before the first wait, so that a press made while the rewards are still landing
  // is not lost: each signal comes at most once a showing.
  const Task<> claimed = First(continuePopup->ClaimClicked());
  const Task<> continued = First(continuePopup->ContinueClicked());
  co_await First(RewardsShowed());
  continuePopup->ShowClaimButton().Forget();
  // A claim collected from outside takes its cards with their icon, unshown.
  if (co_await WhenAny(claimed, continued) == 1) {
    // Index 1 is `continued`, the second argument. The cards' icon then flies like any other
    // reward.
    co_await GetRewards();
    co_return;
  }
  continuePopup->HideClaimButton();
  co_await _rewardAnimation->ShowCards();
  continuePopup->ShowContinueButton().Forget();
  // The same task that lost the race above. If Continue was raised while the cards were coming
  // out, this passes at once.
  co_await continued;
  if (continuePopup) continuePopup->Hide();
  co_await GetRewardsWithCards();
}

Task<> ClaimRewardsPopup::ContinueFlow(Ref<ContinueButtonPopup> continuePopup, std::function<bool()> needAutoHide) {
  // Subscribed before anything can be pressed.
  const Task<> continued = First(continuePopup->ContinueClicked());
  co_await First(RewardsShowed());
  if (needAutoHide && needAutoHide()) {
    // No button is shown on this path. AutoHide raises the very signal that is awaited below, so
    // both branches meet there.
    AutoHide().Forget();
  } else if (continuePopup) {
    continuePopup->ShowContinueButton().Forget();
  }
  co_await continued;
  if (continuePopup) continuePopup->Hide();
  co_await GetRewards();
}

Task<> ClaimRewardsPopup::AutoHide() {
  if (_autoHideAction) _autoHideAction();
  // The action only sets the ending off; the rewards still have to fly, so the end is read from
  // the panel's state.
  co_await WaitUntil([this] { return State().Value() == Core::PanelState::Hide; });
}

}  // namespace Kelvane::Zovavod
