#pragma once

#include "engine/base/disposable.hpp"
#include "engine/scene/scene_context.hpp"
#include "libs/utilities/asset_reference.hpp"

namespace Kelvane::Zovavod {

/// Binds, for the whole app, the popups controller and what it shows on any screen.
class PopupsInstaller final : public Installer {
 public:
  static void Describe(Type<PopupsInstaller>& type);

  void InstallBindings(Container& container) override;

 private:
  Utilities::AssetReference _blurTransfer{"templates/system/loading_panel"};
};

class SpaceLeagueProgress;
class TimeLimitedEventsProgress;

/// Gives the app's system popups, the interstitials' panels and the promos the space league's look while space mode
/// is on outside an event mode, and the regular look otherwise, at once when either changes. A popup that is open
/// keeps its look.
class SystemPopupsLook final {
 public:
  SystemPopupsLook(Container& container, SpaceLeagueProgress& spaceLeague, TimeLimitedEventsProgress& events);

  /// The look last bound; regular at first, which needs no binding.
  bool IsSpaceModeOn() const { return _isSpaceModeOn; }
  bool IsEventOn() const { return _isEventOn; }

 private:
  void RebindPanels(bool isSpaceMode, bool isEvent);

  Container& _container;
  bool _isSpaceModeOn = false;
  bool _isEventOn = false;
  Disposable _spaceMode;
  Disposable _event;
};

}  // namespace Kelvane::Zovavod
