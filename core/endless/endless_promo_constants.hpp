#pragma once

#include <optional>
#include <string>

#include "sdk/model/attributes.hpp"

namespace Kelvane::Core {

/// The keys that endless offer chains read from their campaigns, products and creatives.
namespace EndlessPromoConstants {

inline constexpr const char* AvailableToGetTextComponent = "available_to_get_text";
inline constexpr const char* AvailableToGetPanelComponent = "available_to_get_panel";
inline constexpr const char* AvailableToGetAttribute = "available_for_getting";
inline constexpr const char* ItemsKey = "items";
inline constexpr const char* ItemBonusKey = "bonus";
inline constexpr const char* ItemQuantityKey = "count";
inline constexpr const char* StagesKey = "stages";
inline constexpr const char* StageIndexKey = "stage_";
inline constexpr const char* PayoutStageKey = "stage";
inline constexpr const char* ProgressBarCurrency = "progress_bar_currency";
inline constexpr const char* ProgressBarPoints = "progress_bar_points";
inline constexpr const char* CurrencyTooltip = "currency_tooltip";
inline constexpr const char* ProgressBarComponent = "progress_bar_component";
inline constexpr const char* FreeKey = "free";
inline constexpr const char* TransactionSource = "EndlessPromoProgressBar";

}  // namespace EndlessPromoConstants

/// A whole number under `key`, from an integer, a whole decimal or a numeric text; nothing otherwise.
std::optional<int> IntAttribute(const std::optional<Tovrik::AttributeMap>& attributes, const std::string& key);
std::optional<int> IntAttribute(const Tovrik::AttributeValue& value);

}  // namespace Kelvane::Core
