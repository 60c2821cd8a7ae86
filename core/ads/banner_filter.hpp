#pragma once

#include <string>

namespace Kelvane::Core {

/// A say over whether the ad banner may show now. The mediator asks it whenever it looks at the banner again.
class IBannerAdFilter {
 public:
  virtual ~IBannerAdFilter() = default;
  /// For logs.
  virtual std::string FilterName() const = 0;
  virtual bool IsBannerAllowed() = 0;
};

}  // namespace Kelvane::Core
