#pragma once

#include <memory>
#include <string>

#include "engine/scene/node.hpp"

namespace Kelvane {

/// A tree of nodes with the scope they belong to and, once its context has run, their container.
class Scene {
 public:
  explicit Scene(std::string name);
  ~Scene();

  const std::string& Name() const { return _root->Name(); }
  Node& Root() const { return *_root; }
  Scope& GetScope() const { return *_scope; }

  /// Null until `CreateContainer`.
  Container* GetContainer() const { return _container.get(); }
  Container& CreateContainer(Container* parent);

 private:
  friend class World;

  std::shared_ptr<Scope> _scope;
  std::shared_ptr<Node> _root;
  std::unique_ptr<Container> _container;
};

}  // namespace Kelvane
