/*
 * Reads the wheel offer's spins out of campaign JSON without trusting its shape. WheelSpinList
 * finds the array, WheelSpinEntries copies its objects, and the two remaining readers take an
 * index or a design id from one entry. Data of the wrong kind gives an empty result instead of an
 * exception.
 */
#include "core/wheel/wheel_offer_constants.hpp"

#include <charconv>
#include <cmath>
#include <limits>

#include "core/marketing/campaign_extensions.hpp"

namespace Kelvane::Core {

using namespace WheelOfferConstants;

const nlohmann::ordered_json* WheelSpinList(const Tovrik::ICampaign& campaign) {
  const Tovrik::AttributeValue* attribute = CampaignExtensions::TryGetAttribute(campaign, WheelSpinListKey);
  const auto* json = attribute ? std::get_if<std::shared_ptr<const nlohmann::ordered_json>>(attribute) : nullptr;
  // Null covers a missing attribute, one of another type, an empty pointer and JSON that is no
  // array. The pointer returned is owned by the campaign's attribute.
  return json && *json && (*json)->is_array() ? json->get() : nullptr;
}

std::vector<nlohmann::ordered_json> WheelSpinEntries(const nlohmann::ordered_json& list) {
  std::vector<nlohmann::ordered_json> entries;
  if (!list.is_array()) return entries;
  for (const auto& entry : list)
    if (entry.is_object()) entries.push_back(entry);
  return entries;
}

std::optional<int> WheelIndexOf(const nlohmann::ordered_json& entry, const std::string& key) {
  if (!entry.is_object()) return std::nullopt;
  const auto found = entry.find(key);
  if (found == entry.end()) return std::nullopt;
  const auto fits = [](double number) -> std::optional<int> {
    // Checked before the cast, because converting a double outside the range of int is undefined.
    if (!std::isfinite(number) || number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
      return std::nullopt;
    return static_cast<int>(number);
  };
  if (found->is_number_integer()) {
    // Unsigned values are read as such, since one above the int64_t range would turn negative if
    // read as signed.
    if (found->is_number_unsigned()) {
      const auto value = found->get<uint64_t>();
      return value > static_cast<uint64_t>(std::numeric_limits<int>::max()) ? std::nullopt : std::optional<int>(value);
    }
    const auto value = found->get<int64_t>();
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(value);
  }
  // The default rounding mode rounds halves to even.
  if (found->is_number_float()) return fits(std::nearbyint(found->get<double>()));
  if (found->is_string()) {
    const auto& text = found->get_ref<const std::string&>();
    int parsed = 0;
    const char* end = text.data() + text.size();
    const auto [last, error] = std::from_chars(text.data(), end, parsed);
    // The whole text must be the number: "12" gives 12, while "12a", " 12" and "+12" give none.
    if (!text.empty() && error == std::errc() && last == end) return parsed;
  }
  return std::nullopt;
}

std::optional<std::string> WheelDesignOf(const nlohmann::ordered_json& entry) {
  if (!entry.is_object()) return std::nullopt;
  const auto found = entry.find(WheelDesignIdKey);
  if (found == entry.end() || !found->is_string()) return std::nullopt;
  return found->get<std::string>();
}

}  // namespace Kelvane::Core
