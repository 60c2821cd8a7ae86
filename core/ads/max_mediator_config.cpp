/*
 * Maps the ad settings to the names they are known by outside the code. Describe pairs a string
 * with a member pointer for the logging switch, the library key, the ad units, the two banner
 * colours and the pre-bid ids.
 */
#include "core/ads/max_mediator_config.hpp"

namespace Kelvane::Core {

void MaxMediatorConfig::Describe(Type<MaxMediatorConfig>& type) {
  using Self = MaxMediatorConfig;
  type.Bases<ConfigSection>();
  // The string is the setting's name and stands apart from the C++ member, so renaming a member
  // does not rename the setting. A field without a line here is not described.
  type.Field("EnableLogging", &Self::EnableLogging);
  type.Field("SdkKey", &Self::SdkKey);
  type.Field("BannerAdUnitIdGPS", &Self::BannerAdUnitIdGPS);
  type.Field("InterAdUnitIdGPS", &Self::InterAdUnitIdGPS);
  type.Field("RewardAdUnitIdGPS", &Self::RewardAdUnitIdGPS);
  type.Field("BannerAdUnitIdIOS", &Self::BannerAdUnitIdIOS);
  type.Field("InterAdUnitIdIOS", &Self::InterAdUnitIdIOS);
  type.Field("RewardAdUnitIdIOS", &Self::RewardAdUnitIdIOS);
  type.Field("BannerBackgroundColor", &Self::BannerBackgroundColor);
  type.Field("BannerCloseColor", &Self::BannerCloseColor);
  type.Field("PrebidAppIdAndroid", &Self::PrebidAppIdAndroid);
  type.Field("PrebidAppIdIOS", &Self::PrebidAppIdIOS);
  type.Field("PrebidBannerPhoneAndroid", &Self::PrebidBannerPhoneAndroid);
  type.Field("PrebidBannerTabAndroid", &Self::PrebidBannerTabAndroid);
  type.Field("PrebidBannerPhoneIOS", &Self::PrebidBannerPhoneIOS);
  type.Field("PrebidBannerTabIOS", &Self::PrebidBannerTabIOS);
  type.Field("PrebidInterAndroid", &Self::PrebidInterAndroid);
  type.Field("PrebidInterIOS", &Self::PrebidInterIOS);
  type.Field("PrebidRewAndroid", &Self::PrebidRewAndroid);
  type.Field("PrebidRewIOS", &Self::PrebidRewIOS);
}

}  // namespace Kelvane::Core
