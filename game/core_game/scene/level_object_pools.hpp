#pragma once

#include <map>

#include "engine/scene/node_pool.hpp"
#include "game/data/levels/element_types.hpp"

namespace Kelvane::Zovavod {

class LevelObject;

inline constexpr FixedText PropContainerId = "PropContainer";

/// The shells of level objects, kept by the app from one level to the next.
class LevelObjectPools {
 public:
  explicit LevelObjectPools(Named<Node, PropContainerId> container) : _container(container) {}

  /// An active shell for a kind of element. Its spawn ends with `owner` at the latest.
  LevelObject& Get(PropType kind, Scope& owner);
  void Release(PropType kind, LevelObject& object);

 private:
  Node& _container;
  std::map<PropType, NodePool> _pools;
};

}  // namespace Kelvane::Zovavod
