#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "sdk/model/campaigns.hpp"

namespace Kelvane::Core {

/// The keys that the wheel offer reads from its campaign's screen and the texts of its button.
namespace WheelOfferConstants {

inline constexpr const char* WheelSpinListKey = "wheel_spin_list";
inline constexpr const char* WheelDesignIdKey = "wheel_design_id";
inline constexpr const char* ProductIndexKey = "product_index";
inline constexpr const char* BonusRewardIndex = "bonus_reward_index";
inline constexpr const char* LuckySpinFreeKey = "lucky.spin.free";
inline constexpr const char* LuckySpinForMoneyKey = "lucky.spin.for.money";
/// Sectors beyond this many cannot be kept as taken.
inline constexpr int MaxSectors = 31;

}  // namespace WheelOfferConstants

/// The campaign's list of spins, every entry as written; none when the screen has no list under its key.
const nlohmann::ordered_json* WheelSpinList(const Tovrik::ICampaign& campaign);
/// The entries of the list that are objects, in order: the spins.
std::vector<nlohmann::ordered_json> WheelSpinEntries(const nlohmann::ordered_json& list);
/// A spin's index under `key`: a whole number, a decimal rounded half to even, or a numeric text; none otherwise or
/// beyond 32 bits.
std::optional<int> WheelIndexOf(const nlohmann::ordered_json& entry, const std::string& key);
/// The design a spin names, or none.
std::optional<std::string> WheelDesignOf(const nlohmann::ordered_json& entry);

}  // namespace Kelvane::Core
