/*
 * Turns price text into a whole count of minor units and back, with the currency's decimals
 * setting the scale both ways: "2.99" in EUR is 299 in between. Parsing and printing stay in
 * integers, and only Value goes through floating point.
 */
#include "engine/host/store_prices.hpp"

#include <array>
#include <cmath>

#include <fmt/format.h>

#include "engine/base/errors.hpp"

namespace Kelvane {
namespace {

constexpr std::array Currencies{StoreCurrency{"EUR", 2}, StoreCurrency{"USD", 2}, StoreCurrency{"GBP", 2},
                                StoreCurrency{"CHF", 2}, StoreCurrency{"JPY", 0}};
/// Far below what 64 bits hold, and far above any price.
constexpr int64_t MostMinor = 100'000'000'000;

}  // namespace

std::optional<StoreCurrency> FindStoreCurrency(std::string_view code) {
  for (const StoreCurrency& currency : Currencies)
    if (currency.Code == code) return currency;
  return std::nullopt;
}

double StorePrice::Value() const { return static_cast<double>(Minor) / std::pow(10.0, Currency.Decimals); }

std::string StorePrice::ToString() const {
  if (Currency.Decimals == 0) return std::to_string(Minor);
  // The remainder is padded with zeros to the currency's decimals: 205 at scale 100 gives 2 and 5,
  // written "2.05".
  const int64_t scale = static_cast<int64_t>(std::pow(10, Currency.Decimals));
  return fmt::format("{}.{:0{}}", Minor / scale, Minor % scale, Currency.Decimals);
}

StorePrice ParseStorePrice(std::string_view text, const StoreCurrency& currency) {
  const auto refuse = [&] {
    return ArgumentError(fmt::format("\"{}\" is no price in {}: digits, and at most {} after a point", text,
                                     currency.Code, currency.Decimals));
  };
  const size_t point = text.find('.');
  const std::string_view whole = text.substr(0, point);
  const std::string_view fraction = point == std::string_view::npos ? "" : text.substr(point + 1);
  // A point needs digits on both sides, so ".5" and "5." are refused, and so is "5.0" in JPY.
  if (whole.empty() || (point != std::string_view::npos && fraction.empty()) ||
      static_cast<int>(fraction.size()) > currency.Decimals)
    throw refuse();
  int64_t minor = 0;
  for (const char digit : whole) {
    if (digit < '0' || digit > '9') throw refuse();
    minor = minor * 10 + (digit - '0');
    // Checked after each digit, so the next multiplication by ten cannot overflow, however long
    // the text.
    if (minor > MostMinor) throw refuse();
  }
  // Missing decimals count as zeros: "2.5" in EUR goes 2, 25, 250.
  for (int index = 0; index < currency.Decimals; ++index) {
    const char digit = index < static_cast<int>(fraction.size()) ? fraction[index] : '0';
    if (digit < '0' || digit > '9') throw refuse();
    minor = minor * 10 + (digit - '0');
    if (minor > MostMinor) throw refuse();
  }
  return {minor, currency};
}

}  // namespace Kelvane
