#include "core/marketing/price_info.hpp"

#include <cmath>

#include <fmt/format.h>

#include "core/localization/localizer.hpp"
#include "engine/base/log.hpp"
#include "engine/ui/text/font.hpp"
#include "libs/utilities/culture_info.hpp"

namespace Kelvane::Core {
namespace {

/// How a culture writes an amount of money.
struct MoneyFormat {
  bool SymbolFirst = true;
  bool Spaced = false;
  char DecimalSeparator = '.';
  char GroupSeparator = ',';
  int Decimals = 2;
};

MoneyFormat FormatOf(std::string_view culture) {
  if (culture == "ja-JP" || culture == "ko-KR") return {.Decimals = 0};
  if (culture == "de-CH") return {.Spaced = true, .GroupSeparator = '\''};
  if (culture == "pt-BR") return {.Spaced = true, .DecimalSeparator = ',', .GroupSeparator = '.'};
  if (culture == "tr-TR") return {.DecimalSeparator = ',', .GroupSeparator = '.'};
  if (culture == "de-DE") return {.SymbolFirst = false, .Spaced = true, .DecimalSeparator = ',', .GroupSeparator = '.'};
  if (culture == "pl-PL" || culture == "sv-SE" || culture == "ru-RU")
    return {.SymbolFirst = false, .Spaced = true, .DecimalSeparator = ',', .GroupSeparator = ' '};
  return {};
}

std::string FormatCurrency(double price, const Utilities::CultureInfo& culture) {
  const MoneyFormat format = FormatOf(culture.Name);
  const std::string fixed = fmt::format("{:.{}f}", std::abs(price), format.Decimals);
  const size_t point = fixed.find('.');
  const std::string whole = fixed.substr(0, point);
  std::string number;
  for (size_t index = 0; index < whole.size(); ++index) {
    if (index > 0 && (whole.size() - index) % 3 == 0) number += format.GroupSeparator;
    number += whole[index];
  }
  if (point != std::string::npos) number += format.DecimalSeparator + fixed.substr(point + 1);
  const std::string gap = format.Spaced ? " " : "";
  const std::string sign = price < 0 ? "-" : "";
  const std::string symbol(culture.CurrencySymbol);
  return format.SymbolFirst ? sign + symbol + gap + number : sign + number + gap + symbol;
}

bool CanDraw(const Font* font, std::string_view text) {
  if (!font) return true;
  for (const ShapedGlyph& glyph : font->Shape(text))
    if (glyph.Index == 0) return false;
  return true;
}

}  // namespace

std::string PriceInfo::GetPriceString(const Font* font) const {
  if (IsoCurrencyCode.empty()) return DefaultLabel;
  const std::optional<Utilities::CultureInfo> culture = Utilities::GetCultureInfoByIsoCode(IsoCurrencyCode);
  if (!culture) return DefaultLabel;
  const std::string text = FormatCurrency(Price, *culture);
  if (CanDraw(font, text)) return text;
  return fmt::format("{:.2f} {}", Price, IsoCurrencyCode);
}

std::string PriceExtensions::ModifyPrice(const PriceInfo& priceInfo, const Font* font, double multiplier) {
  const PriceInfo multiplied{priceInfo.Price * multiplier, priceInfo.IsoCurrencyCode, priceInfo.DefaultLabel};
  const std::string text = multiplied.GetPriceString(font);
  const std::string given = priceInfo.GetPriceString(font);
  if (text == given)
    Log::Warning(fmt::format("[PriceExtensions][ModifyPrice] Could not convert {} to Price with multiplier {}", given,
                             multiplier));
  return text;
}

bool PriceExtensions::TryModifyPrice(const PriceInfo& priceInfo, const Font* font, double multiplier,
                                     std::string& modifiedPriceString) {
  modifiedPriceString = ModifyPrice(priceInfo, font, multiplier);
  return modifiedPriceString != priceInfo.GetPriceString(font);
}

ReadOnlyReactiveProperty<PriceInfo> PriceList::PriceOf(const std::string& productId) { return Entry(productId); }

void PriceList::ReportPrice(const std::string& productId, PriceInfo price) { Entry(productId).Set(std::move(price)); }

ReactiveProperty<PriceInfo>& PriceList::Entry(const std::string& productId) {
  auto found = _prices.find(productId);
  if (found == _prices.end())
    found = _prices.emplace(productId, PriceInfo{.DefaultLabel = _localizer.Translate("button.buy")}).first;
  return found->second;
}

}  // namespace Kelvane::Core
