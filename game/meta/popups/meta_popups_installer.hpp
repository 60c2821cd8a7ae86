#pragma once

#include <memory>

#include "engine/base/disposable.hpp"
#include "game/popups/popup_installers.hpp"

namespace Kelvane::Zovavod {

class SpaceLeagueProgress;
class TimeLimitedEventsProgress;

/// The meta screen's provider in the space league's look: the league's own popups and those of the farm that it
/// shares, and none of the areas' and tasks'.
class MetaSpacePopupsProvider final : public BasePopupsProvider {
 public:
  explicit MetaSpacePopupsProvider(Container& container)
      : BasePopupsProvider(container, PopupModules::Meta, PopupLooks::Space) {}
};

/// Binds the popups of the meta screen, in the space league's look while space mode is on outside an event mode.
class MetaPopupsInstaller final : public BasePanelsInstaller {
 public:
  static void Describe(Type<MetaPopupsInstaller>& type) { type.Bases<BasePanelsInstaller>(); }

  void InstallBindings(Container& container) override;
};

/// Turns a regular meta screen to the space league's look when space mode comes on under it: it binds the league's
/// popups and hands the controller the space provider. It never turns back; the next meta screen starts in the look
/// that fits. Popups that are open keep their look.
class MetaSpacePopupsRebinder final {
 public:
  MetaSpacePopupsRebinder(Container& container, SpaceLeagueProgress& spaceLeague, TimeLimitedEventsProgress& events);

  bool IsSpaceModeOn() const { return _isSpaceModeOn; }

 private:
  void RebindPanels();

  Container& _container;
  TimeLimitedEventsProgress& _events;
  bool _isSpaceModeOn = false;
  std::shared_ptr<MetaSpacePopupsProvider> _provider;
  Disposable _spaceMode;
};

}  // namespace Kelvane::Zovavod
