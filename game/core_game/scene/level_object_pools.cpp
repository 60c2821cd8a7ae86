/*
 * Hands out node shells for level objects and takes them back, with one pool for each kind of
 * element, made at the first request for that kind.
 */
#include "game/core_game/scene/level_object_pools.hpp"

#include "game/core_game/scene/level_objects.hpp"
#include "game/data/levels/game_constants.hpp"

namespace Kelvane::Zovavod {

namespace {

std::string_view TemplateOf(PropType kind) {
  switch (kind) {
    case PropType::Barrier:
      return GameConstants::LevelPropTemplatePath;
    case PropType::Animal:
      return GameConstants::AnimalTemplatePath;
    case PropType::Cart:
      return GameConstants::CartTemplatePath;
    case PropType::AI:
      return GameConstants::FarmerTemplatePath;
    case PropType::Bloodsucker:
      return GameConstants::WolfTemplatePath;
    default:
      throw ArgumentError(fmt::format("An element of the kind {} has no scene object", NameOf(kind)));
  }
}

}  // namespace

LevelObject& LevelObjectPools::Get(PropType kind, Scope& owner) {
  // TemplateOf runs on each call and before the lookup, so a kind without a scene object throws
  // here and leaves no pool behind.
  NodePool& pool = _pools.try_emplace(kind, TemplateOf(kind), _container).first->second;
  return pool.Get<LevelObject>(&owner);
}

void LevelObjectPools::Release(PropType kind, LevelObject& object) {
  // Throws for a kind that Get has not served yet.
  _pools.at(kind).Release(object.GetNode(), [&object] { object.OnDespawned(); });
}

}  // namespace Kelvane::Zovavod
