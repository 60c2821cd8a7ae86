#pragma once

#include <memory>
#include <vector>

#include "engine/base/errors.hpp"
#include "game/core_game/scene/level_objects.hpp"

namespace Kelvane {
class Container;
}  // namespace Kelvane

namespace Kelvane::Zovavod {

class LevelObjectPools;
class PropsSetupProvider;

/// Gives elements their scene objects, and knows which belongs to which.
class Spawner {
 public:
  Spawner(Container& container, LevelObjectPools& pools, PropsSetupProvider& propsSetup);

  LevelObject& SpawnLevelObject(const std::shared_ptr<Prop>& element);
  void DespawnLevelObject(const Prop& element);
  void DespawnMovables();
  void DespawnAll();

  /// Null for an element that has none, or one of another class.
  template <class T = LevelObject>
  T* FindLevelObject(const Prop& element) const {
    const auto spawned = Find(element);
    return spawned == _spawned.end() ? nullptr : dynamic_cast<T*>(spawned->Object.Get());
  }

  template <class T = LevelObject>
  T& GetLevelObject(const Prop& element) const {
    if (T* object = FindLevelObject<T>(element)) return *object;
    throw NullReferenceError("The element has no such scene object");
  }

 private:
  struct Spawned {
    std::shared_ptr<Prop> Element;
    Ref<LevelObject> Object;
  };

  std::vector<Spawned>::const_iterator Find(const Prop& element) const;

  Container& _container;
  LevelObjectPools& _pools;
  PropsSetupProvider& _propsSetup;
  std::vector<Spawned> _spawned;
};

}  // namespace Kelvane::Zovavod
