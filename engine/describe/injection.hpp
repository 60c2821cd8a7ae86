#pragma once

#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/base/fixed_text.hpp"
#include "engine/base/type_id.hpp"

namespace Kelvane {

/// A parameter that asks for the binding with an id.
template <class T, FixedText Id>
struct Named {
  operator T&() const { return Value; }
  T* Get() const { return &Value; }

  T& Value;
};

/// What constructors and `Construct` get their arguments from.
class Resolver {
 public:
  virtual void* ResolveOne(TypeId contract, std::string_view id, bool optional) = 0;
  virtual std::vector<void*> ResolveMany(TypeId contract, std::string_view id) = 0;

 protected:
  ~Resolver() = default;
};

namespace Detail {

/// `T&` is the one binding of T, `T*` the same or null, `std::vector<T*>` all of them, `Named<T, Id>` one by its id.
template <class T>
struct Dependency {
  static constexpr bool IsReference = true;
  static T& From(Resolver& resolver) { return *static_cast<T*>(resolver.ResolveOne(TypeIdOf<T>(), {}, false)); }
};

template <class T>
struct Dependency<T*> {
  static constexpr bool IsReference = false;
  static T* From(Resolver& resolver) { return static_cast<T*>(resolver.ResolveOne(TypeIdOf<T>(), {}, true)); }
};

template <class T>
struct Dependency<std::vector<T*>> {
  static constexpr bool IsReference = false;
  static std::vector<T*> From(Resolver& resolver, std::string_view id = {}) {
    std::vector<T*> all;
    for (void* instance : resolver.ResolveMany(TypeIdOf<T>(), id)) all.push_back(static_cast<T*>(instance));
    return all;
  }
};

template <class T, FixedText Id>
struct Dependency<Named<T, Id>> {
  static constexpr bool IsReference = false;
  static Named<T, Id> From(Resolver& resolver) {
    return {*static_cast<T*>(resolver.ResolveOne(TypeIdOf<T>(), Id, false))};
  }
};

template <class Self, class... Parameters>
void CallConstruct(Self& object, void (Self::*construct)(Parameters...), Resolver& resolver) {
  (object.*construct)(Dependency<std::remove_cvref_t<Parameters>>::From(resolver)...);
}

/// True when T itself, and not only a base of it, has a public `Construct`.
template <class T>
concept DeclaresConstruct = requires(T& object, Resolver& resolver) { CallConstruct(object, &T::Construct, resolver); };

}  // namespace Detail
}  // namespace Kelvane
