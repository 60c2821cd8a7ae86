#pragma once

#include <string_view>
#include <type_traits>
#include <vector>

#include "core/config/config_section.hpp"
#include "core/profile/profile_section.hpp"
#include "core/services/service.hpp"
#include "engine/di/container.hpp"

namespace Kelvane::Core {

/// The bases whose concrete classes the app's container must bind, in the order that the binding check takes them.
enum class BindableBase { Service, ProfileSection, ConfigSection };

/// One concrete class of a `BindableBase`.
struct BindableType {
  BindableBase Base;
  /// Without its namespace.
  std::string_view Name;
  /// Throws ResolveError when the container cannot give one.
  void (*Resolve)(Container& container);
};

/// The classes that the binding check looks for. The build lists those of each layer, so that a new class is looked
/// for without anyone naming it.
class BindableTypes {
 public:
  /// Keeps the class under each base that it derives from, unless it is abstract.
  template <class T>
  void Add(std::string_view name) {
    if constexpr (!std::is_abstract_v<T>) {
      if constexpr (std::is_base_of_v<Service, T>) Keep<T>(BindableBase::Service, name);
      if constexpr (std::is_base_of_v<ProfileSection, T>) Keep<T>(BindableBase::ProfileSection, name);
      if constexpr (std::is_base_of_v<ConfigSection, T>) Keep<T>(BindableBase::ConfigSection, name);
    }
  }

  const std::vector<BindableType>& All() const { return _types; }

 private:
  template <class T>
  void Keep(BindableBase base, std::string_view name) {
    _types.push_back({base, name, [](Container& container) { container.Resolve<T>(); }});
  }

  std::vector<BindableType> _types;
};

}  // namespace Kelvane::Core
