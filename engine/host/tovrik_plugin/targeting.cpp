/*
 * Decides whether a campaign may answer a spot. Targets runs through its conditions from the spot
 * to the limits and stops at the first that fails, using Meets for the parameters; neither changes
 * the state.
 */
#include "engine/host/tovrik_plugin/targeting.hpp"

#include <algorithm>
#include <charconv>

namespace Kelvane::TovrikPlugin {
namespace {

/// A number, or a text that holds one: the game sends some numbers as texts.
std::optional<double> NumberOf(const Json& value) {
  if (value.is_number()) return value.get<double>();
  if (!value.is_string()) return std::nullopt;
  const auto& text = value.get_ref<const std::string&>();
  double number = 0;
  // The number must take up the whole text: "12" reads as 12, while "12px" and an empty text give
  // nothing.
  const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (failure != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return number;
}

}  // namespace

// An object is a range with optional ends, and just there does a text count as a number: "5" meets
// {"min": 3} but not the plain condition 5.
bool Meets(const Json& value, const Json& condition) {
  if (condition.is_object()) {
    const auto number = NumberOf(value);
    if (!number) return false;
    NumberRange range;
    if (condition.contains("min")) range.Min = condition["min"].get<double>();
    if (condition.contains("max")) range.Max = condition["max"].get<double>();
    return range.Holds(*number);
  }
  if (condition.is_number() && value.is_number()) return condition.get<double>() == value.get<double>();
  return value == condition;
}

bool Targets(const PlanCampaign& campaign, std::string_view spot, const Json& params, const PluginState& state,
             DateTime now) {
  if (std::ranges::find(campaign.Spots, spot) == campaign.Spots.end()) return false;
  if (!campaign.Sessions.Holds(state.Sessions)) return false;
  if (!campaign.SessionSeconds.Holds(TotalSeconds(now - state.SessionStart))) return false;
  for (const auto& [key, condition] : campaign.Params.items()) {
    const auto found = params.is_object() ? params.find(key) : params.end();
    if (!params.is_object() || found == params.end() || !Meets(*found, condition)) return false;
  }
  // Without a counter there is no impression for the interval or the limits to hold against.
  const auto shown = state.Impressions.find(campaign.Name);
  if (shown == state.Impressions.end()) return true;
  const Counter& impressions = shown->second;
  // With an interval of 60, a campaign shown 59 seconds ago is refused and one shown 60 seconds
  // ago passes.
  if (campaign.MinInterval > 0 && impressions.Total > 0 && now - impressions.Last < FromSeconds(campaign.MinInterval))
    return false;
  if (campaign.MaxPerSession > 0 && impressions.InSession(state.Sessions) >= campaign.MaxPerSession) return false;
  return campaign.MaxTotal <= 0 || impressions.Total < campaign.MaxTotal;
}

}  // namespace Kelvane::TovrikPlugin
