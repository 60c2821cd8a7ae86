#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/math.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/layers.hpp"

namespace Kelvane {

class Container;
class Scene;

/// A place in a scene's tree: a transform, children and components. Its parent owns it.
class Node final : public SceneObject {
 public:
  /// Use `CreateChild` or `Instantiate`.
  Node(std::string name, Scene& scene);
  ~Node() override;

  /// The nodes in memory, destroyed ones that a coroutine still holds included.
  static int Count();

  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  /// The names from the scene's root down, joined by "/".
  std::string Path() const;
  Layer GetLayer() const { return _layer; }
  void SetLayer(Layer layer) { _layer = layer; }
  void SetLayerOfTree(Layer layer);

  // The tree

  /// Only for a node that is alive.
  Scene& GetScene() const { return *_scene; }
  /// Null for a scene's root.
  Node* Parent() const { return _parent; }
  /// In sibling order. Destroyed children stay in it, inactive, until the end of the frame.
  const std::vector<std::shared_ptr<Node>>& Children() const { return _children; }
  Node& CreateChild(std::string name, bool active = true);
  /// Makes it the last child of `parent`.
  void SetParent(Node& parent, bool keepWorldPosition = false);
  int SiblingIndex() const;
  /// An index past the end means last.
  void SetSiblingIndex(int index);
  bool IsUnder(const Node& ancestor) const;
  /// The nearest descendant of that name; "A/B" is a B anywhere under an A. Null when there is none.
  Node* Find(std::string_view path) const;
  /// This node and its descendants, parents first. A living node passes over the destroyed ones.
  void ForEach(FunctionRef<void(Node&)> visit);

  // Life

  bool IsActiveSelf() const { return _activeSelf; }
  /// It and all its ancestors are active.
  bool IsActive() const { return _active; }
  void SetActive(bool active);

  /// Marks the tree dead and inactive at once. `OnDestroy` and the unlinking come at the end of the frame.
  void Destroy();
  /// Injects every component of the tree, inactive ones included; when the container starts, if it has not yet.
  void Inject(Container& container);

  /// The scope of the nearest node, from this one up, that has been given one.
  Scope& GetScope() const override;
  /// Gives the tree a scope other than its parent's; null takes it away again.
  void SetScope(std::shared_ptr<Scope> scope) { _ownScope = std::move(scope); }

  // Transform

  Vec3 LocalPosition() const { return _position; }
  Quat LocalRotation() const { return _rotation; }
  Vec3 LocalScale() const { return _scale; }
  void SetLocalPosition(Vec3 position);
  void SetLocalRotation(Quat rotation);
  void SetLocalScale(Vec3 scale);

  Vec3 Position() const { return WorldMatrix()[3]; }
  Quat Rotation() const { return _parent ? _parent->Rotation() * _rotation : _rotation; }
  /// Exact only when no rotated node hangs under an unevenly scaled one.
  Vec3 WorldScale() const { return _parent ? _parent->WorldScale() * _scale : _scale; }
  Vec3 Forward() const { return Rotation() * Axis::Forward; }
  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);

  const Mat4& WorldMatrix() const;
  Vec3 TransformPoint(Vec3 local) const { return WorldMatrix() * Vec4(local, 1); }
  Vec3 InverseTransformPoint(Vec3 world) const;

  // Components. The queries take a class or an interface, and include inactive nodes.

  template <class T>
  T& AddComponent() {
    return static_cast<T&>(AddComponent(ComponentClass::Of<T>()));
  }
  Component& AddComponent(const ComponentClass& componentClass);
  const std::vector<std::shared_ptr<Component>>& Components() const { return _components; }

  template <class T>
  T* GetComponent() const {
    for (const auto& component : _components) {
      if (T* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }

  /// Throws when there is none.
  template <class T>
  T& RequireComponent() const {
    T* component = GetComponent<T>();
    if (!component) FailMissing(TypeIdOf<T>());
    return *component;
  }

  template <class T>
  T& GetOrAddComponent() {
    T* component = GetComponent<T>();
    return component ? *component : AddComponent<T>();
  }

  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> found;
    Collect(found);
    return found;
  }

  /// This node's own first, then its descendants'.
  template <class T>
  std::vector<T*> GetComponentsInChildren() {
    std::vector<T*> found;
    ForEach([&found](Node& node) { node.Collect(found); });
    return found;
  }

  template <class T>
  T* GetComponentInChildren() {
    T* found = nullptr;
    ForEach([&found](Node& node) { found = found ? found : node.GetComponent<T>(); });
    return found;
  }

  /// This node's own, or its nearest ancestor's.
  template <class T>
  T* GetComponentInParent() const {
    T* own = GetComponent<T>();
    return own || !_parent ? own : _parent->GetComponentInParent<T>();
  }

 private:
  friend class Scene;
  friend class World;

  template <class T>
  void Collect(std::vector<T*>& found) const {
    for (const auto& component : _components) {
      if (T* match = dynamic_cast<T*>(component.get())) found.push_back(match);
    }
  }

  [[noreturn]] void FailMissing(TypeId component) const;
  void RefreshActivity();
  void MarkActivity(std::vector<Component*>& affected);
  void MarkDead();
  void InvalidateTransform();
  std::shared_ptr<Node> Unlink();
  /// Runs `OnDestroy` through the tree.
  void Finalize();
  /// True while a coroutine holds a node or a component of the tree.
  bool IsHeld() const;

  std::string _name;
  Scene* _scene;
  Node* _parent = nullptr;
  std::vector<std::shared_ptr<Node>> _children;
  std::vector<std::shared_ptr<Component>> _components;
  std::shared_ptr<Scope> _ownScope;
  Layer _layer = Layer::Default;
  bool _activeSelf = false;
  bool _active = false;

  Vec3 _position{0};
  Quat _rotation = NoRotation;
  Vec3 _scale{1};
  mutable Mat4 _world{1};
  mutable bool _worldIsStale = true;
};

}  // namespace Kelvane
