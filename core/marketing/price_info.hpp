#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/disposable.hpp"
#include "engine/reactive/reactive_property.hpp"

namespace Kelvane {
class Font;
}  // namespace Kelvane

namespace Kelvane::Core {

class ILocalizer;

/// A store price as the panels show it.
struct PriceInfo {
  friend bool operator==(const PriceInfo&, const PriceInfo&) = default;

  /// The amount as the player's language writes money, with the currency's sign, when the currency is known and the
  /// font can draw it: "€0.99" in English, "0,99 €" in German. Else "4.99 USD", else the default label. Without a
  /// font every character counts as drawable.
  std::string GetPriceString(const Font* font) const;
  /// The amount as records and journals keep it, whatever the language: "2.99", "120" in yen.
  std::string GetAmountString() const;
  /// The digits that its currency writes after the point: 2, none for yen.
  int Decimals() const;

  /// A price as a price list writes it, "2.99" in a currency known by its ISO code: digits, and at most the
  /// currency's decimals after a point, so that no amount is rounded. None for another text or an unknown currency.
  static std::optional<PriceInfo> Read(std::string_view text, const std::string& isoCurrencyCode);

  double Price = 0;
  /// ISO 4217; may be empty.
  std::string IsoCurrencyCode;
  /// Shown while no currency is known.
  std::string DefaultLabel;
  /// The player's language ("en", "de"), which the price list keeps up to date; English when empty.
  std::string Language;
};

/// The price of a product multiplied, to show an old price crossed out beside the real one.
namespace PriceExtensions {
std::string ModifyPrice(const PriceInfo& priceInfo, const Font* font, double multiplier);
/// False when the multiplied price reads the same as the given one.
bool TryModifyPrice(const PriceInfo& priceInfo, const Font* font, double multiplier, std::string& modifiedPriceString);
}  // namespace PriceExtensions

/// The store's prices by product id. A product that the store has not priced yet shows a placeholder with the
/// translation of "button.buy", which changes when the price is reported. Every price follows the player's language.
class PriceList {
 public:
  explicit PriceList(ILocalizer& localizer);

  ReadOnlyReactiveProperty<PriceInfo> PriceOf(const std::string& productId);
  void ReportPrice(const std::string& productId, PriceInfo price);

 private:
  ReactiveProperty<PriceInfo>& Entry(const std::string& productId);

  void FollowLanguage(PriceInfo& price) const;

  ILocalizer& _localizer;
  std::map<std::string, ReactiveProperty<PriceInfo>> _prices;
  Disposable _localeChanges;
};

}  // namespace Kelvane::Core
