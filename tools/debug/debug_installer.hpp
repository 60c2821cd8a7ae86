#pragma once

namespace Kelvane {
class Container;
}
namespace Kelvane::Core {
class BindableTypes;
}  // namespace Kelvane::Core

namespace Kelvane::Tools {

/// The debug tools' own services and sections, which the build lists in Development builds.
void ListDebugBindableTypes(Core::BindableTypes& types);

/// Adds the debug menu, its pages, the console and the cheats to the app's container.
void InstallDebugTools(Container& app);

/// What a program boots the game with: the debug tools in a development build, which alone links them.
inline void InstallDevelopmentTools([[maybe_unused]] Container& app) {
#if ZOVAVOD_DEVELOPMENT
  InstallDebugTools(app);
#endif
}

}  // namespace Kelvane::Tools
