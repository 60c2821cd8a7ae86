#pragma once

#include <concepts>
#include <memory>

#include "engine/async/object.hpp"
#include "engine/describe/value_type.hpp"

namespace Kelvane {

/// A node or a component.
class SceneObject : public Object {
 public:
  /// False from the moment it is destroyed, although its memory stays for as long as a coroutine of it runs.
  bool IsAlive() const { return _alive; }

 protected:
  bool _alive = true;
};

namespace Detail {

class RefBase {
 public:
  /// True while the target is alive.
  explicit operator bool() const { return !_lifetime.expired() && _object->IsAlive(); }

  /// Documents write "#Name", "#Parent/Name" or "#" for the node itself. The name is looked for under the node that
  /// holds the reference, then under each of its ancestors in turn.
  void Read(const Json& json, JsonReader& reader, TypeId type);
  void Write(Json& json, JsonWriter& writer) const;

 protected:
  RefBase() = default;
  RefBase(const SceneObject* object, void* target);
  void* Dereference(TypeId type) const;

  std::weak_ptr<const Object> _lifetime;
  const SceneObject* _object = nullptr;
  void* _target = nullptr;
};

}  // namespace Detail

/// A handle to a node, a component, or an interface of one. It owns nothing and can be asked whether its target is
/// alive. A flow that outlives the destruction of its own tree may go on using handles into that tree; one that is
/// empty, or whose target's memory is gone, throws.
template <class T>
class Ref : public Detail::RefBase {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  template <class U>
    requires(std::derived_from<U, SceneObject> && std::derived_from<U, T>)
  Ref(U* target) : RefBase(target, static_cast<T*>(target)) {}
  template <class U>
    requires(std::derived_from<U, SceneObject> && std::derived_from<U, T>)
  Ref(U& target) : Ref(&target) {}

  /// Null unless the target is alive.
  T* Get() const { return *this ? static_cast<T*>(_target) : nullptr; }
  T* operator->() const { return static_cast<T*>(Dereference(TypeIdOf<T>())); }
  T& operator*() const { return *operator->(); }

  friend bool operator==(const Ref& a, const Ref& b) { return a._target == b._target; }
};

template <class T>
void ReadValue(Ref<T>& reference, const Json& json, JsonReader& reader) {
  reference.Read(json, reader, TypeIdOf<T>());
}

template <class T>
void WriteValue(const Ref<T>& reference, Json& json, JsonWriter& writer) {
  reference.Write(json, writer);
}

/// Gives references their meaning while a template is built or a tree is cloned.
class IReferenceTable {
 public:
  /// Null when `name` leads nowhere. A node stands for its component of the wanted type.
  virtual SceneObject* Find(const Json& name) = 0;
  virtual void Name(const SceneObject& target, Json& name) = 0;

 protected:
  ~IReferenceTable() = default;
};

}  // namespace Kelvane
