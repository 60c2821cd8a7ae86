#pragma once

#include <memory>

#include "core/campaigns/offers/limited_time_offers_container.hpp"

namespace Kelvane {
class Template;
}

namespace Kelvane::Core {

class AssetLoadService;
class BattlePassConfig;

/// The season pass's widget for the offers whose badge asks for it, from the template that the pass's configuration
/// names. The template stays loaded for the whole run; its prototype lives with the screen that asked for it.
class BattlePassLtoTemplateProvider final : public ILtoTemplateProvider {
 public:
  BattlePassLtoTemplateProvider(BattlePassConfig& config, AssetLoadService& assetLoader)
      : _config(config), _assetLoader(assetLoader) {}

  bool IsSupported(const Tovrik::LtoInfo* offer) const override;
  Task<Ref<LimitedTimeOfferDynamic>> GetLtoTemplate() override;

 private:
  BattlePassConfig& _config;
  AssetLoadService& _assetLoader;
  Ref<LimitedTimeOfferDynamic> _prototype;
};

}  // namespace Kelvane::Core
