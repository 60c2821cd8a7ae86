#pragma once

#include <string>
#include <vector>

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
class TimeLimitedEventsCurrency;
class TimeLimitedEventsProgress;
struct TaskSetup;
}  // namespace Kelvane::Zovavod

namespace Kelvane::Tools {

class DebugMenu;

/// On the home page a quick burst of taps buys and builds the next task of the area, or of the event's area in an
/// event's mode, topping that mode's stars up first when they fall short; three taps or more build it at five times
/// the speed.
class UIMetaDebugTweaks final : public Object {
 public:
  /// Taps closer together than this make one burst.
  static constexpr double BurstGap = 0.25;

  UIMetaDebugTweaks(Zovavod::TasksController& tasks, Zovavod::LocationsManager& locations,
                    Zovavod::IMainScreen& mainScreen, Zovavod::MetaProgress& progress, Zovavod::MetaCurrency& stars,
                    Zovavod::PopupsController& popups, Core::PanelHelper& panels,
                    Zovavod::SpaceLeagueProgress& spaceLeague, DebugMenu& menu,
                    Zovavod::TimeLimitedEventsProgress& events, Zovavod::TimeLimitedEventsCurrency& eventStars);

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
  Zovavod::TimeLimitedEventsProgress& _events;
  Zovavod::TimeLimitedEventsCurrency& _eventStars;
  Disposable _clickDisposable;

  void Tick();
  /// The open tasks of the event's area, or of the regular one when no event is current.
  std::vector<Zovavod::TaskSetup> OpenTasks(const std::string& event) const;
  template <class Location>
  Task<> Build(Location* location, std::string event, bool speedUp);
  /// The home page on the screen, taking taps, with no popup or panel over it.
  bool IsHomeAtRest() const;

  int _taps = 0;
  double _lastTap = 0;
  bool _isConstructionInProgress = false;
};

}  // namespace Kelvane::Tools
