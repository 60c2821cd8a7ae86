/*
 * Ties an offer icon to the services around it. Awake registers the icon's spot with the event
 * provider, and an added offer puts the icon into the animation rounds. A click notes the spot and
 * sets the campaign parameter before the base class acts on it. The result then clears that
 * parameter, and either marks the offer viewed or leads to the error popup and a new request.
 * CleanUp and OnDestroy both take the icon out of the rounds and drop its spot.
 */
#include "game/meta/offers/meta_limited_time_offer.hpp"

#include "core/localization/countdown_text.hpp"
#include "core/localization/localizer.hpp"
#include "engine/base/format.hpp"
#include "engine/base/strings.hpp"
#include "game/data/events/time_limited_events_progress.hpp"
#include "game/data/offers/lto_profile.hpp"
#include "game/meta/main_screen/main_screen.hpp"
#include "game/meta/main_screen/main_screen_page.hpp"
#include "game/meta/offers/lto_animations_manager.hpp"
#include "game/meta/offers/time_limited_event_lto_provider.hpp"
#include "game/popups/popups_controller.hpp"
#include "game/ui/widgets/last_clicks_provider.hpp"

namespace Kelvane::Zovavod {
namespace {

// Only these two results lead to the error popup; every other result counts as a campaign that ran
// and marks the offer as viewed.
bool Failed(Core::CampaignResult result) {
  return result == Core::CampaignResult::NoInternet || result == Core::CampaignResult::Failed;
}

}  // namespace

void MetaLimitedTimeOffer::Describe(Type<MetaLimitedTimeOffer>& type) {
  type.Bases<Core::LimitedTimeOffer>();
  type.Field("_daysKey", &MetaLimitedTimeOffer::_daysKey);
  type.Field("_hoursKey", &MetaLimitedTimeOffer::_hoursKey);
}

void MetaLimitedTimeOffer::Construct(Core::ILocalizer& localizer, PopupsController& popupsController,
                                     LtoProfile& ltoProfile, LastClicksProvider& lastClicksProvider,
                                     LtoAnimationsManager& animationsManager, IMainScreen* screen,
                                     TimeLimitedEventLtoProvider& tleLtoProvider) {
  _localizer = &localizer;
  _popupsController = &popupsController;
  _ltoProfile = &ltoProfile;
  _lastClicksProvider = &lastClicksProvider;
  _animationsManager = &animationsManager;
  _screen = screen;
  _tleLtoProvider = &tleLtoProvider;
}

void MetaLimitedTimeOffer::Awake() {
  Core::LimitedTimeOffer::Awake();
  LtoRegister();
}

void MetaLimitedTimeOffer::OnDestroy() {
  // The manager keeps raw pointers to its icons, so the icon has to leave it before it is
  // destroyed.
  if (_animationsManager) _animationsManager->RemoveLto(*this);
  LtoUnRegister();
  Core::LimitedTimeOffer::OnDestroy();
}

void MetaLimitedTimeOffer::LtoRegister() {
  if (Offer() && _tleLtoProvider) _tleLtoProvider->LtoRegister(Offer()->Spot);
}

void MetaLimitedTimeOffer::LtoUnRegister() {
  // The spot comes from Offer(), so this must run while the offer is still held; the callers run
  // it ahead of the base class's cleanup. Without an offer it does nothing.
  if (Offer() && _tleLtoProvider) _tleLtoProvider->LtoUnRegister(Offer()->Spot);
}

void MetaLimitedTimeOffer::OfferAdded(std::shared_ptr<Tovrik::LtoInfo> offer) {
  if (_animationsManager) _animationsManager->AddLto(*this);
  Core::LimitedTimeOffer::OfferAdded(std::move(offer));
}

void MetaLimitedTimeOffer::CleanUp() {
  if (_animationsManager) _animationsManager->RemoveLto(*this);
  LtoUnRegister();
  Core::LimitedTimeOffer::CleanUp();
}

void MetaLimitedTimeOffer::OnButtonClick() {
  // A click on a page that is not interactable is dropped before anything is recorded. Without a
  // screen or a current page the click goes through.
  if (_screen)
    if (const UIMainScreenPage* page = _screen->CurrentPage(); page && !page->IsInteractable()) return;
  if (!Offer()) return;
  if (_lastClicksProvider) _lastClicksProvider->SetLastSpotName(Offer()->Spot);
  // The parameter has to be in place before the base class handles the click.
  if (_tleLtoProvider) _tleLtoProvider->LtoCampaignRequesting(Offer()->Spot);
  Core::LimitedTimeOffer::OnButtonClick();
}

Task<> MetaLimitedTimeOffer::ProcessCampaignResult(Core::CampaignResult result) {
  if (_tleLtoProvider) _tleLtoProvider->LtoCampaignProcessing();
  co_await Core::LimitedTimeOffer::ProcessCampaignResult(result);
  if (!Failed(result)) {
    // The offer is checked again here because the base processing was awaited and the offer may
    // have gone meanwhile.
    if (Offer() && _ltoProfile) _ltoProfile->SetAsViewed(*Offer());
    co_return;
  }
  if (co_await ShowErrorPopup(result)) co_await RequestCampaignAgain();
}

Task<bool> MetaLimitedTimeOffer::ShowErrorPopup(Core::CampaignResult result) {
  // Without a popups controller nobody can be asked, so the answer is no and the request is not
  // repeated.
  if (!_popupsController) co_return false;
  co_return co_await _popupsController->ShowRewardErrorPopup(result, true) == PopupsController::PlainResult::Ok;
}

std::string MetaLimitedTimeOffer::GetFormattedTimer() {
  return Core::CountdownText(OfferTimeLeft(), *_localizer, _daysKey, _hoursKey);
}

void TimeLimitedEventMetaLimitedTimeOffer::Describe(Type<TimeLimitedEventMetaLimitedTimeOffer>& type) {
  type.Bases<MetaLimitedTimeOffer>();
}

void TimeLimitedEventMetaLimitedTimeOffer::Awake() {
  // The spot must be complete before the base Awake, which registers it. For example, "home_{0}"
  // with the current event "Race" becomes "home_race".
  if (_tleProgress) SetOfferSpot(FormatText(OfferSpot(), Strings::ToLower(_tleProgress->CurrentEvent.Value())));
  MetaLimitedTimeOffer::Awake();
}

}  // namespace Kelvane::Zovavod
