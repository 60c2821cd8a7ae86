/*
 * Keeps a scene's tree consistent while nodes are made, moved, switched and destroyed. Changes of
 * activity go through RefreshActivity, which first marks the subtree and then lets the affected
 * components react. World matrices are only marked stale on a change and rebuilt when next read.
 * Destroy marks the tree dead and hands it to the World, while the node stays in its parent's list
 * until it is unlinked.
 */
#include "engine/scene/node.hpp"

#include <deque>

#include "engine/di/container.hpp"
#include "engine/scene/world.hpp"

namespace Kelvane {
namespace {

int nodeCount = 0;

}  // namespace

Node::Node(std::string name, Scene& scene) : _name(std::move(name)), _scene(&scene) { ++nodeCount; }

Node::~Node() { --nodeCount; }

int Node::Count() { return nodeCount; }

std::string Node::Path() const { return _parent ? _parent->Path() + "/" + _name : _name; }

void Node::SetLayerOfTree(Layer layer) {
  ForEach([layer](Node& node) { node._layer = layer; });
}

Node& Node::CreateChild(std::string name, bool active) {
  Node& child = *_children.emplace_back(std::make_shared<Node>(std::move(name), *_scene));
  child._parent = this;
  child._layer = _layer;
  // A child made under a destroyed node is dead from the start, so it can't become active.
  child._alive = _alive;
  child.SetActive(active);
  return child;
}

void Node::SetParent(Node& parent, bool keepWorldPosition) {
  if (!_alive) return;
  if (!_parent || &parent == this || parent.IsUnder(*this)) {
    throw ArgumentError(fmt::format("Can't move {} under {}", Path(), parent.Path()));
  }
  if (!parent._alive) return Destroy();
  // Read before unlinking, since all three depend on the old parent.
  const Vec3 position = Position();
  const Quat rotation = Rotation();
  const Vec3 scale = WorldScale();

  auto self = Unlink();
  parent._children.push_back(std::move(self));
  _parent = &parent;
  if (_scene != parent._scene) ForEach([&parent](Node& node) { node._scene = parent._scene; });
  if (keepWorldPosition) {
    SetPosition(position);
    SetRotation(rotation);
    const Vec3 parentScale = parent.WorldScale();
    // A parent scaled to zero on some axis can't be divided by, so the local scale then stays as
    // it was. Otherwise a world scale of 2 under a parent of 4 becomes 0.5.
    if (parentScale.x * parentScale.y * parentScale.z != 0) SetLocalScale(scale / parentScale);
  }
  for (Component* component : GetComponents<Component>()) component->OnParentChanged(keepWorldPosition);
  RefreshActivity();
}

int Node::SiblingIndex() const {
  if (!_parent) return 0;
  const auto& siblings = _parent->_children;
  const auto place = std::ranges::find(siblings, this, [](const auto& node) -> const Node* { return node.get(); });
  return static_cast<int>(place - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
  if (!_parent) return;
  auto& siblings = _parent->_children;
  const auto from = siblings.begin() + SiblingIndex();
  const auto to = siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
  // With children A, B, C, D, moving A to 2 gives B, C, A, D, and moving D to 1 gives A, D, B, C.
  if (from < to) {
    std::rotate(from, from + 1, to + 1);
  } else {
    std::rotate(to, from, from + 1);
  }
}

bool Node::IsUnder(const Node& ancestor) const {
  return _parent && (_parent == &ancestor || _parent->IsUnder(ancestor));
}

Node* Node::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  const std::string_view first = path.substr(0, slash);
  for (std::deque<const Node*> open{this}; !open.empty(); open.pop_front()) {
    for (const auto& child : open.front()->_children) {
      if (child->_alive != _alive) continue;
      open.push_back(child.get());
      if (child->_name != first) continue;
      if (Node* found = slash == std::string_view::npos ? child.get() : child->Find(path.substr(slash + 1)))
        return found;
    }
  }
  return nullptr;
}

void Node::ForEach(FunctionRef<void(Node&)> visit) {
  visit(*this);
  // Counts by index because the visitor may add children, which could invalidate an iterator.
  for (size_t index = 0; index < _children.size(); ++index) {
    if (_children[index]->_alive == _alive) _children[index]->ForEach(visit);
  }
}

void Node::SetActive(bool active) {
  _activeSelf = active;
  RefreshActivity();
}

void Node::Destroy() {
  if (!_alive) return;
  // Dead first, so that RefreshActivity finds the tree inactive and its running components get
  // OnDisable at once.
  MarkDead();
  World::Current().Condemn(*this);
  RefreshActivity();
}

void Node::Inject(Container& container) {
  for (Component* component : GetComponentsInChildren<Component>()) {
    container.QueueForInject(component->Self());
    component->_injected = true;
  }
}

Scope& Node::GetScope() const {
  if (_ownScope) return *_ownScope;
  return _parent ? _parent->GetScope() : SceneObject::GetScope();
}

void Node::SetLocalPosition(Vec3 position) {
  if (std::exchange(_position, position) != position) InvalidateTransform();
}

void Node::SetLocalRotation(Quat rotation) {
  if (std::exchange(_rotation, rotation) != rotation) InvalidateTransform();
}

void Node::SetLocalScale(Vec3 scale) {
  if (std::exchange(_scale, scale) != scale) InvalidateTransform();
}

void Node::SetPosition(Vec3 position) {
  SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

void Node::SetRotation(Quat rotation) {
  SetLocalRotation(_parent ? glm::conjugate(_parent->Rotation()) * rotation : rotation);
}

const Mat4& Node::WorldMatrix() const {
  if (_worldIsStale) {
    const glm::mat3 axes = glm::mat3_cast(_rotation);
    // The columns are the scaled axes and the position: with scale 2 at x = 3 and no rotation,
    // local x = 1 lands at 5.
    const Mat4 local(Vec4(axes[0] * _scale.x, 0), Vec4(axes[1] * _scale.y, 0), Vec4(axes[2] * _scale.z, 0),
                     Vec4(_position, 1));
    // Going through the parent refreshes every ancestor first, so a fresh node never sits under a
    // stale one. InvalidateTransform counts on that when it stops early.
    _world = _parent ? _parent->WorldMatrix() * local : local;
    _worldIsStale = false;
  }
  return _world;
}

Vec3 Node::InverseTransformPoint(Vec3 world) const {
  const glm::mat3 axes(WorldMatrix());
  // Under a node scaled to nothing every point is its origin.
  return glm::determinant(axes) == 0 ? Vec3(0) : glm::inverse(axes) * (world - Position());
}

Component& Node::AddComponent(const ComponentClass& componentClass) {
  const Scope::Entry entry(GetScope());
  Component& component = *_components.emplace_back(componentClass.Create());
  // Node, class and life are set before Refresh, which may call Awake at once.
  component._node = this;
  component._class = &componentClass;
  component._alive = _alive;
  component.Refresh();
  return component;
}

void Node::FailMissing(TypeId component) const {
  throw NullReferenceError(fmt::format("{} has no {}", Path(), component->Name()));
}

void Node::RefreshActivity() {
  // The whole tree changes state before any callback looks at it.
  std::vector<Component*> affected;
  MarkActivity(affected);
  // Refresh reads the activity again, so a callback that switches a node midway doesn't leave
  // later components with an old state.
  for (Component* component : affected) component->Refresh();
}

void Node::MarkActivity(std::vector<Component*>& affected) {
  const bool active = _alive && _activeSelf && (!_parent || _parent->_active);
  // Children depend only on their own flags and on this node's activity, so no change here means
  // none below.
  if (std::exchange(_active, active) == active) return;
  for (const auto& component : _components) affected.push_back(component.get());
  for (const auto& child : _children) child->MarkActivity(affected);
}

void Node::MarkDead() {
  _alive = false;
  for (const auto& component : _components) component->_alive = false;
  for (const auto& child : _children) child->MarkDead();
}

void Node::InvalidateTransform() {
  // A stale node's descendants are stale already.
  if (std::exchange(_worldIsStale, true)) return;
  for (const auto& child : _children) child->InvalidateTransform();
}

// Needs a parent. The returned pointer takes over the list's hold on the node, so dropping it may
// free the node.
std::shared_ptr<Node> Node::Unlink() {
  auto& siblings = _parent->_children;
  const auto place = siblings.begin() + SiblingIndex();
  std::shared_ptr<Node> self = std::move(*place);
  siblings.erase(place);
  _parent = nullptr;
  InvalidateTransform();
  return self;
}

void Node::Finalize() {
  // MarkDead has marked the whole tree of a destroyed node, so ForEach reaches every descendant
  // from it.
  for (Component* component : GetComponentsInChildren<Component>()) component->Finalize();
}

bool Node::IsHeld() const {
  // The owning vector has one reference itself, so a count of 2 or more means that something else
  // holds the object. This node's own count is not looked at.
  return std::ranges::any_of(_components, [](const auto& component) { return component.use_count() > 1; }) ||
         std::ranges::any_of(_children, [](const auto& child) { return child.use_count() > 1 || child->IsHeld(); });
}

}  // namespace Kelvane
