#pragma once

#include <limits>
#include <memory>
#include <vector>

#include "engine/base/function_ref.hpp"
#include "engine/scene/template.hpp"

namespace Kelvane {

/// Reuses instances of one template. Each spawn has a scope of its own, which ends when the instance is released, so
/// nothing that one spawn started reaches the next.
class NodePool {
 public:
  /// Instances rest under `parent`. With a container each is injected once, when it is made.
  NodePool(std::shared_ptr<const Template> source, Node& parent, Container* container = nullptr);
  NodePool(std::string_view address, Node& parent, Container* container = nullptr);

  /// Makes instances until `count` are resting.
  void Prewarm(int count);

  /// An active instance whose spawn also ends with `owner`; by default that is the scope of the pool's parent.
  Node& Get(Scope* owner = nullptr);
  template <class T>
  T& Get(Scope* owner = nullptr) {
    return Get(owner).RequireComponent<T>();
  }

  /// Deactivates the instance and ends its spawn; destroys it instead when the pool already keeps as many resting as it
  /// may. It may be called from the spawn's own code. An instance that is not one of its spawns is refused before
  /// `despawn`, which runs first, is called.
  void Release(Node& instance, FunctionRef<void()> despawn = [] {});
  /// At most this many rest in the pool; none are destroyed when it is set.
  void KeepAtMost(int count) { _mostResting = count; }

  int RestingCount() const { return static_cast<int>(_resting.size()); }

 private:
  std::shared_ptr<const Template> _source;
  Ref<Node> _parent;
  Container* _container;
  std::vector<Ref<Node>> _resting;
  std::vector<Ref<Node>> _spawned;
  int _mostResting = std::numeric_limits<int>::max();
};

}  // namespace Kelvane
