/*
 * Builds campaign requests from two steps: look up a campaign for the spot, then run it, or
 * complete at once with None if there is none. NoCampaigns writes each lookup to the "spots"
 * journal and finds nothing.
 */
#include "core/campaigns/campaign_runner.hpp"

#include <nlohmann/json.hpp>

#include "engine/describe/value_type.hpp"
#include "engine/host/host.hpp"

namespace Kelvane::Core {

Task<CampaignResult> ICampaignRunner::RequestCampaign(const std::string& spot, const SpotParameters& parameters,
                                                      CancellationToken token) {
  const std::optional<CampaignHandle> handle = CampaignFor(spot, parameters, /*silent=*/false);
  return handle ? RunCampaign(*handle, std::move(token)) : FromResult(CampaignResult::None);
}

Task<CampaignResult> ICampaignRunner::RequestSessionStartCampaign() {
  // Set before the request, so it holds even when no campaign is found.
  _sessionStarted = true;
  return RequestCampaign("session_start");
}

std::optional<CampaignHandle> NoCampaigns::CampaignFor(const std::string& spot, const SpotParameters& parameters,
                                                       bool silent) {
  Json values = Json::object();
  // The visit unwraps each variant, so a value is journalled under its own JSON type.
  for (const auto& [key, value] : parameters) std::visit([&](const auto& typed) { values[key] = typed; }, value);
  Host::Current().JournalOf("spots").Write({{"spot", spot}, {"params", values}, {"silent", silent}});
  return std::nullopt;
}

}  // namespace Kelvane::Core
