#pragma once

#include <memory>
#include <string>

#include "engine/host/java_bridge.hpp"
#include "sdk/model/campaigns.hpp"

namespace Kelvane::Tovrik {

// Reading the plugin's Java campaign objects into the SDK's records. Values that make no sense (an unknown kind, a
// negative time) cost the campaign or fall back to their default; they never reach the game as they came.

/// The campaign that "provideCampaignFor" gave, or null when there is none or its type is -1.
std::shared_ptr<ICampaign> ReadProvidedCampaign(IJavaObject& plugin, const JavaObject& provided);
/// The plugin's current campaign of a kind, or null.
std::shared_ptr<ICampaign> GetCampaign(IJavaObject& plugin, int campaignType, const std::string& campaignName);
CampaignScreen GetCampaignScreen(IJavaObject& screen);

}  // namespace Kelvane::Tovrik
