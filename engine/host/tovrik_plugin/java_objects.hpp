#pragma once

#include <string>
#include <vector>

#include "engine/host/java_bridge.hpp"
#include "engine/host/tovrik_plugin/campaign_plan.hpp"
#include "engine/host/tovrik_plugin/plugin_state.hpp"

namespace Kelvane::TovrikPlugin {

// The Java objects and JSON texts in which the plugin answers.

/// What "provideCampaignFor" gives: the campaign's type and name.
JavaObject ProvidedCampaign(const PlanCampaign& campaign);
/// The current campaign of its kind, with every getter that a kind of campaign has.
JavaObject CampaignObject(const PlanCampaign& campaign);
JavaObject LimitsObject(const PlanLimits& limits);
JavaObject ImpressionObject(const PlanCampaign& campaign, const PluginState& state, const std::string& spot);
JavaObject SyncTimeObject(int64_t unixMillis);
/// An object whose "toString" gives the text, as a Java enumeration constant.
JavaObject EnumConstant(std::string className, std::string text);

std::string ProductsJson(const std::vector<PlanProduct>& products);
Json OfferJson(const PlanOffer& offer);
std::string OffersJson(const std::vector<const PlanOffer*>& offers);

}  // namespace Kelvane::TovrikPlugin
