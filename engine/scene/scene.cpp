/*
 * Gives a scene a child of the root scope, a root node that carries it, and at most one container,
 * which CreateContainer makes on request.
 */
#include "engine/scene/scene.hpp"

#include "engine/di/container.hpp"

namespace Kelvane {

Scene::Scene(std::string name)
    : _scope(Scope::Root().CreateChild()), _root(std::make_shared<Node>(std::move(name), *this)) {
  _root->SetScope(_scope);
}

Scene::~Scene() = default;

Container& Scene::CreateContainer(Container* parent) {
  if (_container) throw Error(fmt::format("Scene {} already has a container", Name()));
  _container = std::make_unique<Container>(parent, *_scope);
  return *_container;
}

}  // namespace Kelvane
