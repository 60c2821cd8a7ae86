/*
 * Finds the campaign that answers a spot and readies it for the runner. A lookup goes in a fixed
 * order: merge and convert the parameters, ask the SDK, wrap a promotion, let a deep link have its
 * say at a session start, then adjust the close button of whatever came out. The standing
 * parameters live in one map keyed by spot, which the setters and removers change and both the
 * lookup and the availability check read. The log functions are free so that the runner can write
 * lines of the same form.
 */
#include "core/campaigns/tovrik_campaigns.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "core/campaigns/tovrik_initializer.hpp"
#include "core/config/config_service.hpp"
#include "core/config/remote_config.hpp"
#include "core/deep_links/deep_link_campaigns_service.hpp"
#include "core/marketing/app_campaigns.hpp"
#include "core/marketing/tovrik_config.hpp"
#include "engine/async/frame_loop.hpp"
#include "engine/async/time.hpp"
#include "engine/base/log.hpp"
#include "engine/host/host.hpp"
#include "sdk/tovrik_manager.hpp"

namespace Kelvane::Core {

Tovrik::CustomParams ToCustomParams(const SpotParameters& parameters) {
  Tovrik::CustomParams custom;
  for (const auto& [key, value] : parameters) {
    // The lambda's stated return type lets both branches build the same variant. An `int` is
    // widened, so 5 goes out as a 64-bit 5, while the other alternatives keep their type.
    custom[key] = std::visit(
        [](const auto& typed) -> Tovrik::AttributeValue {
          using T = std::decay_t<decltype(typed)>;
          if constexpr (std::is_same_v<T, int>) {
            return int64_t(typed);
          } else {
            return typed;
          }
        },
        value);
  }
  return custom;
}

void LogRunnerLine(std::string_view message) {
  if (!Service::WritesInfoLines()) return;
  const std::string line = fmt::format("[TovrikService]: {}", message);
  // The frame counter is read on the main thread alone, so a line from another thread goes out
  // without the frame prefix.
  Log::Info(FrameLoop::IsMainThread() ? fmt::format("[{}]{}", Time::FrameCount(), line) : line);
}

std::string ListedParams(const SpotParameters& parameters) {
  if (parameters.empty()) return " Empty";
  std::string listed;
  // Each pair brings its own leading space, so callers put the result straight after a colon:
  // level 3 and stage 7 give " level = 3; stage = 7;".
  for (const auto& [key, value] : parameters)
    listed += std::visit([&](const auto& typed) { return fmt::format(" {} = {};", key, typed); }, value);
  return listed;
}

void TovrikCampaigns::Describe(Type<TovrikCampaigns>& type) {
  type.Bases<Service>();
  RequireService<TovrikInitializer, ConfigService>(type);
  RequireServiceIfBound<DeepLinkCampaignsService>(type);
}

void TovrikCampaigns::SetParam(const std::string& spot, const std::string& key, SpotValue value) {
  _globalParams[spot][key] = std::move(value);
}

void TovrikCampaigns::SetParams(const std::string& spot, const SpotParameters& parameters) {
  for (const auto& [key, value] : parameters) SetParam(spot, key, value);
}

void TovrikCampaigns::RemoveParam(const std::string& spot, const std::string& key) {
  const auto found = _globalParams.find(spot);
  // Indexing the map here would create an empty entry for a spot that holds nothing.
  if (found == _globalParams.end()) return;
  found->second.erase(key);
  if (found->second.empty()) _globalParams.erase(found);
}

void TovrikCampaigns::RemoveAllParams(const std::string& spot) { _globalParams.erase(spot); }

SpotParameters TovrikCampaigns::CombineParams(const std::string& spot, const SpotParameters& customParams) const {
  const auto found = _globalParams.find(spot);
  SpotParameters merged = found == _globalParams.end() ? SpotParameters() : found->second;
  // With a standing {a: 1, b: 2} and a custom {b: 5} the result is {a: 1, b: 5}. The merge works
  // on a copy, so the standing values stay as they were.
  for (const auto& [key, value] : customParams) merged[key] = value;
  if (WritesInfoLines()) LogRunnerLine(fmt::format("CombineParams for {}:{}", spot, ListedParams(merged)));
  return merged;
}

std::shared_ptr<Tovrik::ICampaign> TovrikCampaigns::CampaignFor(const std::string& spot,
                                                                const SpotParameters& customParams, bool silent) {
  std::shared_ptr<Tovrik::ICampaign> campaign;
  // An SDK that did not start has no campaigns, and the game plays on without them.
  if (Tovrik::TovrikManager::Initialized())
    campaign = Tovrik::TovrikManager::CampaignFor(spot, ToCustomParams(CombineParams(spot, customParams)), silent);
  // A null campaign fails this cast as well, so no separate check is needed.
  if (auto promo = std::dynamic_pointer_cast<Tovrik::PromoCampaign>(campaign))
    campaign = std::make_shared<PromotionCampaign>(std::move(promo));
  // This stands outside the check for a started SDK, so a null campaign is handed over too, and
  // the service's answer replaces it.
  if (_deepLinks && (spot == _config.SessionStartedEvent || spot == _config.HotSessionStartedEvent))
    campaign = _deepLinks->TryGetCampaign(std::move(campaign), spot);
  // Comes after both replacements, so that the options are set on the object the caller receives.
  if (auto* withScreen = dynamic_cast<Tovrik::ICampaignWithCreative*>(campaign.get()))
    AdaptCloseButtonOptions(spot, *withScreen);
  return campaign;
}

bool TovrikCampaigns::IsCampaignAvailable(const std::string& campaignName, const std::string& spot,
                                          const SpotParameters& customParams) const {
  if (WritesInfoLines())
    LogRunnerLine(fmt::format("IsCampaignAvailable {} at {}:{}", campaignName, spot, ListedParams(customParams)));
  // The editor has no plugin to ask, so a campaign that runs stays available to the end.
  if (Host::Current().Platform() == RuntimePlatform::Editor) return true;
  if (!Tovrik::TovrikManager::Initialized()) return false;
  return Tovrik::TovrikManager::IsCampaignAvailable(campaignName, spot,
                                                    ToCustomParams(CombineParams(spot, customParams)));
}

// Works in two lookups: the screen's attribute maps spots to feature keys, and the feature holds
// the seconds. With {"level_end": "close_delay"} and a remote close_delay of 2.5, the spot
// level_end gets a timeout of 2.5. A gap anywhere on the way leaves the timeout that the campaign
// came with.
void TovrikCampaigns::AdaptCloseButtonOptions(const std::string& spot, Tovrik::ICampaignWithCreative& campaign) const {
  if (!_remote || !campaign.Screen.Attributes) return;
  const auto overrides = campaign.Screen.Attributes->find(TovrikConfig::CloseButtonOverridesAttribute);
  if (overrides == campaign.Screen.Attributes->end()) return;
  const auto* document = std::get_if<std::shared_ptr<const Json>>(&overrides->second);
  // The attribute may hold another type, a null pointer or JSON that is no object, and `find` by
  // key needs an object.
  if (!document || !*document || !(*document)->is_object()) return;
  const auto feature = (*document)->find(spot);
  if (feature == (*document)->end() || !feature->is_string()) return;
  if (const std::optional<double> timeout = _remote->TryGetReal(feature->get<std::string>()))
    campaign.Screen.ButtonCloseTimeout = static_cast<float>(*timeout);
}

}  // namespace Kelvane::Core
