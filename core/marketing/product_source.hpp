#pragma once

#include "engine/describe/type_fwd.hpp"

namespace Kelvane::Core {

/// How a product of a campaign is obtained.
enum class ProductSource {
  InApp,
  RewardedVideo,
  Subscription,
  Bonus,
  InternalLink,
  ExternalLink,
  InfoProduct,
  PromoProduct,
  Custom
};
void DescribeEnum(Enum<ProductSource>& values);

}  // namespace Kelvane::Core
