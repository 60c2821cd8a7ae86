#pragma once

#include <string_view>
#include <type_traits>

namespace Kelvane {

struct TypeKey {
  std::string_view FullName;

  /// The name without namespaces and enclosing classes.
  constexpr std::string_view Name() const {
    const size_t separator = FullName.substr(0, FullName.find('<')).rfind("::");
    return separator == std::string_view::npos ? FullName : FullName.substr(separator + 2);
  }
};

/// Identifies a type. Unlike `typeid`, it works for a type that is only declared.
using TypeId = const TypeKey*;

namespace Detail {

template <class T>
constexpr std::string_view SpellType() {
  const std::string_view signature = __PRETTY_FUNCTION__;
  const size_t start = signature.find("T = ") + 4;
  return signature.substr(start, signature.size() - start - 1);
}

template <class T>
inline constexpr TypeKey KeyOf{SpellType<T>()};

}  // namespace Detail

template <class T>
constexpr TypeId TypeIdOf() {
  return &Detail::KeyOf<std::remove_cvref_t<T>>;
}

}  // namespace Kelvane
