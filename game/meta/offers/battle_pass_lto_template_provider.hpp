#pragma once

#include <memory>

#include "core/campaigns/offers/limited_time_offers_container.hpp"

namespace Kelvane {
class Template;
}

namespace Kelvane::Core {
class AssetLoadService;
class BattlePassConfig;
}  // namespace Kelvane::Core

namespace Kelvane::Zovavod {

/// The season pass's widget for the offers whose badge asks for it, from the template that the pass's configuration
/// names. The template stays loaded for the whole run; its prototype lives with the screen that asked for it.
class BattlePassLtoTemplateProvider final : public Core::ILtoTemplateProvider {
 public:
  static constexpr std::string_view PassBadge = "default_battle_pass_lto";

  BattlePassLtoTemplateProvider(Core::BattlePassConfig& config, Core::AssetLoadService& assetLoader)
      : _config(config), _assetLoader(assetLoader) {}

  bool IsSupported(const Tovrik::LtoInfo* offer) const override;
  Task<Ref<Core::LimitedTimeOfferDynamic>> GetLtoTemplate() override;

 private:
  Core::BattlePassConfig& _config;
  Core::AssetLoadService& _assetLoader;
  Ref<Core::LimitedTimeOfferDynamic> _prototype;
};

}  // namespace Kelvane::Zovavod
