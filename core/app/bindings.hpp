#pragma once

#include "core/config/config_section.hpp"
#include "core/profile/profile_section.hpp"
#include "core/services/service.hpp"
#include "engine/di/container.hpp"

namespace Kelvane::Core {

/// One instance of each class, made at start-up and found as `Base`, as itself and as everything that it describes.
template <class Base, class... T>
void BindWithParents(Container& container) {
  (container.Bind<T>().WithBases().template Also<Base>().NonLazy(), ...);
}

template <class... T>
void BindService(Container& container) {
  BindWithParents<Service, T...>(container);
}

template <class... T>
void BindProfileSection(Container& container) {
  BindWithParents<ProfileSection, T...>(container);
}

template <class... T>
void BindConfigSection(Container& container) {
  BindWithParents<ConfigSection, T...>(container);
}

}  // namespace Kelvane::Core
