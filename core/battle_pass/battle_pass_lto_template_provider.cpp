/*
 * Answers whether an offer's badge asks for the pass widget and, on demand, loads the configured
 * template and keeps one inactive instance of it to hand out again.
 */
#include "core/battle_pass/battle_pass_lto_template_provider.hpp"

#include "core/assets/asset_load_service.hpp"
#include "core/battle_pass/battle_pass_config.hpp"
#include "core/campaigns/offers/limited_time_offer.hpp"
#include "core/common/binding_ids.hpp"
#include "core/marketing/tovrik_config.hpp"
#include "engine/scene/node.hpp"
#include "engine/scene/template.hpp"
#include "engine/scene/world.hpp"

namespace Kelvane::Core {

bool BattlePassLtoTemplateProvider::IsSupported(const Tovrik::LtoInfo* offer) const {
  // Without a template in the configuration no offer is supported, whatever its badge asks for.
  if (!offer || _config.BattlePassLtoTemplate.IsEmpty() || !offer->BadgeCreative.Attributes) return false;
  const auto& attributes = *offer->BadgeCreative.Attributes;
  const auto found = attributes.find(TovrikConfig::LimitedTimeOfferCustomTemplateAttribute);
  if (found == attributes.end()) return false;
  // An attribute can hold other types than text; get_if gives null for those, and the offer is not
  // supported.
  const auto* name = std::get_if<std::string>(&found->second);
  return name && *name == std::string_view(Ids::BattlePassLtoTemplateId);
}

Task<Ref<LimitedTimeOfferDynamic>> BattlePassLtoTemplateProvider::GetLtoTemplate() {
  if (_prototype) co_return _prototype;
  const std::shared_ptr<const Template> loaded =
      co_await _assetLoader.LoadAsync<Template>(_config.BattlePassLtoTemplate, HandleBehavior::ClearOnQuit);
  // A failed load gives an empty reference and leaves _prototype unset, so the next call tries the
  // load again.
  if (!loaded) co_return Ref<LimitedTimeOfferDynamic>();
  // The container copies the prototype into its groups; it rests, inactive, with the screen that asked.
  Node& prototype = Instantiate(*loaded, World::Current().ActiveScene().Root(), {.Inactive = true});
  _prototype = prototype.GetComponent<LimitedTimeOfferDynamic>();
  co_return _prototype;
}

}  // namespace Kelvane::Core
