/*
 * Binds the settings of TovrikConfig to their document keys, with limits and remote feature names
 * for some, and derives the list of excluded deep links. Describe exposes the two inputs, the raw
 * remote text and the local list; OnConfigUpdated joins them into DeepLinkExcludeList. That result
 * is not described as a field, because it is computed from the other two.
 */
#include "core/marketing/tovrik_config.hpp"

#include <nlohmann/json.hpp>

#include "engine/base/log.hpp"

namespace Kelvane::Core {

void TovrikConfig::Describe(Type<TovrikConfig>& type) {
  using Self = TovrikConfig;
  type.Bases<ConfigSection>();
  type.Field("EnableServiceLogging", &Self::EnableServiceLogging);
  type.Field("NameGPS", &Self::NameGPS);
  type.Field("NameIOS", &Self::NameIOS);
  type.Field("ConfigGPS", &Self::ConfigGPS);
  type.Field("ConfigIOS", &Self::ConfigIOS);
  type.Field("CurrencyRatePath", &Self::CurrencyRatePath);
  type.Field("RevenueLevelsPath", &Self::RevenueLevelsPath);
  type.Field("RevenueCountryPath", &Self::RevenueCountryPath);
  type.Field("TrialConversionPath", &Self::TrialConversionPath);
  type.Field("ConsentGivenEvent", &Self::ConsentGivenEvent);
  type.Field("SessionStartedEvent", &Self::SessionStartedEvent);
  type.Field("HotSessionStartedEvent", &Self::HotSessionStartedEvent);
  type.Field("BannerDefaultEvent", &Self::BannerDefaultEvent);
  type.Field("InterstitialFailedEvent", &Self::InterstitialFailedEvent);
  type.Field("InterstitialShowedEvent", &Self::InterstitialShowedEvent);
  type.Field("RewardedVideoFailedEvent", &Self::RewardedVideoFailedEvent);
  type.Field("RewardedVideoShowedEvent", &Self::RewardedVideoShowedEvent);
  type.Field("CampaignClosedEvent", &Self::CampaignClosedEvent);
  type.Field("OfferFinishedEvent", &Self::OfferFinishedEvent);
  type.Field("SourceParam", &Self::SourceParam);
  type.Field("AwayTimeParam", &Self::AwayTimeParam);
  type.Field("DeepLinkParam", &Self::DeepLinkParam);
  type.Field("CampaignParam", &Self::CampaignParam);
  type.Field("CampaignTypeParam", &Self::CampaignTypeParam);
  type.Field("TovrikCreativesLoadingTimeout", &Self::TovrikCreativesLoadingTimeout)
      .Range(0, MostSettingSeconds)
      .Remote(TovrikCreativesLoadingTimeoutFeature);
  type.Field("ForceSyncOnFocusAfter", &Self::ForceSyncOnFocusAfter)
      .Range(0, MostSettingSeconds)
      .Remote(ForceSyncOnFocusAfterFeature);
  type.Field("RewardTimeout", &Self::RewardTimeout).Range(0, MostSettingSeconds).Remote(RewardTimeoutFeature);
  type.Field("VisibleCloseBannerButton", &Self::VisibleCloseBannerButton).Remote(VisibleCloseBannerButtonFeature);
  type.Field("BannerBackgroundAdditionalHeight", &Self::BannerBackgroundAdditionalHeight)
      // Canvas units: beyond any screen's height.
      .Range(0, 10'000)
      .Remote(BannerBackgroundAdditionalHeightFeature);
  type.Field("LimitedTimeOfferAlertEnabled", &Self::LimitedTimeOfferAlertEnabled)
      .Remote(LimitedTimeOfferAlertEnabledFeature);
  type.Field("VisibleCloseInterButton", &Self::VisibleCloseInterButton).Remote(VisibleCloseInterButtonFeature);
  type.Field("DeepLinkBonusNotUsedError", &Self::DeepLinkBonusNotUsedError)
      .Remote(DeepLinkBonusNotUsedErrorFeature, /*alwaysUpdate=*/true);
  // Described as plain text although it holds JSON, so a malformed value shows up only when
  // OnConfigUpdated parses it.
  type.Field("DeepLinkExcludeRemote", &Self::DeepLinkExcludeRemote)
      .Remote(DeepLinkExcludeFeature, /*alwaysUpdate=*/true);
  type.Field("DeepLinkExcludeLocal", &Self::DeepLinkExcludeLocal);
  type.Field("CanvasSortingOrder", &Self::CanvasSortingOrder);
}

void TovrikConfig::OnConfigUpdated() {
  // Absent and empty are different results. Without a remote value the list is reset even if local
  // entries exist, while a remote "[]" with no local entries gives a list that is present but
  // empty.
  if (!DeepLinkExcludeRemote) {
    DeepLinkExcludeList.reset();
    return;
  }
  // Filled outside the try, so the local entries remain when the remote text is rejected.
  DeepLinkExcludeList.emplace(DeepLinkExcludeLocal.begin(), DeepLinkExcludeLocal.end());
  try {
    const auto remote = nlohmann::json::parse(*DeepLinkExcludeRemote);
    // Sends valid JSON of the wrong shape to the same handler as broken JSON. Without it a bare
    // string would be iterated as one element and accepted as an entry.
    if (!remote.is_array()) throw nlohmann::json::type_error::create(302, "not an array", nullptr);
    // A separate set makes the remote list count whole or not at all: ["a", 5] throws at 5, and
    // "a" is not kept. With local a, b and remote b, c the merged list is a, b, c.
    std::set<std::string> entries;
    for (const auto& entry : remote) entries.insert(entry.get<std::string>());
    DeepLinkExcludeList->merge(entries);
  } catch (const nlohmann::json::exception&) {
    Log::Error("Feature \"deep_link_exclude\" has invalid value");
  }
}

}  // namespace Kelvane::Core
