#pragma once

#include <memory>

#include "engine/scene/scene_context.hpp"
#include "game/popups/popups_controller.hpp"
#include "game/popups/popups_table.hpp"

namespace Kelvane::Zovavod {

/// Base of a module's popup installer: binds the popups that the table of every popup gives the module, in the
/// regular look or in the space league's, and hands the controller the module's provider.
class BasePanelsInstaller : public Installer {
 public:
  static void Describe(Type<BasePanelsInstaller>& type) { type.Bases<Installer>(); }

  /// The space set has been bound, at the start or since; it stays until the scene ends.
  bool IsSpaceModeOn() const { return _isSpaceModeOn; }

 protected:
  /// Whether a module that starts now shows the space league's look: space mode is on and no event mode is current.
  static bool IsSpaceLook(Container& container);

  /// Binds the loaders of the popups that `module` has, of the space set when `isSpace`, else of the regular one.
  void InstallCommonPanels(Container& container, PopupModules module, bool isSpace = false);
  static void BindRegular(Container& container, PopupModules module);
  static void BindSpace(Container& container, PopupModules module);
  /// Binds the space set over the regular one, once; nothing switches back while the scene stays. A popup already
  /// open keeps its template.
  virtual void RebindPanels(Container& container, PopupModules module, bool isSpaceMode);

  /// Binds the module's provider and makes it the controller's.
  static void HandOverProvider(Container& container, const std::shared_ptr<BasePopupsProvider>& provider) {
    container.BindShared(provider);
    container.Resolve<PopupsController>().SetGamePopupProvider(provider);
  }

 private:
  bool _isSpaceModeOn = false;
};

}  // namespace Kelvane::Zovavod
