/*
 * Waits until the mediation library reports that it is initialized, then gives it the keywords
 * from the configuration.
 */
#include "game/starter/max_mediator_manager.hpp"

#include "core/ads/mediation_sdk.hpp"
#include "engine/async/waits.hpp"

namespace Kelvane::Zovavod {

void CustomMaxMediatorConfig::Describe(Type<CustomMaxMediatorConfig>& type) {
  type.Bases<ConfigSection>();
  type.Field("KeywordForExpensiveAd", &CustomMaxMediatorConfig::KeywordForExpensiveAd)
      .Remote("keyword_for_expensive_ad");
}

void MaxMediatorManager::Initialize() { WaitAndSetUp().Forget(); }

Task<> MaxMediatorManager::WaitAndSetUp() {
  co_await WaitUntil([this] { return _sdk.IsInitialized(); });
  SetupMaxMediatorKeywords();
}

void MaxMediatorManager::SetupMaxMediatorKeywords() {
  // The configuration arrives through `Construct`, apart from the constructor; while it is null,
  // the library gets `nullopt`, as with an unset field.
  _sdk.SetTargetingKeywords(_customMaxMediatorConfig ? _customMaxMediatorConfig->KeywordForExpensiveAd : std::nullopt);
}

}  // namespace Kelvane::Zovavod
