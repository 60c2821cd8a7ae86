/*
 * Finds a culture by its currency code in a fixed table, returning a copy of the row or nothing.
 */
#include "libs/utilities/culture_info.hpp"

#include <algorithm>

namespace Kelvane::Utilities {
namespace {

// Symbols repeat, as "$" does for USD and CAD, but each currency code appears once, so "EUR" can
// only give de-DE.
constexpr CultureInfo Cultures[]{
    {"en-US", "USD", "$"},  {"de-DE", "EUR", "€"},  {"en-GB", "GBP", "£"},  {"de-CH", "CHF", "CHF"},
    {"en-CA", "CAD", "$"},  {"en-AU", "AUD", "$"},  {"ja-JP", "JPY", "¥"},  {"zh-CN", "CNY", "¥"},
    {"ko-KR", "KRW", "₩"},  {"hi-IN", "INR", "₹"},  {"pt-BR", "BRL", "R$"}, {"es-MX", "MXN", "$"},
    {"pl-PL", "PLN", "zł"}, {"sv-SE", "SEK", "kr"}, {"tr-TR", "TRY", "₺"},  {"ru-RU", "RUB", "₽"}};

}  // namespace

std::optional<CultureInfo> GetCultureInfoByIsoCode(std::string_view code) {
  // The match is exact, so "usd" finds nothing.
  const auto found = std::ranges::find(Cultures, code, &CultureInfo::CurrencyCode);
  return found == std::end(Cultures) ? std::nullopt : std::optional(*found);
}

}  // namespace Kelvane::Utilities
