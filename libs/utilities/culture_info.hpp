#pragma once

#include <optional>
#include <string_view>

namespace Kelvane::Utilities {

/// How a region writes its money.
struct CultureInfo {
  std::string_view Name;
  /// ISO 4217.
  std::string_view CurrencyCode;
  std::string_view CurrencySymbol;
};

/// A culture that pays in that currency. Only the larger markets are known, and the code's case matters.
std::optional<CultureInfo> GetCultureInfoByIsoCode(std::string_view code);

}  // namespace Kelvane::Utilities
