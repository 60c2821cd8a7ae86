#pragma once

#include <string_view>

#include "engine/base/date_time.hpp"
#include "engine/host/tovrik_plugin/campaign_plan.hpp"
#include "engine/host/tovrik_plugin/plugin_state.hpp"

namespace Kelvane::TovrikPlugin {

/// Whether a campaign answers a spot asked with these parameters (a JSON object) now: its spot, its parameters, the
/// session, its minimum interval and its limits.
bool Targets(const PlanCampaign& campaign, std::string_view spot, const Json& params, const PluginState& state,
             DateTime now);

/// A spot parameter against a condition of the plan: equal, or a number inside a range.
bool Meets(const Json& value, const Json& condition);

}  // namespace Kelvane::TovrikPlugin
