/*
 * Runs one campaign badge from the arrival of its offer to the tap that opens its campaign. An
 * arriving offer is kept, and once the services are injected, the alert dot is set from the
 * profile's set of viewed offer keys. A tap requests the campaign of the offer's spot, and a
 * result that counts as opened adds the key to that set and turns the dot off. Both paths end in
 * SetAlertState, which also weighs the config and the badge's own attributes.
 */
#include "core/campaigns/offers/limited_time_offer.hpp"

#include "core/audio/audio_service.hpp"
#include "core/audio/common_sounds.hpp"
#include "core/campaigns/tovrik_campaigns.hpp"
#include "core/campaigns/tovrik_service.hpp"
#include "core/localization/localizer.hpp"
#include "core/marketing/campaign_extensions.hpp"
#include "core/marketing/tovrik_config.hpp"
#include "core/network/network_service.hpp"
#include "core/profile/common_profile.hpp"
#include "engine/async/waits.hpp"
#include "engine/scene/node.hpp"

namespace Kelvane::Core {
namespace {

/// A badge attribute read as a switch: a boolean, a number other than 0, or "true" / "1"; nothing otherwise.
std::optional<bool> AsSwitch(const Tovrik::AttributeValue& value) {
  if (const bool* flag = std::get_if<bool>(&value)) return *flag;
  if (const int64_t* number = std::get_if<int64_t>(&value)) return *number != 0;
  if (const double* real = std::get_if<double>(&value)) return *real != 0;
  // Just these spellings are read, so "TRUE" or "yes" gives nothing and SetAlertState keeps the
  // config's setting.
  if (const std::string* text = std::get_if<std::string>(&value)) {
    if (*text == "true" || *text == "True" || *text == "1") return true;
    if (*text == "false" || *text == "False" || *text == "0") return false;
  }
  return std::nullopt;
}

// Opening is judged by exclusion: a campaign that the player declined, or that ended with None,
// still counts as seen.
bool CountsAsOpened(CampaignResult result) {
  return result != CampaignResult::NoInternet && result != CampaignResult::Failed;
}

}  // namespace

void LimitedTimeOfferDynamic::Describe(Type<LimitedTimeOfferDynamic>& type) { type.Bases<LimitedTimeOfferBase>(); }

void LimitedTimeOffer::Describe(Type<LimitedTimeOffer>& type) {
  type.Bases<LimitedTimeOfferDynamic>();
  type.Field("_alertObject", &LimitedTimeOffer::_alertObject);
}

void LimitedTimeOffer::Construct(TovrikService& tovrikService, NetworkService& networkService,
                                 TovrikCampaigns& tovrikCampaigns, AudioService& audioService, ILocalizer& localizer,
                                 TovrikConfig& tovrikConfig, CommonProfile& commonProfile) {
  _tovrikService = &tovrikService;
  _networkService = &networkService;
  _tovrikCampaigns = &tovrikCampaigns;
  _audioService = &audioService;
  _localizer = &localizer;
  _tovrikConfig = &tovrikConfig;
  _commonProfile = &commonProfile;
  // Set last, because OfferAddedAsync waits for this flag and then uses the campaigns and the
  // profile without a null check.
  _injected = true;
}

void LimitedTimeOffer::OnDestroy() {
  // Ends a wait for injection that is still running, since its condition reads this object.
  _initCancel.Cancel();
  LimitedTimeOfferDynamic::OnDestroy();
}

bool LimitedTimeOffer::CanUpdateDefaultView() { return _networkService && _networkService->IsNetworkReachable(); }

void LimitedTimeOffer::OnButtonClick() {
  // Neither task is awaited, so the campaign request does not wait for the click sound to finish.
  if (_audioService) _audioService->PlaySound(CommonSounds::DefaultClick).Forget();
  RequestCampaign().Forget();
}

Task<> LimitedTimeOffer::RequestCampaign() {
  if (!Offer() || !_tovrikService) co_return;
  const CampaignResult result = co_await _tovrikService->RequestCampaign(Offer()->Spot);
  co_await ProcessCampaignResult(result);
}

Task<> LimitedTimeOffer::RequestCampaignAgain() { return RequestCampaign(); }

Task<> LimitedTimeOffer::ProcessCampaignResult(CampaignResult result) {
  // The offer is checked again here because it may have gone while the campaign was on screen.
  if (!CountsAsOpened(result) || !Offer()) co_return;
  SetAsViewed(*Offer());
  SetAlertState(false);
}

std::string LimitedTimeOffer::GetFormattedTitle() {
  const std::string label = Offer() ? Offer()->BadgeCreative.LabelText : "";
  // The base title is the fallback for a missing localizer, an empty label, a label that is no
  // known key, and a translation that yields nothing.
  if (!_localizer || label.empty() || !_localizer->HasTranslate(label))
    return LimitedTimeOfferDynamic::GetFormattedTitle();
  const std::optional<std::string> translated = _localizer->TryTranslate(label);
  return translated ? *translated : LimitedTimeOfferDynamic::GetFormattedTitle();
}

std::string LimitedTimeOffer::GetFormattedTimer() {
  if (!_localizer) return LimitedTimeOfferDynamic::GetFormattedTimer();
  const TimeSpan left = OfferTimeLeft();
  // With 23 hours left the short form is asked for; with exactly 24 hours it is not.
  return _localizer->TranslateTime(left, /*isShort=*/left < std::chrono::days(1));
}

void LimitedTimeOffer::OfferAdded(std::shared_ptr<Tovrik::LtoInfo> offer) {
  LimitedTimeOfferDynamic::OfferAdded(offer);
  // Kept before the async part starts, because SetAlertState reads the badge attributes from it.
  _ltoInfo = offer;
  OfferAddedAsync(std::move(offer)).Forget();
}

Task<> LimitedTimeOffer::OfferAddedAsync(std::shared_ptr<Tovrik::LtoInfo> offer) {
  if (!_injected) {
    // The wait gives false when OnDestroy cancels it; the dot is then hidden and the profile is
    // left untouched.
    const bool injected = co_await WaitUntil([this] { return _injected; }, _initCancel.Token()).UnlessCanceled();
    if (!injected) {
      if (Node* alert = _alertObject.Get()) alert->SetActive(false);
      co_return;
    }
  }
  // This must come before the dot is set: it may mark the offer as viewed, which the next line
  // reads.
  CheckConditionForAlert(*offer);
  SetAlertState(!IsViewed(*offer));
}

// Treats an offer as viewed when the profile already holds a bundle record for its campaign's
// result id. A record that is also in DeleteInfo is being cleared and does not count, so the offer
// keeps its dot.
void LimitedTimeOffer::CheckConditionForAlert(const Tovrik::LtoInfo& offer) {
  const std::shared_ptr<Tovrik::ICampaign> campaign = _tovrikCampaigns->CampaignFor(offer.Spot, {}, true);
  // A mixed campaign of either kind: an offer's is of the limited-time one.
  if (!dynamic_cast<const Tovrik::MixedCampaign*>(campaign.get())) return;
  const std::optional<std::string> id = CampaignExtensions::TryGetResultIdAttribute(*campaign);
  if (!id || !_commonProfile->BundleInfo || !_commonProfile->BundleInfo->contains(*id)) return;
  if (_commonProfile->DeleteInfo && _commonProfile->DeleteInfo->contains(*id)) return;
  SetAsViewed(offer);
}

bool LimitedTimeOffer::IsViewed(const Tovrik::LtoInfo& offer) const {
  return _commonProfile && _commonProfile->ViewedLimitedTimeOffer.contains(offer.GetOfferKey());
}

void LimitedTimeOffer::SetAsViewed(const Tovrik::LtoInfo& offer) {
  // The insert reports true just for a new key, so marking the same offer twice saves the profile
  // once.
  if (_commonProfile && _commonProfile->ViewedLimitedTimeOffer.insert(offer.GetOfferKey()).second)
    _commonProfile->Save();
}

void LimitedTimeOffer::SetAlertState(bool on) {
  Node* alert = _alertObject.Get();
  if (!alert) return;
  // The config gives the default and a readable badge attribute overrides it in either direction.
  // With the config off and an attribute of 1, an unviewed offer shows its dot; with the config on
  // and "false", it does not.
  bool enabled = _tovrikConfig && _tovrikConfig->LimitedTimeOfferAlertEnabled;
  if (_ltoInfo && _ltoInfo->BadgeCreative.Attributes) {
    const auto& attributes = *_ltoInfo->BadgeCreative.Attributes;
    if (const auto found = attributes.find(TovrikConfig::LimitedTimeOfferAlertEnabledAttribute);
        found != attributes.end())
      if (const std::optional<bool> flag = AsSwitch(found->second)) enabled = *flag;
  }
  alert->SetActive(on && enabled);
}

bool LimitedTimeOffer::AlertIsOn() const {
  const Node* alert = _alertObject.Get();
  return alert && alert->IsActiveSelf();
}

}  // namespace Kelvane::Core
