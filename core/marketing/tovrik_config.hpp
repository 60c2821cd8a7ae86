#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/config/config_section.hpp"

namespace Kelvane::Core {

/// How the game talks to the marketing SDK: its start settings, the spots and parameters that the campaign runner
/// asks by itself, timeouts and switches. The document is "Configs/Tovrik".
class TovrikConfig final : public ConfigSection {
 public:
  static void Describe(Type<TovrikConfig>& type);
  std::string Name() const override { return "Tovrik"; }
  /// Merges the local and the remote lists of deep links that never become a bonus.
  void OnConfigUpdated() override;

  static constexpr const char* GameModeKey = "game_mode";
  static constexpr const char* LevelKey = "level";
  static constexpr const char* MaxLevelKey = "max_level";
  static constexpr const char* NoAds = "no_ads";
  static constexpr const char* ProgressChestEvent = "progress_chest";
  static constexpr const char* DailyGiftEvent = "daily_gift";
  static constexpr const char* BannerCloseButtonEvent = "banner_close_button";
  static constexpr const char* ShareAppAttribute = "share_app";
  static constexpr const char* CloseButtonOverridesAttribute = "close_button_overrides";
  static constexpr const char* LimitedTimeOfferAlertEnabledAttribute = "alert_enabled";
  static constexpr const char* InterNotifierCloseButton = "inter_notifier_close_button";
  static constexpr const char* DeepLinkAttribute = "required_deep_link";
  static constexpr const char* LimitedTimeOfferCustomTemplateAttribute = "custom_prefab";
  static constexpr const char* DeepLinkExcludeFeature = "deep_link_exclude";
  static constexpr const char* DeepLinkBonusNotUsedErrorFeature = "news_feed_bonus_not_used_deep_link_error";
  static constexpr const char* LimitedTimeOfferAlertEnabledFeature = "lto_alert_enabled";
  static constexpr const char* VisibleCloseInterButtonFeature = "visible_close_inter_button";
  static constexpr const char* BannerBackgroundAdditionalHeightFeature = "banner_background_additional_height";
  static constexpr const char* VisibleCloseBannerButtonFeature = "visible_close_banner_button";
  static constexpr const char* RewardTimeoutFeature = "rv_timeout";
  static constexpr const char* ForceSyncOnFocusAfterFeature = "force_sync_on_focus_after";
  static constexpr const char* TovrikCreativesLoadingTimeoutFeature = "tovrik_creatives_loading_timeout";
  static constexpr const char* InterLoaderPanel = "InterLoaderPanel";
  static constexpr const char* InterInformPanel = "InterInformPanel";
  static constexpr const char* InterCountdownPanel = "InterCountdownPanel";
  static constexpr const char* RewardLoaderPanel = "RewardLoaderPanel";
  static constexpr const char* FullscreenCreativePanel = "FullscreenCreativePanel";
  static constexpr const char* ImageCreativePanel = "ImageCreativePanel";
  static constexpr const char* BundleCreativePanel = "BundleCreativePanel";
  static constexpr const char* DoubleBonusPanel = "double_bonus";

  bool EnableServiceLogging = false;
  std::string NameGPS = "game gps";
  std::string NameIOS = "game ios";
  std::string ConfigGPS = "Tovrik-GPS.json";
  std::string ConfigIOS = "Tovrik-IOS.json";
  std::string CurrencyRatePath = "currency_rates.json";
  std::string RevenueLevelsPath = "revenue-levels.json";
  std::string RevenueCountryPath = "revenue-per-country.json";
  std::string TrialConversionPath = "trial-conversion.json";

  std::string ConsentGivenEvent = "consent_given";
  std::string SessionStartedEvent = "session_start";
  std::string HotSessionStartedEvent = "hot_session_start";
  std::string BannerDefaultEvent = "banner_default";
  std::string InterstitialFailedEvent = "interstitial_failed";
  std::string InterstitialShowedEvent = "interstitial_showed";
  std::string RewardedVideoFailedEvent = "rewarded_video_failed";
  std::string RewardedVideoShowedEvent = "rewarded_video_showed";
  std::string CampaignClosedEvent = "campaign_closed";
  std::string OfferFinishedEvent = "offer_finished";
  std::string SourceParam = "source";
  std::string AwayTimeParam = "away_time";
  std::string DeepLinkParam = "deep_link";
  std::string CampaignParam = "campaign";
  std::string CampaignTypeParam = "campaign_type";

  /// Seconds.
  float TovrikCreativesLoadingTimeout = 10;
  /// Seconds away after which a regained focus syncs the SDK even while a campaign runs.
  float ForceSyncOnFocusAfter = 60;
  /// Seconds allowed to load a rewarded video.
  float RewardTimeout = 5;
  bool VisibleCloseBannerButton = true;
  float BannerBackgroundAdditionalHeight = 4;
  bool LimitedTimeOfferAlertEnabled = true;
  bool VisibleCloseInterButton = true;
  bool DeepLinkBonusNotUsedError = false;
  /// A JSON array of links; an entry ending in "*" stands for every link that starts with the rest.
  std::optional<std::string> DeepLinkExcludeRemote;
  std::vector<std::string> DeepLinkExcludeLocal;
  /// Absent until a remote update, and then every link is excluded.
  std::optional<std::set<std::string>> DeepLinkExcludeList;
  int16_t CanvasSortingOrder = 900;
};

}  // namespace Kelvane::Core
