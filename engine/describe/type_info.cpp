/*
 * Fills in class descriptions and finds the one that fits an object at run time. Inherit copies a
 * base's table into a derived one and wraps its functions so that they take the derived object.
 * RegisterPolymorphic enters a description into a registry shared by the whole program, where
 * Identify looks up an object's actual class.
 */
#include "engine/describe/type_info.hpp"

#include <mutex>
#include <typeindex>
#include <unordered_map>

namespace Kelvane {
namespace {

std::mutex registryMutex;

std::unordered_map<std::type_index, const TypeInfo*>& PolymorphicTypes() {
  static std::unordered_map<std::type_index, const TypeInfo*> types;
  return types;
}

}  // namespace

FieldInfo& FieldInfo::Remote(std::string id, bool alwaysUpdate) {
  RemoteProperty = RemoteMark{std::move(id), alwaysUpdate};
  return *this;
}

FieldInfo& FieldInfo::Range(double min, double max) {
  Limits = RangeMark{min, max, std::nullopt};
  return *this;
}

FieldInfo& FieldInfo::Range(double min, double max, double orElse) {
  Limits = RangeMark{min, max, orElse};
  return *this;
}

FieldInfo& FieldInfo::Hidden() {
  IsHidden = true;
  return *this;
}

FieldInfo& FieldInfo::Obsolete() {
  IsObsolete = true;
  return *this;
}

FieldInfo& FieldInfo::ByName() {
  IsByName = true;
  return *this;
}

FieldInfo& FieldInfo::Rounded(int decimals) {
  Decimals = decimals;
  return *this;
}

FieldInfo& FieldInfo::Mark(std::any mark) {
  Marks.push_back(std::move(mark));
  return *this;
}

bool TypeInfo::Is(TypeId type) const {
  return type == Id || std::ranges::any_of(Ancestors, [type](const BaseInfo& base) { return base.Type->Id == type; });
}

void* TypeInfo::Cast(void* object, TypeId type) const {
  if (type == Id) return object;
  for (const BaseInfo& base : Ancestors) {
    if (base.Type->Id == type) return base.Cast(object);
  }
  return nullptr;
}

const FieldInfo* TypeInfo::FindField(std::string_view key) const {
  const auto field = std::ranges::find(Fields, key, &FieldInfo::Key);
  return field == Fields.end() ? nullptr : &*field;
}

ObjectRef TypeInfo::Identify(const void* object) const {
  if (_identify) {
    // Describing the subclasses registers them, so an object of one is recognised even if nothing
    // else has used its description yet. This must happen before the lock, since
    // RegisterPolymorphic takes the same mutex, which is not recursive.
    for (const TypeGetter describe : Subtypes) describe();
    const DynamicIdentity identity = _identify(object);
    const std::scoped_lock lock(registryMutex);
    const auto known = PolymorphicTypes().find(identity.Type);
    if (known != PolymorphicTypes().end()) return {*known->second, const_cast<void*>(identity.Address)};
  }
  return {*this, const_cast<void*>(object)};
}

void TypeInfo::Inherit(const TypeInfo& base, void* (*cast)(void*)) {
  if (Is(base.Id)) return;
  Ancestors.push_back({&base, cast});
  for (const BaseInfo& further : base.Ancestors) {
    if (Is(further.Type->Id)) continue;
    // The step to the base runs first, then the base's own step. The capture refers into the
    // base's table, so that description must outlive this one and its lists must not change any
    // more, as with the finished statics of TypeOf.
    Ancestors.push_back({further.Type, [cast, &further](void* object) { return further.Cast(cast(object)); }});
  }
  for (const FieldInfo& field : base.Fields) {
    FieldInfo& inherited = Fields.emplace_back(field);
    // The base's function expects a base address, which may differ from the derived object's, so
    // the cast comes first.
    inherited.Visit = [cast, &field](const void* object, Visitor visit) {
      field.Visit(cast(const_cast<void*>(object)), visit);
    };
    inherited.Edit = [cast, &field](void* object, Editor edit) { field.Edit(cast(object), edit); };
  }
  for (const auto& inject : base.Injectors) {
    Injectors.push_back([cast, &inject](void* object, Resolver& resolver) { inject(cast(object), resolver); });
  }
  for (const auto& hook : base.AfterRead) AfterRead.push_back([cast, &hook](void* object) { hook(cast(object)); });
  Marks.insert(Marks.end(), base.Marks.begin(), base.Marks.end());
}

void TypeInfo::RegisterPolymorphic(const std::type_info& type, DynamicIdentity (*identify)(const void*)) {
  _identify = identify;
  const std::scoped_lock lock(registryMutex);
  // The registry keeps the bare pointer, so the description must stay at this address.
  PolymorphicTypes()[type] = this;
}

}  // namespace Kelvane
