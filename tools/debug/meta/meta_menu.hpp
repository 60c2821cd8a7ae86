#pragma once

#include <string>

#include "engine/async/task.hpp"
#include "engine/di/container.hpp"
#include "engine/di/lifecycle.hpp"
#include "tools/debug/debug_entry.hpp"

namespace Kelvane::Core {
class CommonProfile;
class LevelProgressService;
class LevelProviderService;
}  // namespace Kelvane::Core

namespace Kelvane::Zovavod {
class LocationsConfigProvider;
class LocationsManager;
class MetaCurrency;
class MetaLocationsSwitcher;
class MetaProgress;
class ILeaderboardProgress;
class SpaceLeagueCurrency;
class SpaceLeagueProgress;
class TasksController;
class TimeLimitedEventsCurrency;
class TimeLimitedEventsProgress;
}  // namespace Kelvane::Zovavod

namespace Kelvane::Tools {

/// On the farm: sets the stars, jumps to an area, passes every level and area but the last task, and changes the
/// game's time scale, and adds horseshoes to the running season passes. In an event mode the stars and the levels and
/// area are the mode's. In the space league it sets the league's points and leaves the league; on the farm it goes
/// into the league through the enter popup. The rows of the card collections and the offers show what they would
/// change and stay disabled until those exist.
class MetaMenu final : public Object, public IDebugEntry, public IInitializable {
 public:
  MetaMenu(Container& farm, Zovavod::MetaCurrency& stars, Zovavod::MetaLocationsSwitcher& switcher,
           Zovavod::LocationsManager& locations, Zovavod::SpaceLeagueProgress& spaceLeague,
           Core::CommonProfile& profile, Zovavod::LocationsConfigProvider& locationsConfig,
           Zovavod::TimeLimitedEventsProgress& events, Zovavod::MetaProgress& progress,
           Core::LevelProviderService& levels, Zovavod::TasksController& tasks,
           Core::LevelProgressService& levelProgress, Zovavod::TimeLimitedEventsCurrency& eventStars,
           Zovavod::SpaceLeagueCurrency& leaguePoints, Zovavod::ILeaderboardProgress& leaderboard)
      : _farm(farm),
        _stars(stars),
        _switcher(switcher),
        _locations(locations),
        _spaceLeague(spaceLeague),
        _profile(profile),
        _locationsConfig(locationsConfig),
        _events(events),
        _progress(progress),
        _levels(levels),
        _tasks(tasks),
        _levelProgress(levelProgress),
        _eventStars(eventStars),
        _leaguePoints(leaguePoints),
        _leaderboard(leaderboard) {}

  std::string Name() const override { return "Meta & SpaceLeague"; }
  bool Foldable() const override { return false; }
  float SortingWeight() const override { return 1; }
  void Initialize() override;
  DebugEntryResult Draw(Utilities::Prefs& prefs) override;

  /// Every regular area before the one of that number is finished, and it and those after are not.
  void FinishLocationsBeforeNumber(int number);
  /// Every area but the last is finished, and the last has all its tasks but one, or all of them: with one left, the
  /// stars fall one short of its cost.
  void FinishAllLocations(bool leftLastTask);
  /// The areas after the current one are no longer finished.
  void UnfinishAllLocations();
  /// What the pass-all row does: it needs the last area on the device.
  Task<> PassAll();
  /// What the space league's rows do: the league's points, which count as a change of place when they differ; the end
  /// of the league's stay, which the space home page finishes by starting the farm again in the regular game; and the
  /// way in through the regular home page's enter popup, after which every area is built.
  bool SetLeaguePoints(int points);
  void GoToRegularMode();
  Task<> GoToSpaceLeague();
  /// The current event mode's levels but its last are passed, and its area has all its tasks but one, with the mode's
  /// stars one short of that task's cost.
  Task<> PassAllOfEvent();

 private:
  enum class Mode { Regular, Event, Space };
  Mode CurrentMode() const;
  DebugEntryResult DrawRegularMode();
  DebugEntryResult DrawEventMode();
  DebugEntryResult DrawSpaceMode();
  /// The event mode's area, all of whose tasks but the last are bought.
  void FinishEventLocation(const std::string& eventId);
  /// The rows of every mode before the time scale: cards and the season pass's horseshoes.
  DebugEntryResult DrawEveryMode();
  /// Adds the number the text holds, when it is above 0.
  void AddToWallet(const std::string& currency, const std::string& text);
  /// The farm's home page when it is of that kind.
  template <typename Page>
  Page* HomePage();
  Task<> GoToArea(int number);
  /// The home page's counter shows the balance at once, with no stars flying in.
  void ShowStarsAtOnce();

  /// Has the home page's star counter while the page is up.
  Container& _farm;
  Zovavod::MetaCurrency& _stars;
  Zovavod::MetaLocationsSwitcher& _switcher;
  Zovavod::LocationsManager& _locations;
  Zovavod::SpaceLeagueProgress& _spaceLeague;
  Core::CommonProfile& _profile;
  Zovavod::LocationsConfigProvider& _locationsConfig;
  Zovavod::TimeLimitedEventsProgress& _events;
  Zovavod::MetaProgress& _progress;
  Core::LevelProviderService& _levels;
  Zovavod::TasksController& _tasks;
  Core::LevelProgressService& _levelProgress;
  Zovavod::TimeLimitedEventsCurrency& _eventStars;
  Zovavod::SpaceLeagueCurrency& _leaguePoints;
  Zovavod::ILeaderboardProgress& _leaderboard;

  std::string _starsCountStr;
  std::string _locationNumberStr;
  std::string _rocketsCountStr;
  std::string _addWildCards;
  std::string _addDuplicateTokens;
  std::string _passCountStr;
};

}  // namespace Kelvane::Tools
