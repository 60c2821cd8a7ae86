#pragma once

#include <compare>
#include <string_view>
#include <vector>

namespace Kelvane::Core {

/// Two to four numbers joined by dots. A missing one ranks below zero, so "4.2" is lower than "4.2.0".
struct VersionNumber {
  /// Throws for any other text.
  explicit VersionNumber(std::string_view text);
  friend auto operator<=>(const VersionNumber&, const VersionNumber&) = default;

  std::vector<int> Components;
};

}  // namespace Kelvane::Core
