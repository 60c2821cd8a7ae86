/*
 * Pairs each element with a pooled shell and keeps the pairs in _spawned. A spawn puts the visual
 * under the shell's node, injects the node and initializes the shell; a despawn drops the pair and
 * gives the shell back to its pool.
 */
#include "game/core_game/scene/spawner.hpp"

#include "engine/di/container.hpp"
#include "game/core_game/looks/props_source_setup.hpp"
#include "game/core_game/scene/level_object_pools.hpp"
#include "game/core_game/view/view_data.hpp"

namespace Kelvane::Zovavod {

Spawner::Spawner(Container& container, LevelObjectPools& pools, PropsSetupProvider& propsSetup)
    : _container(container), _pools(pools), _propsSetup(propsSetup) {}

LevelObject& Spawner::SpawnLevelObject(const std::shared_ptr<Prop>& element) {
  if (Find(*element) != _spawned.end()) throw ArgumentError("The element has been spawned already");
  const Template& visual = _propsSetup.Setup->GetPropViewTemplate(*element);
  LevelObject& object = _pools.Get(element->PropType, _container.GetScope());
  auto& viewData = Instantiate(visual, object.GetNode()).RequireComponent<PropViewData>();
  // Must come before Initialize, which uses the injected services.
  object.GetNode().Inject(_container);

  const Scope::Entry spawn(object.GetScope());
  element->IsActive = true;
  object.Initialize(element, viewData);
  _spawned.push_back({element, object});
  return object;
}

void Spawner::DespawnLevelObject(const Prop& element) {
  const auto found = Find(element);
  if (found == _spawned.end()) return;
  // The copy keeps the element alive past the erase, as the list may hold its last owner and the
  // parameter may refer to it.
  const Spawned spawned = *found;
  _spawned.erase(found);
  spawned.Element->IsActive = false;
  if (spawned.Object) _pools.Release(spawned.Element->PropType, *spawned.Object);
}

void Spawner::DespawnMovables() {
  // Runs over a copy, because each despawn erases from _spawned.
  for (const Spawned& spawned : std::vector(_spawned)) {
    if (IsMovable(spawned.Element->PropType)) DespawnLevelObject(*spawned.Element);
  }
}

void Spawner::DespawnAll() {
  while (!_spawned.empty()) DespawnLevelObject(*_spawned.back().Element);
}

std::vector<Spawner::Spawned>::const_iterator Spawner::Find(const Prop& element) const {
  // Compares addresses, so an equal copy of an element is not found.
  return std::ranges::find(_spawned, &element, [](const Spawned& spawned) { return spawned.Element.get(); });
}

}  // namespace Kelvane::Zovavod
