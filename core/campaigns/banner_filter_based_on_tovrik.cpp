/*
 * Decides whether a banner may show by asking for a campaign at the configured banner event, with
 * the initializer declared as a required service and readiness checked before the lookup.
 */
#include "core/campaigns/banner_filter_based_on_tovrik.hpp"

#include "core/campaigns/tovrik_campaigns.hpp"
#include "core/campaigns/tovrik_initializer.hpp"
#include "core/marketing/tovrik_config.hpp"

namespace Kelvane::Core {

void BannerFilterBasedOnTovrik::Describe(Type<BannerFilterBasedOnTovrik>& type) {
  type.Bases<Service, IBannerAdFilter>();
  RequireService<TovrikInitializer>(type);
}

bool BannerFilterBasedOnTovrik::IsBannerAllowed() {
  if (State() != ServiceState::Ready) return false;
  return _tovrikCampaigns.CampaignFor(_config.BannerDefaultEvent, {}, false) != nullptr;
}

}  // namespace Kelvane::Core
