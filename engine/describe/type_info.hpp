#pragma once

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/describe/injection.hpp"
#include "engine/describe/value_type.hpp"

namespace Kelvane {

class TypeInfo;
using TypeGetter = const TypeInfo& (*)();

/// One described member. The setters return the field, so that marks chain.
struct FieldInfo {
  struct RemoteMark {
    std::string Id;
    bool AlwaysUpdate;
  };
  struct RangeMark {
    double Min, Max;
    /// What outside input beyond the range reads as; without it, such input fails.
    std::optional<double> OrElse;
  };

  /// A remote value with this id overrides the field.
  FieldInfo& Remote(std::string id, bool alwaysUpdate = false);
  /// What editors allow.
  FieldInfo& Range(double min, double max);
  /// What editors allow; outside input beyond it reads as `orElse` instead of failing.
  FieldInfo& Range(double min, double max, double orElse);
  /// Editors do not show it.
  FieldInfo& Hidden();
  /// It is read from documents but no longer written.
  FieldInfo& Obsolete();
  /// Its enumeration values are written by wire name instead of by number.
  FieldInfo& ByName();
  /// Its reals are written rounded to so many places, halves away from zero.
  FieldInfo& Rounded(int decimals);
  FieldInfo& Mark(std::any mark);

  template <class M>
  const M* FindMark() const {
    for (const std::any& mark : Marks) {
      if (const M* found = std::any_cast<M>(&mark)) return found;
    }
    return nullptr;
  }

  std::string Key;
  const ValueType& (*GetType)();
  /// Both take an object of the type whose table holds the field.
  std::function<void(const void* object, ValueType::Visitor)> Visit;
  std::function<void(void* object, ValueType::Editor)> Edit;

  std::optional<RemoteMark> RemoteProperty;
  std::optional<RangeMark> Limits;
  std::optional<int> Decimals;
  bool IsHidden = false;
  bool IsObsolete = false;
  bool IsByName = false;
  std::vector<std::any> Marks;
};

/// An object seen as its most derived described class.
struct ObjectRef {
  const TypeInfo& Type;
  void* Address;
};

/// The description of a class: its bases, members and marks, the inherited ones first.
class TypeInfo : public ValueType {
 public:
  /// Reaches a base from an object of this class.
  struct BaseInfo {
    const TypeInfo* Type;
    std::function<void*(void*)> Cast;
  };

  explicit TypeInfo(TypeId id) : ValueType(ValueKind::Record, id) {}

  std::string_view Name() const { return Id->Name(); }
  /// This class or one of its declared bases.
  bool Is(TypeId type) const;
  /// The `type` part of an object of this class; null when it has none.
  void* Cast(void* object, TypeId type) const;
  const FieldInfo* FindField(std::string_view key) const;
  /// The class of `object` may be a subclass; if that has been described, this gives it.
  ObjectRef Identify(const void* object) const;

  template <class M>
  std::vector<M> MarksOf() const {
    std::vector<M> found;
    for (const std::any& mark : Marks) {
      if (const M* match = std::any_cast<M>(&mark)) found.push_back(*match);
    }
    return found;
  }

  /// Every declared base, direct or not.
  std::vector<BaseInfo> Ancestors;
  std::vector<FieldInfo> Fields;
  std::vector<std::any> Marks;
  /// The subclasses that a document may name in its "$type" key.
  std::vector<TypeGetter> Subtypes;
  /// Each `Construct` of the class chain, base first.
  std::vector<std::function<void(void* object, Resolver&)>> Injectors;
  std::vector<std::function<void(void* object)>> AfterRead;
  /// Null for classes that cannot do it.
  std::shared_ptr<void> (*Create)() = nullptr;
  void (*ResetToDefault)(void* object) = nullptr;

 protected:
  struct DynamicIdentity {
    const std::type_info& Type;
    const void* Address;
  };

  void Inherit(const TypeInfo& base, void* (*cast)(void*));
  void RegisterPolymorphic(const std::type_info& type, DynamicIdentity (*identify)(const void*));

 private:
  DynamicIdentity (*_identify)(const void*) = nullptr;
};

}  // namespace Kelvane
