#pragma once

#include <string>
#include <vector>

#include "core/config/config_section.hpp"
#include "core/config/wallet_settings.hpp"

namespace Kelvane::Core {

enum class BlurMode { None, FastBlur, MediumBlur, DetailBlur };
void DescribeEnum(Enum<BlurMode>& values);

/// A hint of the loading screen.
struct HintInfo {
  static void Describe(Type<HintInfo>& type);

  /// Empty for a general hint.
  std::string Tag;
  Utilities::AssetReference Ref;
};

/// The framework's own settings. Times are seconds.
class CommonConfig final : public ConfigSection {
 public:
  static constexpr const char* NewsFeedInteractAlertFeature = "news_feed_interact_alert";
  static constexpr const char* NewsFeedImpressionDelayFeature = "news_feed_impression_delay";
  static constexpr const char* NewsFeedCreativeLoadTimeoutFeature = "news_feed_creative_load_timeout";
  static constexpr const char* LevelsLinkFeature = "levels_link";
  static constexpr const char* GoogleConsentTimeoutFeature = "google_consent_timeout";
  static constexpr const char* FreeMemoryAlertCountFeature = "free_memory_alert_count";
  static constexpr const char* RemoteCurrencyRatesUrlFeature = "remote_currency_rates_url";
  /// The field of this one is in the campaign runner's section.
  static constexpr const char* NewsFeedBonusNotUsedDeepLinkErrorFeature = "news_feed_bonus_not_used_deep_link_error";

  static void Describe(Type<CommonConfig>& type);
  std::string Name() const override { return "Common"; }

  /// Each gives null when nothing matches.
  const CurrencySettings* GetCurrencySettings(const WalletId& currency) const;
  const NonConsumablesSettings* GetNonConsumableSettings(const WalletId& name) const;
  const CollectionsSettings* GetCollectionSettings(const WalletId& collection) const;
  const CollectionItemSettings* GetCollectionItemSettings(const WalletId& collection, const WalletId& item) const;

  Color BlurDefaultColor{0.85f, 0.85f, 0.85f, 1};
  float BlurFactor = 1;
  int BlurIterations = 2;
  Core::BlurMode BlurMode = BlurMode::FastBlur;
  std::vector<std::string> BlurIgnoreLayers;

  Utilities::AssetReference RefillBackground;
  float RefillBackgroundFadeInTime = 0.1f;
  float RefillBackgroundFadeOutTime = 0.1f;
  float GdprDelay = 0.5f;

  std::vector<CurrencySettings> Currencies;
  std::vector<CollectionsSettings> Collections;
  std::vector<NonConsumablesSettings> NonConsumables{{{.Name = "noads"}}};
  /// The icon of a subscription wherever its product is listed.
  Utilities::AssetReference SubscriptionIcon;

  std::vector<HintInfo> Hints;
  /// A module that loads faster than this gets the blurred screen in place of a hint.
  float AcceptableLoadingTime = 2;
  float DebugLoadingDelay = 0;
  float MinimumHintTime = 2;
  float RemoteConfigTimeout = 2.5f;

  Vec2 TabPopupCanvasRes{1080, 1920};
  Vec2 TabScreenCanvasRes{1080, 1920};
  Vec2 PhonePopupCanvasRes{1080, 1920};
  Vec2 PhoneScreenCanvasRes{1080, 1920};

  bool NewsFeedInteractAlert = false;
  float NewsFeedImpressionDelay = 1;
  float NewsFeedCreativeLoadTimeout = 10;
  int NewsFeedStorageHandlerLimit = 10;

  std::string LevelsLink;
  int LevelsPackSize = 0;
  int LevelsLoadTimeout = 6;
  int GoogleConsentTimeout = 10;
  /// The free disk space, in megabytes, below which the player is alerted; 0 for never.
  int FreeMemoryAlertCount = 0;
  int FreeMemoryAlertAlertDelayIOS = 5;
  std::string RemoteCurrencyRatesUrl;
  /// The addresses of the catalogues of downloadable content, the first first; none for content that all ships.
  std::vector<std::string> RemoteCatalogs;
};

}  // namespace Kelvane::Core
