/*
 * Hands out instances of a template and takes them back, moving each between a resting and a
 * spawned list. Get gives a spawn a fresh child scope and Release ends it, so the two calls must
 * be paired.
 */
#include "engine/scene/node_pool.hpp"

namespace Kelvane {

NodePool::NodePool(std::shared_ptr<const Template> source, Node& parent, Container* container)
    : _source(std::move(source)), _parent(parent), _container(container) {}

NodePool::NodePool(std::string_view address, Node& parent, Container* container)
    : NodePool(Assets::Current().Load<Template>(address), parent, container) {}

void NodePool::Prewarm(int count) {
  while (RestingCount() < count) {
    _resting.emplace_back(Instantiate(*_source, *_parent, {.InjectFrom = _container, .Inactive = true}));
  }
}

Node& NodePool::Get(Scope* owner) {
  std::erase_if(_resting, [](const Ref<Node>& node) { return !node; });
  std::erase_if(_spawned, [](const Ref<Node>& node) { return !node; });
  // Makes an instance only when none rest, so there is one for back() below.
  Prewarm(1);
  Node& instance = *_resting.back();
  _resting.pop_back();
  _spawned.emplace_back(instance);
  instance.SetScope((owner ? *owner : _parent->GetScope()).CreateChild());
  instance.SetActive(true);
  return instance;
}

void NodePool::Release(Node& instance, FunctionRef<void()> despawn) {
  // Refs compare by target address, so an instance destroyed while spawned is still found here and
  // passes.
  if (std::erase(_spawned, Ref<Node>(instance)) == 0 && instance.IsAlive()) {
    throw ArgumentError(fmt::format("{} was released twice, or to the wrong pool", instance.Path()));
  }
  despawn();
  instance.SetActive(false);
  instance.GetScope().End();
  // The despawn callback or the ending scope may have destroyed the instance or the pool's parent.
  if (!instance.IsAlive() || !_parent) return;
  std::erase_if(_resting, [](const Ref<Node>& node) { return !node; });
  if (RestingCount() >= _mostResting) return instance.Destroy();
  if (instance.Parent() != _parent.Get()) instance.SetParent(*_parent);
  _resting.emplace_back(instance);
}

}  // namespace Kelvane
