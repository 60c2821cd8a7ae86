#pragma once

#include <string>

#include "core/ads/banner_filter.hpp"
#include "core/services/service.hpp"

namespace Kelvane::Core {

class TovrikCampaigns;
class TovrikConfig;

/// Lets the banner show only while the marketing SDK answers the banner's spot with a campaign, so that the
/// marketing side decides for each player and moment.
class BannerFilterBasedOnTovrik final : public Service, public IBannerAdFilter {
 public:
  BannerFilterBasedOnTovrik(TovrikConfig& config, TovrikCampaigns& tovrikCampaigns)
      : _config(config), _tovrikCampaigns(tovrikCampaigns) {}
  static void Describe(Type<BannerFilterBasedOnTovrik>& type);
  std::string LogTag() const override { return "Tovrik"; }

  std::string FilterName() const override { return LogTag(); }
  /// Never before the SDK has started.
  bool IsBannerAllowed() override;

 private:
  TovrikConfig& _config;
  TovrikCampaigns& _tovrikCampaigns;
};

}  // namespace Kelvane::Core
