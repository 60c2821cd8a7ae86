#pragma once

#include <concepts>
#include <string>

#include "engine/describe/type_fwd.hpp"
#include "engine/describe/value_types.hpp"

namespace Kelvane {

/// What a class fills in its `static void Describe(Type<Self>& type)`: the one table that serves saves, configuration,
/// remote values, templates, injection and editors.
///
/// A class without a `Describe` of its own counts as derived from the class whose `Describe` it inherits. A public
/// `Construct` is found without being listed.
template <class T>
class Type final : public TypeInfo {
 public:
  Type() : TypeInfo(TypeIdOf<T>()) {
    if constexpr (requires { &T::Describe; }) RunDescribe(&T::Describe);
    if constexpr (Detail::DeclaresConstruct<T>) {
      Injectors.push_back([](void* object, Resolver& resolver) {
        Detail::CallConstruct(*static_cast<T*>(object), &T::Construct, resolver);
      });
    }
    if constexpr (std::is_default_constructible_v<T> && std::is_move_assignable_v<T>) {
      Create = []() -> std::shared_ptr<void> { return std::make_shared<T>(); };
      ResetToDefault = [](void* object) { *static_cast<T*>(object) = T(); };
    }
    if constexpr (std::is_polymorphic_v<T>) {
      RegisterPolymorphic(typeid(T), [](const void* object) {
        const T* typed = static_cast<const T*>(object);
        return DynamicIdentity{typeid(*typed), dynamic_cast<const void*>(typed)};
      });
    }
  }

  /// The base class and the interfaces. Their fields, marks and `Construct` are inherited, and the class can be bound
  /// under them.
  template <class... B>
  void Bases() {
    (Inherit(TypeOf<B>(), [](void* object) -> void* { return static_cast<B*>(static_cast<T*>(object)); }), ...);
  }

  template <class Member, class Owner>
  FieldInfo& Field(std::string key, Member Owner::* member) {
    return Fields.emplace_back(FieldInfo{
        .Key = std::move(key),
        .GetType = &ValueTypeOf<Member>,
        .Visit = [member](const void* object, Visitor visit) { visit(&(static_cast<const T*>(object)->*member)); },
        .Edit = [member](void* object, Editor edit) { edit(&(static_cast<T*>(object)->*member)); },
    });
  }

  /// A member behind a getter and a setter: member functions, or callables that take the object first.
  template <class Getter, class Setter>
  FieldInfo& Property(std::string key, Getter get, Setter set) {
    using Member = std::remove_cvref_t<std::invoke_result_t<Getter&, const T&>>;
    return Fields.emplace_back(FieldInfo{
        .Key = std::move(key),
        .GetType = &ValueTypeOf<Member>,
        .Visit =
            [get](const void* object, Visitor visit) {
              const Member& value = std::invoke(get, *static_cast<const T*>(object));
              visit(&value);
            },
        .Edit =
            [get, set](void* object, Editor edit) {
              Member value = std::invoke(get, *static_cast<const T*>(object));
              edit(&value);
              std::invoke(set, *static_cast<T*>(object), std::move(value));
            },
    });
  }

  /// Any value, for whoever asks the class for marks of its type.
  void Mark(std::any mark) { Marks.push_back(std::move(mark)); }

  /// The subclasses that a `shared_ptr` to this class may hold in a document.
  template <std::derived_from<T>... S>
  void Subclasses() {
    (Subtypes.push_back(&TypeOf<S>), ...);
  }

  /// Runs after a document has been read into an object.
  template <class Owner>
  void OnDeserialized(void (Owner::*hook)()) {
    AfterRead.push_back([hook](void* object) { (static_cast<T*>(object)->*hook)(); });
  }

 private:
  template <class Describer>
  void RunDescribe(void (*describe)(Type<Describer>&)) {
    if constexpr (std::is_same_v<Describer, T>) {
      describe(*this);
    } else {
      Bases<Describer>();
    }
  }
};

template <class T>
const TypeInfo& TypeOf() {
  static const Type<T> type;
  return type;
}

/// An object as its most derived class, for classes that a container or a node has made.
template <class T>
ObjectRef Reflect(const T& object) {
  return TypeOf<T>().Identify(&object);
}

}  // namespace Kelvane
