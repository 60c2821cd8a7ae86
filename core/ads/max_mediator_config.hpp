#pragma once

#include <string>

#include "core/config/config_section.hpp"
#include "engine/base/math.hpp"

namespace Kelvane::Core {

/// The ad-mediation library's key, ad units, banner colours and pre-bid ids. Read only, but for the two colours.
class MaxMediatorConfig final : public ConfigSection {
 public:
  static void Describe(Type<MaxMediatorConfig>& type);
  std::string Name() const override { return "Mediation"; }

  bool EnableLogging = false;
  std::string SdkKey;
  std::string BannerAdUnitIdGPS;
  std::string InterAdUnitIdGPS;
  std::string RewardAdUnitIdGPS;
  std::string BannerAdUnitIdIOS;
  std::string InterAdUnitIdIOS;
  std::string RewardAdUnitIdIOS;
  Color BannerBackgroundColor{1, 1, 1, 1};
  Color BannerCloseColor{0, 0, 0, 1};
  std::string PrebidAppIdAndroid;
  std::string PrebidAppIdIOS;
  std::string PrebidBannerPhoneAndroid;
  std::string PrebidBannerTabAndroid;
  std::string PrebidBannerPhoneIOS;
  std::string PrebidBannerTabIOS;
  std::string PrebidInterAndroid;
  std::string PrebidInterIOS;
  std::string PrebidRewAndroid;
  std::string PrebidRewIOS;
};

}  // namespace Kelvane::Core
