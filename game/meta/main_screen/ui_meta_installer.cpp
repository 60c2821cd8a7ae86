/*
 * Registers the farm screen's serialized fields and puts its objects into the container. The menu
 * and the main screen come from the scene as references, so both must be set before
 * InstallBindings runs, as it dereferences them at once.
 */
#include "game/meta/main_screen/ui_meta_installer.hpp"

#include "engine/di/container.hpp"
#include "game/meta/main_screen/ui_main_screen.hpp"
#include "game/meta/main_screen/ui_main_screen_menu.hpp"

namespace Kelvane::Zovavod {

void UIMetaInstaller::Describe(Type<UIMetaInstaller>& type) {
  type.Bases<Installer>();
  type.Field("_uiMainScreen", &UIMetaInstaller::_uiMainScreen);
  type.Field("_bottomMenu", &UIMetaInstaller::_bottomMenu);
  type.Field("_regularPages", &UIMetaInstaller::_regularPages);
  type.Field("_spacePages", &UIMetaInstaller::_spacePages);
  type.Field("_tlePages", &UIMetaInstaller::_tlePages);
  type.Field("_eventSounds", &UIMetaInstaller::_eventSounds);
}

void UIMetaInstaller::InstallBindings(Container& container) {
  container.BindInstance(*_bottomMenu).As<IInitializable, IDisposable>();
  container.BindInstance(*_uiMainScreen).Also<IMainScreen>();
  // The three lists share one type, so the compiler can't catch a swap: the order is regular,
  // space, then tle.
  container.Bind<MainScreenPageLoader>(_regularPages, _spacePages, _tlePages);
  container.BindInstance(_eventSounds);
}

}  // namespace Kelvane::Zovavod
