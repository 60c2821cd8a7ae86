#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Kelvane {

/// A currency of the stand-in store: its ISO 4217 code and the digits after its point.
struct StoreCurrency {
  std::string_view Code;
  int Decimals;
};

/// The currencies that the stand-in store prices in; none for another code.
std::optional<StoreCurrency> FindStoreCurrency(std::string_view code);

/// A price in a currency's smallest unit, so that no amount is ever rounded.
struct StorePrice {
  int64_t Minor = 0;
  StoreCurrency Currency{"EUR", 2};

  double Value() const;
  /// "2.99"
  std::string ToString() const;
};

/// Reads "2.99" in that currency: digits, and at most its decimals after a point. Throws `ArgumentError` naming the
/// text otherwise.
StorePrice ParseStorePrice(std::string_view text, const StoreCurrency& currency);

}  // namespace Kelvane
