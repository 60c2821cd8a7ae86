#pragma once

#include "engine/async/task.hpp"
#include "engine/base/disposable.hpp"

namespace Kelvane::Core {
class PanelHelper;
}  // namespace Kelvane::Core

namespace Kelvane::Zovavod {
class IMainScreen;
class LocationsManager;
class MetaCurrency;
class MetaProgress;
class PopupsController;
class SpaceLeagueProgress;
class TasksController;
}  // namespace Kelvane::Zovavod

namespace Kelvane::Tools {

class DebugMenu;

/// On the home page a quick burst of taps buys and builds the area's next task, topping the stars up first when they
/// fall short; three taps or more build it at five times the speed.
class UIMetaDebugTweaks final : public Object {
 public:
  /// Taps closer together than this make one burst.
  static constexpr double BurstGap = 0.25;

  UIMetaDebugTweaks(Zovavod::TasksController& tasks, Zovavod::LocationsManager& locations,
                    Zovavod::IMainScreen& mainScreen, Zovavod::MetaProgress& progress, Zovavod::MetaCurrency& stars,
                    Zovavod::PopupsController& popups, Core::PanelHelper& panels,
                    Zovavod::SpaceLeagueProgress& spaceLeague, DebugMenu& menu);

  /// What a closed burst of so many taps does.
  void OnDoubleClicked(int count);
  Task<> ConstructNextBuilding(bool speedUp);

 private:
  Zovavod::TasksController& _tasks;
  Zovavod::LocationsManager& _locations;
  Zovavod::IMainScreen& _mainScreen;
  Zovavod::MetaProgress& _progress;
  Zovavod::MetaCurrency& _stars;
  Zovavod::PopupsController& _popups;
  Core::PanelHelper& _panels;
  Zovavod::SpaceLeagueProgress& _spaceLeague;
  DebugMenu& _menu;
  Disposable _clickDisposable;

  void Tick();
  /// The home page on the screen, taking taps, with no popup or panel over it.
  bool IsHomeAtRest() const;

  int _taps = 0;
  double _lastTap = 0;
  bool _isConstructionInProgress = false;
};

}  // namespace Kelvane::Tools
