/*
 * Sets up the pause popup and routes its ways out. Clicks, a promo that hides and an applied link
 * meet in two flags: _closedByButton tells OnPromoHidden that a button came first, and
 * _continueOpen lets one press start a continue. A continue by button or by promo goes through
 * ContinueAfter, which waits, logs, requests a campaign and then calls _onContinue; a link takes
 * the shorter ResumeAfterLink. Construct has to come before Initialize, which already uses _links.
 */
#include "game/core_game/popups/pause_popup.hpp"

#include <utility>

#include "core/analytics/analytics_service.hpp"
#include "core/localization/localizer.hpp"
#include "engine/base/log.hpp"
#include "game/analytics/game_analytics_events.hpp"
#include "game/campaigns/tovrik_service_wrapper.hpp"
#include "game/core_game/popups/in_game_navigation_provider.hpp"
#include "game/navigation/link_navigator_instruction.hpp"
#include "game/ui/widgets/last_clicks_provider.hpp"

namespace Kelvane::Zovavod {
namespace {

constexpr const char* PromoSpot = "pause_screen_promo";
constexpr const char* ContinueSpot = "pause_screen_continue";

}  // namespace

void PausePopup::Describe(Type<PausePopup>& type) {
  type.Bases<BaseGenericPopup>();
  type.Field("_titleKey", &PausePopup::_titleKey);
  type.Field("_messageKey", &PausePopup::_messageKey);
  type.Field("_promoHolder", &PausePopup::_promoHolder);
}

void PausePopup::Construct(Core::AnalyticsService& analytics, TovrikServiceWrapper& tovrik,
                           LastClicksProvider& lastClicks, InGameNavigationProvider& navigation,
                           LinkNavigatorInstruction& links) {
  _analytics = &analytics;
  _tovrik = &tovrik;
  _lastClicks = &lastClicks;
  _navigation = &navigation;
  _links = &links;
}

void PausePopup::Configure(Action onHome, Action onRestart, Action onContinue) {
  _onHome = std::move(onHome);
  _onRestart = std::move(onRestart);
  _onContinue = std::move(onContinue);
}

void PausePopup::Initialize() {
  BaseGenericPopup::Initialize();
  _titleText->SetText(_localizer->Translate(_titleKey));
  _messageText->SetText(_localizer->Translate(_messageKey));
  _closedByButton = false;
  _continueOpen = true;
  OnClick(PauseResult::MainMenu, [this] {
    _closedByButton = true;
    _result = {PauseResult::MainMenu};
  });
  OnClick(PauseResult::MainMenu, _onHome);
  OnClick(PauseResult::Restart, [this] {
    _closedByButton = true;
    OnRestartClicked();
  });
  OnClick(PauseResult::Continue, [this] {
    // Reads and closes the flag in one step: a second press while the popup is still hiding finds
    // false and does not start another ContinueAfter.
    if (!std::exchange(_continueOpen, false)) return;
    _closedByButton = true;
    ContinueAfter(WaitForState(Core::PanelState::Hide)).Forget();
  });

  KeepWhileShown(_promoHolder->Open());
  KeepWhileShown(TakeUntilHide(_promoHolder->CreativePanelHidden(), *this).Subscribe([this] { OnPromoHidden(); }));
  KeepWhileShown(TakeUntilHide(_links->ApplyLink(), *this).Subscribe([this] { ApplyLink(); }));
  _promoHolder->AddPromo(PromoSpot).Forget();
}

void PausePopup::OnPromoHidden() {
  _continueOpen = false;
  if (_closedByButton) return;
  // The wait is made before the popup is told to hide, and it is the campaign's end that lets the
  // level go on, not the hide.
  ContinueAfter(First(_promoHolder->CampaignCompleted())).Forget();
  HideWithResult({PauseResult::Continue});
}

void PausePopup::ApplyLink() {
  if (Core::IsHiddenOrHiding(State().Value())) return;
  _continueOpen = false;
  // Resumes without the continue event and without the campaign of ContinueSpot.
  ResumeAfterLink().Forget();
  HideWithResult({PauseResult::Continue});
}

Task<> PausePopup::ContinueAfter(Task<> wait) {
  co_await wait;
  // Asked after the wait, since the answer can change during it. When the player is leaving the
  // level, the event, the campaign and _onContinue are all skipped.
  if (_navigation->NeedToGoToMeta()) co_return;
  _analytics->LogEvent(PauseScreenContinueEvent());
  _lastClicks->SetLastSpotName(ContinueSpot);
  try {
    co_await _tovrik->RequestCampaign(ContinueSpot).UnlessCanceled();
  } catch (const std::exception&) {
    // A failed campaign is logged and no more, so that the level still continues below.
    Log::Exception(std::current_exception());
  }
  if (_onContinue) _onContinue();
}

Task<> PausePopup::ResumeAfterLink() {
  // By then the link has been read, and it is known whether it leaves the level.
  co_await WaitForState(Core::PanelState::Hide);
  if (!_navigation->NeedToGoToMeta() && _onContinue) _onContinue();
}

}  // namespace Kelvane::Zovavod
