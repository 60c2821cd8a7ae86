/*
 * Describes the common config's fields to the engine's type system and looks up entries of its
 * lists by name. Describe pairs each member with a name and, for some, with a range and a remote
 * feature. The getters search the current lists on each call and keep no index, so there is
 * nothing to refresh when a list changes.
 */
#include "core/config/common_config.hpp"

#include "libs/utilities/collections.hpp"

namespace Kelvane::Core {
namespace {

/// A terabyte.
constexpr double MostMegabytes = 1024 * 1024;

// Works for any settings type with a Name member, which is how currencies, non-consumables,
// collections and their items share one search. The result can be null, so callers have to test
// it.
template <class Settings>
const Settings* FindByName(const std::vector<Settings>& list, const std::string& name) {
  return Utilities::FindBy(list, &Settings::Name, name);
}

}  // namespace

void DescribeEnum(Enum<BlurMode>& values) {
  using enum BlurMode;
  values.Add(None, "None").Add(FastBlur, "FastBlur").Add(MediumBlur, "MediumBlur").Add(DetailBlur, "DetailBlur");
}

void HintInfo::Describe(Type<HintInfo>& type) {
  type.Field("Tag", &HintInfo::Tag);
  type.Field("Ref", &HintInfo::Ref);
}

// Range and Remote belong to the Field call they are chained to, so they have to move together
// with it. The quoted names are independent of the members: renaming a member alone leaves its
// described name as it was.
void CommonConfig::Describe(Type<CommonConfig>& type) {
  using Self = CommonConfig;
  type.Bases<ConfigSection>();
  type.Field("BlurDefaultColor", &Self::BlurDefaultColor);
  type.Field("BlurFactor", &Self::BlurFactor);
  type.Field("BlurIterations", &Self::BlurIterations);
  type.Field("BlurMode", &Self::BlurMode);
  type.Field("BlurIgnoreLayers", &Self::BlurIgnoreLayers);
  type.Field("RefillBackground", &Self::RefillBackground);
  type.Field("RefillBackgroundFadeInTime", &Self::RefillBackgroundFadeInTime).Range(0, 1);
  type.Field("RefillBackgroundFadeOutTime", &Self::RefillBackgroundFadeOutTime).Range(0, 1);
  type.Field("GdprDelay", &Self::GdprDelay);
  type.Field("Currencies", &Self::Currencies);
  type.Field("Collections", &Self::Collections);
  type.Field("NonConsumables", &Self::NonConsumables);
  type.Field("SubscriptionIcon", &Self::SubscriptionIcon);
  type.Field("Hints", &Self::Hints);
  // The range reaches 20 here, but only 5 for the three fields that follow.
  type.Field("AcceptableLoadingTime", &Self::AcceptableLoadingTime).Range(0, 20);
  type.Field("DebugLoadingDelay", &Self::DebugLoadingDelay).Range(0, 5);
  type.Field("MinimumHintTime", &Self::MinimumHintTime).Range(0, 5);
  type.Field("RemoteConfigTimeout", &Self::RemoteConfigTimeout).Range(0, 5);
  type.Field("TabPopupCanvasRes", &Self::TabPopupCanvasRes);
  type.Field("TabScreenCanvasRes", &Self::TabScreenCanvasRes);
  type.Field("PhonePopupCanvasRes", &Self::PhonePopupCanvasRes);
  type.Field("PhoneScreenCanvasRes", &Self::PhoneScreenCanvasRes);
  type.Field("NewsFeedInteractAlert", &Self::NewsFeedInteractAlert).Remote(NewsFeedInteractAlertFeature);
  // Seconds and megabytes: the ranges only keep out what no designer means, a negative or beyond a day or all memory.
  type.Field("NewsFeedImpressionDelay", &Self::NewsFeedImpressionDelay)
      .Range(0, MostSettingSeconds)
      .Remote(NewsFeedImpressionDelayFeature);
  type.Field("NewsFeedCreativeLoadTimeout", &Self::NewsFeedCreativeLoadTimeout)
      .Range(0, MostSettingSeconds)
      .Remote(NewsFeedCreativeLoadTimeoutFeature);
  type.Field("NewsFeedStorageHandlerLimit", &Self::NewsFeedStorageHandlerLimit);
  type.Field("LevelsLink", &Self::LevelsLink).Remote(LevelsLinkFeature);
  type.Field("LevelsPackSize", &Self::LevelsPackSize);
  type.Field("LevelsLoadTimeout", &Self::LevelsLoadTimeout);
  type.Field("GoogleConsentTimeout", &Self::GoogleConsentTimeout)
      .Range(0, MostSettingSeconds)
      .Remote(GoogleConsentTimeoutFeature);
  // The upper limit is in megabytes: 1024 * 1024 = 1048576.
  type.Field("FreeMemoryAlertCount", &Self::FreeMemoryAlertCount)
      .Range(0, MostMegabytes)
      .Remote(FreeMemoryAlertCountFeature);
  type.Field("FreeMemoryAlertAlertDelayIOS", &Self::FreeMemoryAlertAlertDelayIOS);
  type.Field("RemoteCurrencyRatesUrl", &Self::RemoteCurrencyRatesUrl).Remote(RemoteCurrencyRatesUrlFeature);
  type.Field("RemoteCatalogs", &Self::RemoteCatalogs);
}

// The wallet's id is itself the name searched for, so an entry's Name in the config has to match
// it. The next two getters work the same way on their own lists.
const CurrencySettings* CommonConfig::GetCurrencySettings(const WalletId& currency) const {
  return FindByName(Currencies, currency);
}

const NonConsumablesSettings* CommonConfig::GetNonConsumableSettings(const WalletId& name) const {
  return FindByName(NonConsumables, name);
}

const CollectionsSettings* CommonConfig::GetCollectionSettings(const WalletId& collection) const {
  return FindByName(Collections, collection);
}

// Searches in two steps: first the collection, then the item among that collection's Items only,
// so an item listed under another collection isn't found. An unknown collection gives null before
// any item is looked at, and null alone doesn't tell which of the two was missing.
const CollectionItemSettings* CommonConfig::GetCollectionItemSettings(const WalletId& collection,
                                                                      const WalletId& item) const {
  const CollectionsSettings* settings = GetCollectionSettings(collection);
  return settings ? FindByName(settings->Items, item) : nullptr;
}

}  // namespace Kelvane::Core
