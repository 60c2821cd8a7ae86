/*
 * Describes the fields of the battle pass section and picks a header's asset by id, with the
 * default header as fallback.
 */
#include "core/battle_pass/battle_pass_config.hpp"

#include <algorithm>

#include "engine/base/errors.hpp"

namespace Kelvane::Core {

void BattlePassHeader::Describe(Type<BattlePassHeader>& type) {
  type.Field("Id", &BattlePassHeader::Id);
  type.Field("Reference", &BattlePassHeader::Reference);
}

void BattlePassConfig::Describe(Type<BattlePassConfig>& type) {
  using Self = BattlePassConfig;
  type.Bases<ConfigSection>();
  type.Field("BattlePassLtoTemplate", &Self::BattlePassLtoTemplate);
  type.Field("BattlePassValuesUpdateDelay", &Self::BattlePassValuesUpdateDelay).Range(0, 10);
  type.Field("BattlePassAllowMultiple", &Self::BattlePassAllowMultiple)
      .Remote(std::string(BattlePassAllowMultipleFeature), /*alwaysUpdate=*/true);
  type.Field("HeaderDefaultId", &Self::HeaderDefaultId);
  type.Field("Headers", &Self::Headers);
}

// The result refers into Headers, so it is valid only until that list changes. When several
// headers share an id, the first one is taken.
const Utilities::AssetReference& BattlePassConfig::GetHeaderById(const std::string& headerId) const {
  const auto byId = [this](const std::string& id) {
    return std::ranges::find_if(Headers, [&id](const BattlePassHeader& header) { return header.Id == id; });
  };
  if (const auto found = byId(headerId); found != Headers.end()) return found->Reference;
  // Reached by an id that matches no header; the call throws only if the default id matches none
  // either.
  if (const auto fallback = byId(HeaderDefaultId); fallback != Headers.end()) return fallback->Reference;
  throw Error("GetHeaderById shouldn't return null for " + headerId);
}

}  // namespace Kelvane::Core
