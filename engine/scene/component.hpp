#pragma once

#include "engine/describe/type.hpp"
#include "engine/scene/ref.hpp"

namespace Kelvane {

class Node;
struct ComponentClass;

/// A behaviour of a node, made by `Node::AddComponent` or by a template. Its coroutines belong to its node's scope.
///
/// It wakes when its node first becomes active, with its fields and references already read. It starts in its first
/// active frame, but a component with a `Construct` not before it has been injected. What a callback throws is logged.
class Component : public SceneObject {
 public:
  static void Describe(Type<Component>& type);

  /// Not yet available in the constructor.
  Node& GetNode() const { return *_node; }
  Scope& GetScope() const override;
  /// This component as its own class.
  ObjectRef Self() const;
  const ComponentClass& Class() const { return *_class; }

  bool IsEnabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  /// Between `OnEnable` and `OnDisable`.
  bool IsActiveAndEnabled() const { return _running; }

  /// Keeps a subscription until the component is destroyed. For one spawn only, use `GetScope().Own`.
  void Own(Disposable disposable) { _owned.Add(std::move(disposable)); }

  // Only the ones that a class overrides are ever called.
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void OnDisable() {}
  /// At the end of the frame in which the node was destroyed, if the component ever woke.
  virtual void OnDestroy() {}
  virtual void OnParentChanged(bool /*keptWorldPosition*/) {}

 private:
  friend class Node;
  friend class World;

  void Call(void (Component::*callback)());
  /// Wakes, enables or disables it to match its node.
  void Refresh();
  void Finalize();
  bool CanStart() const;

  Node* _node = nullptr;
  const ComponentClass* _class = nullptr;
  DisposableSet _owned;
  bool _enabled = true;
  bool _awake = false;
  bool _running = false;
  bool _injected = false;
  bool _scheduled = false;
  bool _started = false;
};

namespace Detail {
using ComponentCallback = void (Component::*)();
template <class T>
concept KeepsFixedUpdate = std::same_as<decltype(&T::FixedUpdate), ComponentCallback>;
template <class T>
concept KeepsUpdate = std::same_as<decltype(&T::Update), ComponentCallback>;
template <class T>
concept KeepsLateUpdate = std::same_as<decltype(&T::LateUpdate), ComponentCallback>;
template <class T>
concept DeclaresCanvasElement = requires { requires T::IsCanvasElement; };
template <class T>
concept DeclaresMeshModifier = requires { requires T::IsMeshModifier; };
}  // namespace Detail

/// How to make components of one class and which updates they want.
struct ComponentClass {
  const TypeInfo& Type;
  std::shared_ptr<Component> (*Create)();
  bool HasFixedUpdate, HasUpdate, HasLateUpdate;
  /// Whether the class says so of itself (`static constexpr bool IsCanvasElement = true`): spares the canvas, which
  /// visits every component of its tree several times a frame, a cast of each. The same of `IsMeshModifier`, which
  /// each painted graphic looks for beside it.
  bool IsCanvasElement, IsMeshModifier;

  template <std::derived_from<Component> T>
  static const ComponentClass& Of() {
    static const ComponentClass instance{
        .Type = TypeOf<T>(),
        .Create = []() -> std::shared_ptr<Component> { return std::make_shared<T>(); },
        .HasFixedUpdate = !Detail::KeepsFixedUpdate<T>,
        .HasUpdate = !Detail::KeepsUpdate<T>,
        .HasLateUpdate = !Detail::KeepsLateUpdate<T>,
        .IsCanvasElement = Detail::DeclaresCanvasElement<T>,
        .IsMeshModifier = Detail::DeclaresMeshModifier<T>,
    };
    return instance;
  }
};

}  // namespace Kelvane
