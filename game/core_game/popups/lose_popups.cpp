/*
 * Runs the popups of a lost level: one that only restarts or goes home, and two that also let a
 * booster continue the game. The shared base wires the buttons and picks texts by loss reason and
 * current event. The revive layer asks the concrete popup for its offer, then spends a booster
 * from the wallet, runs a video campaign or turns to the booster activator, and closes only if
 * that succeeded. ConfigureCallbacks has to precede Initialize, which hands the stored actions to
 * the buttons.
 */
#include "game/core_game/popups/lose_popups.hpp"

#include <algorithm>
#include <utility>

#include "core/analytics/analytics_service.hpp"
#include "core/localization/localizer.hpp"
#include "game/analytics/game_analytics_events.hpp"
#include "game/campaigns/purchases_reward_claimer.hpp"
#include "game/campaigns/request_campaign_helper.hpp"
#include "game/campaigns/spot_custom_params_controller.hpp"
#include "game/campaigns/tovrik_service_wrapper.hpp"
#include "game/core_game/boosters/booster_activator.hpp"
#include "game/data/boosters/boosters_profile.hpp"
#include "game/data/current/common_levels_progress.hpp"
#include "game/data/levels/balance_config.hpp"
#include "game/ui/widgets/booster_badge.hpp"

namespace Kelvane::Zovavod {
namespace {

/// The fill ends this much before the revive time.
constexpr float FillLead = 0.3f;

struct ReasonTexts {
  LevelLostReason Reason;
  /// Empty for any event, or none.
  std::string_view Event;
  const char* Title;
  const char* Message;
};

using enum LevelLostReason;
// Searched from the top, so a row that names an event must stand above the row of the same reason
// with an empty event, which matches everywhere. WolfAteAnimal in "zoo" passes the wildwest and
// cars rows and takes the lion texts; in an event without a row of its own it ends at the wolf
// texts.
constexpr ReasonTexts TextsByReason[] = {
    {FarmerIndicatorOut, "cars", "zovavod.mode.cars.popup.lose.babkametr.title",
     "zovavod.mode.cars.popup.lose.babkametr.subtitle"},
    {FarmerIndicatorOut, "", "popup.lose.dedometr.title.zovavod", "popup.lose.dedometr.subtitle.zovavod"},
    {StackFilled, "", "popup.lose.stack.title.zovavod", "popup.lose.subtitle.zovavod"},
    {TimerOut, "", "popup.lose.timer.title.zovavod", "popup.lose.subtitle.zovavod"},
    {WolfAteAnimal, "wildwest", "zovavod.mode.wildwest.popup.lose.coyote.title",
     "zovavod.mode.wildwest.popup.lose.coyote.subtitle"},
    {WolfAteAnimal, "cars", "zovavod.mode.cars.popup.lose.grandpa.title",
     "zovavod.mode.cars.popup.lose.grandpa.subtitle"},
    {WolfAteAnimal, "zoo", "zovavod.mode.zoo.popup.lose.lion.title", "zovavod.mode.zoo.popup.lose.lion.subtitle"},
    {WolfAteAnimal, "", "popup.lose.wolf.title.zovavod", "popup.lose.wolf.subtitle.zovavod"},
};

}  // namespace

void LosePopup::Describe(Type<LosePopup>& type) {
  type.Bases<BaseGenericPopup>();
  type.Field("_pictures", &LosePopup::_pictures);
}

void LosePopup::ConfigureCallbacks(std::function<void()> home, std::function<void()> restart) {
  _home = std::move(home);
  _restart = std::move(restart);
}

void LosePopup::Initialize() {
  BaseGenericPopup::Initialize();
  OnClick(LoseResult::Restart, _restart);
  OnClick(LoseResult::MainMenu, [this] { _result = {LoseResult::MainMenu}; });
  OnClick(LoseResult::MainMenu, _home);
}

void LosePopup::ShowReason(LevelLostReason reason) {
  const auto* texts = std::ranges::find_if(TextsByReason, [&](const ReasonTexts& row) {
    return row.Reason == reason && (row.Event.empty() || row.Event == _levelsProgress->CurrentEvent());
  });
  if (texts == std::end(TextsByReason)) return;
  _titleText->SetText(_localizer->Translate(texts->Title));
  _messageText->SetText(_localizer->Translate(texts->Message));
  // One pass shows the matching picture and hides the others, so none left on from before remains
  // beside it.
  for (const auto& [pictured, picture] : _pictures) picture->SetActive(pictured == reason);
}

void LoseWithReviveBasePopup::Describe(Type<LoseWithReviveBasePopup>& type) {
  type.Bases<LosePopup>();
  type.Field("_reviveButton", &LoseWithReviveBasePopup::_reviveButton);
  type.Field("_badge", &LoseWithReviveBasePopup::_badge);
  type.Field("_restartObject", &LoseWithReviveBasePopup::_restartObject);
}

void LoseWithReviveBasePopup::Construct(BalanceConfig& balanceConfig, RequestCampaignHelper& campaignHelper,
                                        BoosterActivator& boosterActivator, BoostersProfile& boostersProfile,
                                        Core::AnalyticsService& analytics, PurchasesRewardClaimer& rewardClaimer,
                                        TovrikServiceWrapper& tovrik, SpotCustomParamsController& spotParams) {
  _balanceConfig = &balanceConfig;
  _campaignHelper = &campaignHelper;
  _boosterActivator = &boosterActivator;
  _boostersProfile = &boostersProfile;
  _analytics = &analytics;
  _rewardClaimer = &rewardClaimer;
  _tovrik = &tovrik;
  _spotParams = &spotParams;
}

void LoseWithReviveBasePopup::Initialize() {
  LosePopup::Initialize();
  _spotParams->SetLimitedReviveParams();
  // Must be known before SetCounterView passes it to the badge. TryActivate later uses the same
  // value to choose between video and offer when the wallet is empty.
  _isRewardedNoUI = IsRewardedCampaignWithNoUI(_tovrik->CampaignFor(GetOffer().VideoSpot, {}, /*silent=*/true));
  SetCounterView();
  KeepWhileShown(_reviveButton->ClickCallback().Subscribe([this] { TryActivate().Forget(); }));
  // The fill ends FillLead early, and the restart object appears then: a ReviveTime of 5 gives 4.7
  // seconds.
  _reviveButton->Fill(_balanceConfig->ReviveTime - FillLead).OnComplete([this] { _restartObject->SetActive(true); });
}

void LoseWithReviveBasePopup::Restore() {
  LosePopup::Restore();
  // The booster amount may have changed while the popup was hidden.
  SetCounterView();
}

void LoseWithReviveBasePopup::SetCounterView() {
  _badge->Show(_boostersProfile->GetBoosterAmount(GetOffer().Booster), _isRewardedNoUI);
}

Task<> LoseWithReviveBasePopup::TryActivate() {
  // Raises the flag and leaves if it was already up, so further taps during a running attempt do
  // nothing.
  if (std::exchange(_activating, true)) co_return;
  bool used = false;
  // Runs on every way out, also when an awaited step throws. After a failed attempt the flag drops
  // and the popup comes back, unless its scope has ended. After a success the flag stays up, so a
  // tap on the closing popup cannot spend a second booster.
  const Disposable ending([this, &used] {
    _activating = used;
    if (!used && !GetScope().IsEnded()) Restore();
  });

  const Offer offer = GetOffer();
  if (_boostersProfile->GetBoosterAmount(offer.Booster) > 0) {
    UseBooster(offer, /*skipClaimPopup=*/false);
    used = true;
  } else {
    TemporaryHide();
    used = co_await (_isRewardedNoUI ? ActivateByVideo(offer) : ActivateByOffer(offer));
  }
  if (used) HideWithResult({_reviveButton->Result});
}

Task<bool> LoseWithReviveBasePopup::ActivateByVideo(Offer offer) {
  _rewardClaimer->SkipSuccessPopupOnce();
  // Only an applied campaign goes on to UseBooster, which takes one booster off the wallet; any
  // other result spends nothing and reports false.
  if (co_await _campaignHelper->ProcessCampaign(offer.VideoSpot) != Core::CampaignResult::Applied) co_return false;
  UseBooster(offer, /*skipClaimPopup=*/true);
  co_return true;
}

Task<bool> LoseWithReviveBasePopup::ActivateByOffer(Offer offer) {
  // The activator receives the event together with the booster, so this way does not pass through
  // UseBooster, as the other two do.
  const Core::CampaignResult result = co_await _boosterActivator->TryActivateAutoActivatingBooster(
      offer.Booster, offer.UsedEvent, {}, /*skipClaimPopup=*/true);
  co_return result == Core::CampaignResult::Applied;
}

void LoseWithReviveBasePopup::UseBooster(const Offer& offer, bool skipClaimPopup) {
  _boostersProfile->DecreaseBooster(offer.Booster);
  _boosterActivator->ActivateBooster(offer.Booster, /*playOn=*/true, skipClaimPopup);
  _analytics->LogEvent(offer.UsedEvent);
}

void LoseRevivePopup::Describe(Type<LoseRevivePopup>& type) {
  type.Bases<LoseWithReviveBasePopup>();
  type.Field("_messageStackKey", &LoseRevivePopup::_messageStackKey);
}

void LoseRevivePopup::Configure(LevelLostReason lostReason) {
  ShowReason(lostReason);
  // Overwrites the message that ShowReason may have just set, so it has to come second.
  _messageText->SetText(_localizer->Translate(_messageStackKey));
}

// The base asks again at initialization, at each badge refresh and at each attempt, so the answer
// must stay the same while the popup lives.
LoseWithReviveBasePopup::Offer LoseRevivePopup::GetOffer() const {
  return {BonusType::Revive, LoseScreenReviveEvent(), "lose_screen_revive"};
}

void LosePlayOnPopup::Describe(Type<LosePlayOnPopup>& type) {
  type.Bases<LoseWithReviveBasePopup>();
  type.Field("_titleKey", &LosePlayOnPopup::_titleKey);
  type.Field("_messageKey", &LosePlayOnPopup::_messageKey);
}

LoseWithReviveBasePopup::Offer LosePlayOnPopup::GetOffer() const {
  return {BonusType::AdditionalCell, LoseScreenPlayOnCloseEvent(true), "play_on_reward"};
}

void LosePlayOnPopup::Initialize() {
  LoseWithReviveBasePopup::Initialize();
  _titleText->SetText(_localizer->Translate(_titleKey));
  _messageText->SetText(_localizer->Translate(_messageKey));
}

}  // namespace Kelvane::Zovavod
