/*
 * Implements the untyped half of a handle: a raw target address guarded by a weak pointer to the
 * object's memory. Read and Write go through a reference table to turn names into targets and
 * back.
 */
#include "engine/scene/ref.hpp"

#include <nlohmann/json.hpp>

#include "engine/describe/json.hpp"
#include "engine/scene/node.hpp"

namespace Kelvane::Detail {

RefBase::RefBase(const SceneObject* object, void* target) : _object(object), _target(target) {
  if (object) _lifetime = object->weak_from_this();
}

void* RefBase::Dereference(TypeId type) const {
  // Tests only that the memory remains, so a destroyed object that is still held can be reached.
  if (!_lifetime.expired()) return _target;
  throw NullReferenceError(fmt::format("The reference to a {} {}", type->Name(), _target ? "is stale" : "is not set"));
}

void RefBase::Read(const Json& json, JsonReader& reader, TypeId type) {
  *this = RefBase();
  if (json.is_null()) return;
  SceneObject* found = reader.References ? reader.References->Find(json) : nullptr;
  if (!found) reader.Fail(fmt::format("there is no node {}", json.dump()));

  auto* node = dynamic_cast<Node*>(found);
  if (node && type == TypeIdOf<Node>()) {
    *this = RefBase(node, node);
    return;
  }
  // A node's components are tried in turn, and the first that casts to the wanted type is taken.
  for (Component* component : node ? node->GetComponents<Component>() : std::vector{static_cast<Component*>(found)}) {
    const ObjectRef object = component->Self();
    if (void* target = object.Type.Cast(object.Address, type)) {
      *this = RefBase(component, target);
      return;
    }
  }
  reader.Fail(fmt::format("node {} has no {}", json.dump(), type->Name()));
}

void RefBase::Write(Json& json, JsonWriter& writer) const {
  // A dead or empty reference stays null, which Read turns back into an empty one.
  json = nullptr;
  if (*this && writer.References) writer.References->Name(*_object, json);
}

}  // namespace Kelvane::Detail
