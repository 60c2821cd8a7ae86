/*
 * Gives each ProductSource value its text name for the engine's enum description; RewardedVideo
 * also passes a second string, "Ad". A new enumerator needs its own line here, since nothing
 * derives names from the enum.
 */
#include "core/marketing/product_source.hpp"

#include "engine/describe/enum_info.hpp"

namespace Kelvane::Core {

void DescribeEnum(Enum<ProductSource>& values) {
  values.Add(ProductSource::InApp, "InApp");
  values.Add(ProductSource::RewardedVideo, "RewardedVideo", "Ad");
  values.Add(ProductSource::Subscription, "Subscription");
  values.Add(ProductSource::Bonus, "Bonus");
  values.Add(ProductSource::InternalLink, "InternalLink");
  values.Add(ProductSource::ExternalLink, "ExternalLink");
  values.Add(ProductSource::InfoProduct, "InfoProduct");
  values.Add(ProductSource::PromoProduct, "PromoProduct");
  values.Add(ProductSource::Custom, "Custom");
}

}  // namespace Kelvane::Core
