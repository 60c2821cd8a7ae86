/*
 * Passes each attribution result on to the marketing SDK as network, campaign and ad group,
 * through a subscription that lasts as long as the service's disposers. Without an attribution
 * vendor it does nothing.
 */
#include "core/attribution/media_source_updater.hpp"

#include "core/attribution/adjust_controller.hpp"
#include "core/campaigns/tovrik_initializer.hpp"
#include "core/marketing/tovrik_config.hpp"
#include "sdk/tovrik_manager.hpp"

namespace Kelvane::Core {

void MediaSourceUpdater::Describe(Type<MediaSourceUpdater>& type) {
  type.Bases<Service>();
  // A result that comes before the SDK is initialised is dropped and not kept for later, hence
  // this requirement.
  RequireService<TovrikInitializer>(type);
}

bool MediaSourceUpdater::EnableLogging() const { return _config.EnableServiceLogging; }

Task<> MediaSourceUpdater::InitializeAsync() {
  if (!_attribution) return {};
  AddDisposer(_attribution->Attribution().Subscribe([this](const std::optional<AttributionInfo>& info) {
    if (!info || !Tovrik::TovrikManager::Initialized()) return;
    if (_config.EnableServiceLogging) Log("Media source from network " + info->NetworkName);
    Tovrik::TovrikManager::SetMediaSource(info->NetworkName, info->CampaignName, info->AdGroup);
  }));
  return {};
}

}  // namespace Kelvane::Core
