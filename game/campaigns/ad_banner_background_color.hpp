#pragma once

#include <string_view>

#include "engine/base/math.hpp"

namespace Kelvane::Zovavod {

/// The colour behind the ad banner, from its remote description.
struct AdBannerBackgroundColor {
  static constexpr std::string_view Transparent = "transparent";
  static constexpr std::string_view White = "white";

  /// Clear for exactly "transparent", white for anything else.
  static Color GetColorByDescription(std::string_view description) {
    return description == Transparent ? Color{0, 0, 0, 0} : Color{1, 1, 1, 1};
  }
};

}  // namespace Kelvane::Zovavod
