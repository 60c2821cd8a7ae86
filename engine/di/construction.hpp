#pragma once

#include <memory>
#include <type_traits>
#include <utility>

#include "engine/describe/injection.hpp"

namespace Kelvane::Detail {

/// Stands for any constructor parameter of `Owner`, and resolves to whatever type that turns out to be.
template <class Owner, size_t Index>
struct AnyDependency {
  template <class T>
    requires(Dependency<std::remove_cv_t<T>>::IsReference && !std::is_same_v<std::remove_cv_t<T>, Owner>)
  operator T&() const {
    return Dependency<std::remove_cv_t<T>>::From(From);
  }

  template <class T>
    requires(!Dependency<T>::IsReference)
  operator T() const {
    return Dependency<T>::From(From);
  }

  Resolver& From;
};

inline constexpr size_t MostDependencies = 32;

/// Makes a T from the given arguments followed by the fewest resolved ones that complete a constructor's parameters.
template <class T, size_t... Index, class... Given>
std::shared_ptr<T> ConstructWith(Resolver& resolver, std::index_sequence<Index...>, Given&&... given) {
  if constexpr (std::is_constructible_v<T, Given..., AnyDependency<T, Index>...>) {
    return std::make_shared<T>(std::forward<Given>(given)..., AnyDependency<T, Index>{resolver}...);
  } else if constexpr (sizeof...(Index) < MostDependencies) {
    return ConstructWith<T>(resolver, std::make_index_sequence<sizeof...(Index) + 1>(), std::forward<Given>(given)...);
  } else {
    static_assert(false, "The class is abstract, or its constructor does not take T&, T*, vector<T*> and Named only");
  }
}

}  // namespace Kelvane::Detail
