/*
 * Draws the debug tools that move the player through the meta game: stars and rockets, the current
 * area, whole tracks of levels and areas, and the way between the regular game and the Space
 * League. A draw shows the current mode's section first, then the tools common to the modes, and
 * its result says whether the menu closes. The longer jumps run as detached coroutines. Those that
 * complete areas store the progress, ask the tasks controller what is open now, mark the first
 * such task as done and repeat, so tasks are completed in an order that the controller allows.
 */
#include "tools/debug/meta/meta_menu.hpp"

#include <optional>
#include <utility>

#include "core/collections/collections_keys.hpp"
#include "core/levels/level_progress_service.hpp"
#include "core/levels/level_provider_service.hpp"
#include "core/profile/common_profile.hpp"
#include "core/profile/levels_info.hpp"
#include "core/wallet/wallet.hpp"
#include "engine/async/time.hpp"
#include "engine/async/waits.hpp"
#include "engine/base/strings.hpp"
#include "game/data/current/locations_config_provider.hpp"
#include "game/data/events/time_limited_events_currency.hpp"
#include "game/data/events/time_limited_events_progress.hpp"
#include "game/data/meta/locations_source.hpp"
#include "game/data/meta/meta_currency.hpp"
#include "game/data/meta/meta_progress.hpp"
#include "game/data/modules/module_tokens.hpp"
#include "game/data/offers/lto_profile.hpp"
#include "game/data/rewards/currency_type.hpp"
#include "game/data/space_league/space_league_currency.hpp"
#include "game/data/space_league/space_league_progress.hpp"
#include "game/data/space_league/space_league_services.hpp"
#include "game/data/zovavod_pass/zovavod_pass_currency.hpp"
#include "game/meta/common/home_stars_panel.hpp"
#include "game/meta/home/ui_regular_home_page.hpp"
#include "game/meta/home/ui_space_home_page.hpp"
#include "game/meta/locations/location_controllers.hpp"
#include "game/meta/locations/locations_manager.hpp"
#include "game/meta/locations/meta_locations_switcher.hpp"
#include "game/meta/main_screen/main_screen.hpp"
#include "game/meta/tasks/tasks_controller.hpp"
#include "game/navigation/tips_tag_provider.hpp"
#include "tools/debug/gui/gui_tools.hpp"

namespace Kelvane::Tools {
namespace {

using namespace GUITools;
using namespace Zovavod;

constexpr float ApplyWidth = 85;

// Empty when the text is not a number; the callers then change nothing.
std::optional<int> ParseInt(const std::string& text) { return Strings::Parse<int>(text); }

bool FieldWithButton(std::string_view label, std::string& text, const std::string& button = "Apply") {
  return DrawTextFieldWithButton(label, text, button, ApplyWidth);
}

}  // namespace

// Fills the fields from the live values once; drawing does not refresh them, so typed text
// survives from draw to draw. The stars text serves both the regular and the event mode.
void MetaMenu::Initialize() {
  _starsCountStr = std::to_string(_stars.StarsAmount().Value());
  _locationNumberStr = std::to_string(_locations.GetCurrentLocationNumber());
  _rocketsCountStr = std::to_string(_leaguePoints.StarsAmount().Value());
}

// A current event wins over the space mode when both are on.
MetaMenu::Mode MetaMenu::CurrentMode() const {
  if (!_events.CurrentEvent.Value().empty()) return Mode::Event;
  return _spaceLeague.IsSpaceModeOn.Value() ? Mode::Space : Mode::Regular;
}

DebugEntryResult MetaMenu::Draw(Utilities::Prefs&) {
  DebugEntryResult result = DebugEntryResult::Nothing;
  {
    const Mode mode = CurrentMode();
    const Disposable section = BeginSection(mode == Mode::Event   ? "TLE Mode:"
                                            : mode == Mode::Space ? "Space Mode:"
                                                                  : "Regular Mode:");
    if (mode == Mode::Regular) {
      result = DrawRegularMode();
    } else {
      result = mode == Mode::Event ? DrawEventMode() : DrawSpaceMode();
      // Offered only when the mode's own controls have not ended this draw already.
      if (result == DebugEntryResult::Nothing && Button("Go to Regular Mode")) {
        GoToRegularMode();
        result = DebugEntryResult::Close;
      }
    }
  }
  // Skipped once the mode's section has asked to close. The sections below are drawn either way.
  if (result == DebugEntryResult::Nothing) result = DrawEveryMode();
  {
    const Disposable section = BeginSection("Time Scale:");
    static constexpr float Scales[]{0.1f, 0.5f, 1, 2, 5};
    const int pressed = ButtonRow({"X0.1", "X0.5", "X1", "X2", "X5"});
    if (pressed >= 0) {
      // The button's index picks the scale, so labels and values must keep the same order: the
      // second button, index 1, sets 0.5. A negative index means that none was pressed.
      Time::SetScale(Scales[pressed]);
      result = DebugEntryResult::Close;
    }
  }
  {
    const Disposable section = BeginSection("LTO:");
    // The button comes first in the condition, so it is drawn even when an earlier action has
    // ended this draw.
    if (Button("Reset E-mail TLO") && result == DebugEntryResult::Nothing) {
      auto& lto = _farm.Resolve<LtoProfile>();
      lto.ShowEmailCollectorLto.Set(true);
      lto.Save();
      result = DebugEntryResult::Close;
    }
  }
  return result;
}

DebugEntryResult MetaMenu::DrawRegularMode() {
  if (FieldWithButton("Stars count:", _starsCountStr)) {
    if (const auto stars = ParseInt(_starsCountStr)) {
      _stars.SetStarsDebug(*stars);
      ShowStarsAtOnce();
      return DebugEntryResult::Close;
    }
  }
  if (FieldWithButton("Area number:", _locationNumberStr)) {
    const auto number = ParseInt(_locationNumberStr);
    // The area already shown is no move, and the menu stays open.
    if (number && *number != _locations.GetCurrentLocationNumber()) {
      GoToArea(*number).Forget();
      return DebugEntryResult::Close;
    }
  }
  const LocationsSource* source = _locationsConfig.LocationsSource();
  const int areas = source ? int(source->Locations.size()) : 0;
  const int levels = _levels.GetLevelsCount(Core::DefaultLevelsName::Common);
  {
    const Disposable disabled = BeginDisabled(areas == 0);
    // The label counts what is completed: 100 levels and 12 areas read as 99 and 11, because the
    // last level and the last area are left for the player to finish.
    if (Button(fmt::format("Pass {} levels and {} areas", levels - 1, areas - 1))) PassAll().Forget();
  }
  {
    const Disposable disabled = BeginDisabled(areas == 0);
    if (Button("Go to Space League")) {
      GoToSpaceLeague().Forget();
      return DebugEntryResult::Close;
    }
  }
  return DebugEntryResult::Nothing;
}

DebugEntryResult MetaMenu::DrawSpaceMode() {
  if (FieldWithButton("Rockets count:", _rocketsCountStr)) {
    const auto points = ParseInt(_rocketsCountStr);
    if (points && SetLeaguePoints(*points)) return DebugEntryResult::Close;
  }
  return DebugEntryResult::Nothing;
}

// False when the points are already at that value, which keeps the menu open. The leaderboard is
// brought up to date after the new points are set.
bool MetaMenu::SetLeaguePoints(int points) {
  if (points == _leaguePoints.StarsAmount().Value()) return false;
  _leaguePoints.SetStarsDebug(points);
  _leaderboard.UpdateMissedEvents();
  return true;
}

// Null when there is no main screen, or when its home page is of another type, as in another mode.
// Callers have to check.
template <typename Page>
Page* MetaMenu::HomePage() {
  auto* screen = _farm.TryResolve<IMainScreen>();
  return screen ? dynamic_cast<Page*>(screen->GetPage(MainScreenPageType::Home)) : nullptr;
}

void MetaMenu::GoToRegularMode() {
  _levelProgress.StayOnRepeat = false;
  _leaderboard.ResetProgress(true);
  // Opens the areas after the current one again, so that the farm has a next area to go to. This
  // is stored before the page switches the mode.
  UnfinishAllLocations();
  _progress.Save();
  _spaceLeague.Save();
  // The space home page leaves the league its own way: the farm starts again on the next area, in the regular game.
  if (auto* page = HomePage<UISpaceHomePage>()) page->SwitchToRegularMode();
}

Task<> MetaMenu::GoToSpaceLeague() {
  // The menu is gone a few frames later, so that it is not in the picture that the enter popup blurs.
  co_await DelayFrames(3);
  auto* page = HomePage<UIRegularHomePage>();
  if (!page) co_return;
  // The flag is up while the popup is shown. Declining puts the earlier value back; accepting
  // leaves it up.
  const bool stayedOnRepeat = std::exchange(_levelProgress.StayOnRepeat, true);
  if (!co_await page->ShowGoToSpaceLeaguePopup()) {
    _levelProgress.StayOnRepeat = stayedOnRepeat;
    co_return;
  }
  // Runs after the player has accepted, so declining leaves the areas as they were. No task is
  // left over here, and the last area ends as built.
  FinishAllLocations(/*leftLastTask=*/false);
}

DebugEntryResult MetaMenu::DrawEventMode() {
  if (FieldWithButton("Stars count:", _starsCountStr)) {
    if (const auto stars = ParseInt(_starsCountStr)) {
      _eventStars.SetStarsDebug(*stars);
      ShowStarsAtOnce();
      return DebugEntryResult::Close;
    }
  }
  const LocationsSource* source = _locationsConfig.EventsLocationsSource();
  const int areas = source ? int(source->Locations.size()) : 0;
  const int levels = _levels.GetLevelsCount(_events.CurrentEvent.Value());
  // Passing needs both an area among the events' locations and a level in the event's own track.
  const Disposable disabled = BeginDisabled(areas == 0 || levels == 0);
  if (Button(fmt::format("Pass {} levels and {} areas", levels - 1, areas - 1))) PassAllOfEvent().Forget();
  return DebugEntryResult::Nothing;
}

DebugEntryResult MetaMenu::DrawEveryMode() {
  {
    // Neither closes the menu, so that both can be given at once.
    const Disposable section = BeginSection("Modify Collections:");
    if (FieldWithButton("Add WildCards:", _addWildCards))
      AddToWallet(WireNameOf(CurrencyType::WildCard), _addWildCards);
    if (FieldWithButton("Add Duplicate Tokens:", _addDuplicateTokens)) {
      AddToWallet(WireNameOf(Collections::CollectionsCurrencyType::DuplicateToken), _addDuplicateTokens);
    }
  }
  {
    const Disposable section = BeginSection("Zovavod Pass:");
    if (FieldWithButton("Zovavod pass count:", _passCountStr, "Add")) {
      if (const auto horseshoes = ParseInt(_passCountStr)) {
        _farm.Resolve<Zovavod::ZovavodPassCurrency>().TryAdd(*horseshoes, "debug");
        return DebugEntryResult::Close;
      }
    }
  }
  return DebugEntryResult::Nothing;
}

// Text that is no number, zero or a negative amount adds nothing, so the field cannot take
// currency away.
void MetaMenu::AddToWallet(const std::string& currency, const std::string& text) {
  if (const auto amount = ParseInt(text); amount && *amount > 0)
    _farm.Resolve<Core::Wallet>().Add(currency, *amount, "debug");
}

Task<> MetaMenu::GoToArea(int number) {
  // The menu is gone a few frames later, so that it is not in the picture that the area's popup blurs.
  co_await DelayFrames(3);
  // The finished marks follow the switch, so a move that does not happen leaves the progress
  // untouched.
  if (co_await _switcher.TryGoToLocationByNumber(number, true)) {
    FinishLocationsBeforeNumber(number);
    _progress.Save();
  } else {
    // Puts the real area back into the field in place of the number that was not reached.
    _locationNumberStr = std::to_string(_locations.GetCurrentLocationNumber());
  }
}

Task<> MetaMenu::PassAll() {
  const LocationsSource* source = _locationsConfig.LocationsSource();
  if (!source || source->Locations.empty()) co_return;
  // Area numbers start at 1, so the size of the list is the last area's number. Caching it comes
  // before any change: if it fails, levels and progress stay as they were.
  if (!co_await _switcher.TryCacheLocationByNumber(int(source->Locations.size()))) co_return;
  Core::LevelsInfo& common = _profile.LevelsInfo->at(Core::DefaultLevelsName::Common);
  common.PassedLevels.Set(_levels.GetLevelsCount(Core::DefaultLevelsName::Common) - 1);
  FinishAllLocations(/*leftLastTask=*/true);
  // The progress is rewritten before this load, because the area goes straight to its idles
  // afterwards.
  co_await _locations.LoadCurrentLocation();
  if (IMetaLocationController* location = _locations.CurrentLocation()) location->ShowIdles();
  ShowStarsAtOnce();
}

Task<> MetaMenu::PassAllOfEvent() {
  // A copy, so that the same event is used throughout, even if the current one changes during the
  // load.
  const std::string event = _events.CurrentEvent.Value();
  Core::LevelsInfo& track = _profile.LevelsInfo->at(event);
  // Leaves one level to play: 10 levels give 9 passed. The lower bound keeps an empty track at 0
  // instead of -1.
  track.PassedLevels.Set(std::max(_levels.GetLevelsCount(event) - 1, 0));
  _profile.Save();
  FinishEventLocation(event);
  co_await _locations.LoadEventLocation(event);
  if (IMetaLocationController* location = _locations.CurrentLocation()) location->ShowIdles();
  ShowStarsAtOnce();
}

// Starts the event's area afresh and completes all its tasks but one, whatever was done in it
// before.
void MetaMenu::FinishEventLocation(const std::string& eventId) {
  const LocationsSource* source = _locationsConfig.EventsLocationsSource();
  const auto location = source ? std::ranges::find(source->Locations, eventId, &LocationSetup::Id)
                               : std::vector<LocationSetup>::const_iterator();
  // The source is checked first, because without one the iterator belongs to no list and must not
  // be compared.
  if (!source || location == source->Locations.end()) return;
  LocationProgressModel model{.Id = eventId, .State = LocationState::InProgress, .IsIntroShown = true};
  // Stored before the loop, since the tasks controller is given the event's id and not this model.
  _events.SetLocationProgress(eventId, model);
  // Five tasks make four rounds. The open tasks are read again in each, because completing one can
  // change what is open.
  for (int done = 0; done + 1 < int(location->Tasks.size()); ++done) {
    const std::vector<TaskSetup> open = _tasks.GetEventTasks(eventId);
    if (open.empty()) break;
    model.CompletedTasks.push_back(open.front().Id);
    _events.SetLocationProgress(eventId, model);
  }
  _events.Save();
  const std::vector<TaskSetup> open = _tasks.GetEventTasks(eventId);
  // One star short of the price: for a task that costs 3 the count becomes 2, so a single star
  // more pays for it.
  if (!open.empty()) _eventStars.SetStarsDebug(open.front().CostInStars.Stars() - 1);
}

// Shows the stars of the current mode, the event's or the regular ones, with no counting
// animation. Without a stars panel there is nothing to update.
void MetaMenu::ShowStarsAtOnce() {
  auto* panel = _farm.TryResolve<UIHomeStarsPanel>();
  if (!panel) return;
  const bool isEvent = CurrentMode() == Mode::Event;
  panel->SetCounter(isEvent ? _eventStars.StarsAmount().Value() : _stars.StarsAmount().Value(), /*instantly=*/true, 0)
      .Forget();
}

// Numbers start at 1 and indices at 0, so for area 5 the indices 0 to 3 become finished. The rest
// are unmarked, the target included, which lets the jump go backwards too.
void MetaMenu::FinishLocationsBeforeNumber(int number) {
  const LocationsSource* source = _locationsConfig.LocationsSource();
  if (!source) return;
  for (int index = 0; index < int(source->Locations.size()); ++index) {
    const std::string& id = source->Locations[index].Id;
    if (index < number - 1) {
      _progress.SetLocationFinished(id);
    } else {
      _progress.UnsetLocationFinished(id);
    }
  }
}

void MetaMenu::UnfinishAllLocations() {
  const LocationsSource* source = _locationsConfig.LocationsSource();
  if (!source) return;
  const int current = source->GetLocationIndex(_progress.CurrentLocation.Id);
  // The current area and those before it keep their marks; when the current one is the last,
  // nothing changes.
  for (int index = current + 1; index < int(source->Locations.size()); ++index)
    _progress.UnsetLocationFinished(source->Locations[index].Id);
}

// Finishes every area but the last and makes that one current. Its tasks are then completed one by
// one, either all of them or all but one.
void MetaMenu::FinishAllLocations(bool leftLastTask) {
  const LocationsSource* source = _locationsConfig.LocationsSource();
  if (!source || source->Locations.empty()) return;
  for (size_t index = 0; index + 1 < source->Locations.size(); ++index)
    _progress.SetLocationFinished(source->Locations[index].Id);
  const LocationSetup& last = source->Locations.back();
  // Begins with no completed task, so it replaces any earlier progress in the last area.
  LocationProgressModel model{
      .ConfigId = source->Id, .Id = last.Id, .State = LocationState::InProgress, .IsIntroShown = true};
  _progress.SetLocationProgress(model);
  // With 6 tasks this is 5 rounds when the last task is left and 6 when it is not.
  const int repeats = int(last.Tasks.size()) - (leftLastTask ? 1 : 0);
  for (int done = 0; done < repeats; ++done) {
    const std::vector<TaskSetup> open = _tasks.GetCurrentTasks();
    if (open.empty()) break;
    model.CompletedTasks.push_back(open.front().Id);
    model.State = leftLastTask ? LocationState::InProgress : LocationState::Built;
    // Stored in each round, because the next one asks the tasks controller again, and it sees the
    // stored progress and not this model.
    _progress.SetLocationProgress(model);
  }
  _progress.Save(false);
  // The star count below matters only while a task is left to buy.
  if (!leftLastTask) return;
  const std::vector<TaskSetup> open = _tasks.GetCurrentTasks();
  if (!open.empty()) _stars.SetStarsDebug(open.front().CostInStars.Stars() - 1);
}

}  // namespace Kelvane::Tools
