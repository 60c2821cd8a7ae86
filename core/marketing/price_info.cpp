/*
 * Turns store prices into text and back, and keeps them by product id. PriceList stamps each price
 * with the player's language when it is created, reported or the locale changes, and
 * GetPriceString later formats by that stamp. Read goes the other way and takes only text that
 * needs no rounding.
 */
#include "core/marketing/price_info.hpp"

#include <cctype>
#include <cmath>
#include <cstdint>

#include <fmt/format.h>

#include "core/localization/localizer.hpp"
#include "engine/base/log.hpp"
#include "engine/ui/text/font.hpp"
#include "libs/utilities/culture_info.hpp"

namespace Kelvane::Core {
namespace {

/// How a language writes an amount of money.
struct MoneyFormat {
  // These defaults are the form for every language that FormatOf does not name.
  bool SymbolFirst = true;
  bool Spaced = false;
  char DecimalSeparator = '.';
  char GroupSeparator = ',';
};

// Matches the bare code exactly. For 1234.5 euros "de" gives "1.234,50 €", "pt" gives "€
// 1.234,50", "tr" gives "€1.234,50", and an empty language gives "€1,234.50".
MoneyFormat FormatOf(std::string_view language) {
  if (language == "de") return {.SymbolFirst = false, .Spaced = true, .DecimalSeparator = ',', .GroupSeparator = '.'};
  if (language == "pt") return {.Spaced = true, .DecimalSeparator = ',', .GroupSeparator = '.'};
  if (language == "tr") return {.DecimalSeparator = ',', .GroupSeparator = '.'};
  if (language == "pl" || language == "sv" || language == "ru")
    return {.SymbolFirst = false, .Spaced = true, .DecimalSeparator = ',', .GroupSeparator = ' '};
  return {};
}

/// The currencies that have no minor unit.
int DecimalsOf(std::string_view currencyCode) { return currencyCode == "JPY" || currencyCode == "KRW" ? 0 : 2; }

/// Far below what 64 bits hold, and far above any price, in a currency's smallest unit.
constexpr int64_t MostMinor = 100'000'000'000;

std::string FormatCurrency(double price, const Utilities::CultureInfo& culture, std::string_view language) {
  MoneyFormat format = FormatOf(language);
  const std::string symbol(culture.CurrencySymbol);
  // A sign of letters, "CHF", stands apart from the figures in any language.
  if (!symbol.empty() && std::isalpha(static_cast<unsigned char>(symbol.back()))) format.Spaced = true;
  // The absolute value keeps the minus out of the digits, which would upset the grouping below.
  // The sign is put back at the very front, before a leading symbol.
  const std::string fixed = fmt::format("{:.{}f}", std::abs(price), DecimalsOf(culture.CurrencyCode));
  const size_t point = fixed.find('.');
  const std::string whole = fixed.substr(0, point);
  std::string number;
  for (size_t index = 0; index < whole.size(); ++index) {
    // A separator goes where a multiple of three digits remains. "1234567" has seven, so it falls
    // before index 1 and index 4: "1,234,567". The check on index keeps "123" from starting with
    // one.
    if (index > 0 && (whole.size() - index) % 3 == 0) number += format.GroupSeparator;
    number += whole[index];
  }
  if (point != std::string::npos) number += format.DecimalSeparator + fixed.substr(point + 1);
  const std::string gap = format.Spaced ? " " : "";
  const std::string sign = price < 0 ? "-" : "";
  return format.SymbolFirst ? sign + symbol + gap + number : sign + number + gap + symbol;
}

// Shapes the whole text, separators and spaces included. Glyph index 0 is the font's mark for a
// missing character, so one such glyph rejects the text.
bool CanDraw(const Font* font, std::string_view text) {
  if (!font) return true;
  for (const ShapedGlyph& glyph : font->Shape(text))
    if (glyph.Index == 0) return false;
  return true;
}

}  // namespace

std::string PriceInfo::GetPriceString(const Font* font) const {
  // Without a currency the amount is not shown at all, only the label.
  if (IsoCurrencyCode.empty()) return DefaultLabel;
  const std::optional<Utilities::CultureInfo> culture = Utilities::GetCultureInfoByIsoCode(IsoCurrencyCode);
  if (!culture) return DefaultLabel;
  const std::string text = FormatCurrency(Price, *culture, Language);
  if (CanDraw(font, text)) return text;
  return fmt::format("{:.2f} {}", Price, IsoCurrencyCode);
}

std::string PriceInfo::GetAmountString() const { return fmt::format("{:.{}f}", Price, Decimals()); }

int PriceInfo::Decimals() const { return DecimalsOf(IsoCurrencyCode); }

std::optional<PriceInfo> PriceInfo::Read(std::string_view text, const std::string& isoCurrencyCode) {
  if (!Utilities::GetCultureInfoByIsoCode(isoCurrencyCode)) return std::nullopt;
  const int decimals = DecimalsOf(isoCurrencyCode);
  const size_t point = text.find('.');
  const std::string_view whole = text.substr(0, point);
  // Without a point the fraction is empty and allowed. The check below refuses ".99", "2." and, in
  // yen, "120.5".
  const std::string_view fraction = point == std::string_view::npos ? "" : text.substr(point + 1);
  if (whole.empty() || (point != std::string_view::npos && fraction.empty()) ||
      static_cast<int>(fraction.size()) > decimals)
    return std::nullopt;
  // Counted in the smallest unit, then divided once, as the amount reads.
  int64_t minor = 0;
  // Refuses signs, spaces and a second point, since only digits pass. The limit is tested after
  // each digit, so the value multiplied by ten is never above MostMinor and cannot overflow,
  // however long the text is.
  const auto add = [&minor](char digit) {
    if (digit < '0' || digit > '9') return false;
    minor = minor * 10 + (digit - '0');
    return minor <= MostMinor;
  };
  for (const char digit : whole)
    if (!add(digit)) return std::nullopt;
  // Missing decimals are filled with zeros to reach the smallest unit: "2.9" in dollars counts 2,
  // 29, 290 and is then divided by 100.
  for (int index = 0; index < decimals; ++index)
    if (!add(index < static_cast<int>(fraction.size()) ? fraction[index] : '0')) return std::nullopt;
  return PriceInfo{.Price = static_cast<double>(minor) / std::pow(10.0, decimals), .IsoCurrencyCode = isoCurrencyCode};
}

std::string PriceExtensions::ModifyPrice(const PriceInfo& priceInfo, const Font* font, double multiplier) {
  PriceInfo multiplied = priceInfo;
  multiplied.Price *= multiplier;
  const std::string text = multiplied.GetPriceString(font);
  const std::string given = priceInfo.GetPriceString(font);
  // Compares the texts, not the amounts: a change too small for the shown decimals, or a price
  // that shows only its label, ends here too.
  if (text == given)
    Log::Warning(fmt::format("[PriceExtensions][ModifyPrice] Could not convert {} to Price with multiplier {}", given,
                             multiplier));
  return text;
}

bool PriceExtensions::TryModifyPrice(const PriceInfo& priceInfo, const Font* font, double multiplier,
                                     std::string& modifiedPriceString) {
  // The output is written even when the answer is false.
  modifiedPriceString = ModifyPrice(priceInfo, font, multiplier);
  return modifiedPriceString != priceInfo.GetPriceString(font);
}

PriceList::PriceList(ILocalizer& localizer) : _localizer(localizer) {
  // The callback holds this object's address. The subscription is the last member, so it is
  // destroyed first, before the prices that the callback walks through.
  _localeChanges = _localizer.OnLocaleChanged().Subscribe([this] {
    for (auto& [id, entry] : _prices) {
      // Works on a copy and hands it back through Set, so the change goes through the property.
      PriceInfo price = entry.Value();
      FollowLanguage(price);
      entry.Set(std::move(price));
    }
  });
}

// Asking creates the entry, so a panel may ask before the store has reported the price.
ReadOnlyReactiveProperty<PriceInfo> PriceList::PriceOf(const std::string& productId) { return Entry(productId); }

void PriceList::ReportPrice(const std::string& productId, PriceInfo price) {
  FollowLanguage(price);
  Entry(productId).Set(std::move(price));
}

void PriceList::FollowLanguage(PriceInfo& price) const {
  price.Language = _localizer.LanguageCode();
  // Only a price without a currency has its label replaced, even one given by the caller.
  if (price.IsoCurrencyCode.empty()) price.DefaultLabel = _localizer.Translate("button.buy");
}

// Entries are never removed, and a map's nodes stay in place as it grows, so the reference stays
// valid for the list's lifetime.
ReactiveProperty<PriceInfo>& PriceList::Entry(const std::string& productId) {
  auto found = _prices.find(productId);
  if (found == _prices.end()) {
    PriceInfo placeholder;
    FollowLanguage(placeholder);
    found = _prices.emplace(productId, std::move(placeholder)).first;
  }
  return found->second;
}

}  // namespace Kelvane::Core
