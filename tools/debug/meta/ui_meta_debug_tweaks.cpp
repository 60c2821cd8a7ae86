/*
 * Counts pointer presses frame by frame and turns a closed burst of two or more into the build of
 * the next open task. Tick gathers the taps, OnDoubleClicked picks the speed,
 * ConstructNextBuilding picks the regular or the event area, and Build buys the task, plays the
 * construction and brings the page back. An empty event name stands for the regular area
 * throughout. One flag keeps builds from overlapping.
 */
#include "tools/debug/meta/ui_meta_debug_tweaks.hpp"

#include "core/panels/panel_helper.hpp"
#include "engine/async/frame_loop.hpp"
#include "engine/async/time.hpp"
#include "engine/base/log.hpp"
#include "engine/input/input.hpp"
#include "game/data/events/time_limited_events_currency.hpp"
#include "game/data/events/time_limited_events_progress.hpp"
#include "game/data/meta/meta_currency.hpp"
#include "game/data/meta/meta_progress.hpp"
#include "game/data/space_league/space_league_progress.hpp"
#include "game/meta/home/ui_base_home_page.hpp"
#include "game/meta/locations/location_controllers.hpp"
#include "game/meta/locations/locations_manager.hpp"
#include "game/meta/main_screen/main_screen.hpp"
#include "game/meta/main_screen/main_screen_page.hpp"
#include "game/meta/tasks/tasks_controller.hpp"
#include "game/popups/popups_controller.hpp"
#include "tools/debug/debug_menu.hpp"

namespace Kelvane::Tools {

using namespace Zovavod;

UIMetaDebugTweaks::UIMetaDebugTweaks(TasksController& tasks, LocationsManager& locations, IMainScreen& mainScreen,
                                     MetaProgress& progress, MetaCurrency& stars, PopupsController& popups,
                                     Core::PanelHelper& panels, SpaceLeagueProgress& spaceLeague, DebugMenu& menu,
                                     TimeLimitedEventsProgress& events, TimeLimitedEventsCurrency& eventStars)
    : _tasks(tasks),
      _locations(locations),
      _mainScreen(mainScreen),
      _progress(progress),
      _stars(stars),
      _popups(popups),
      _panels(panels),
      _spaceLeague(spaceLeague),
      _menu(menu),
      _events(events),
      _eventStars(eventStars),
      _clickDisposable(FrameLoop::Current().Every(FramePhase::Update, [this] { Tick(); })) {}

// The old burst is closed before this frame's press is counted, so a late press starts a new one.
// The gap runs from the last tap: taps at 0.0, 0.2 and 0.4 make one burst of three, which closes
// once 0.65 has passed.
void UIMetaDebugTweaks::Tick() {
  const double now = Time::UnscaledNow();
  if (_taps > 0 && now - _lastTap > BurstGap) {
    // The count is cleared before acting, and a single tap is dropped.
    const int taps = std::exchange(_taps, 0);
    if (taps >= 2) OnDoubleClicked(taps);
  }
  if (!Input::WasPointerPressed()) return;
  // Taps on the menu are the menu's, and a tap on a panel is the panel's: it ends a burst instead of adding to it, so
  // that a tap that opens a panel and one on its button do not build, even once the panel has gone.
  if (_menu.IsOpen() || !IsHomeAtRest()) {
    _taps = 0;
    return;
  }
  ++_taps;
  _lastTap = now;
}

bool UIMetaDebugTweaks::IsHomeAtRest() const {
  const UIMainScreenPage* page = _mainScreen.CurrentPage();
  // A page that is not on the screen takes no taps, whatever it says.
  if (!page || page->PageType() != MainScreenPageType::Home || !page->IsInteractable() || !page->GetNode().IsActive())
    return false;
  return !_popups.HasAnyActivePopup() && !_panels.IsAnyPopupShown() && !_spaceLeague.IsSpaceModeOn.Value();
}

// The page is checked again because the burst closes only after the gap, when a popup may have
// come up since the last tap.
void UIMetaDebugTweaks::OnDoubleClicked(int count) {
  if (IsHomeAtRest()) ConstructNextBuilding(count > 2).Forget();
}

std::vector<TaskSetup> UIMetaDebugTweaks::OpenTasks(const std::string& event) const {
  return event.empty() ? _tasks.GetCurrentTasks() : _tasks.GetEventTasks(event);
}

// The event name is taken by value, since the coroutine still reads it after it has been
// suspended.
template <class Location>
Task<> UIMetaDebugTweaks::Build(Location* location, std::string event, bool speedUp) {
  const std::vector<TaskSetup> tasks = OpenTasks(event);
  if (tasks.empty() || !location) co_return;
  const TaskSetup& first = tasks.front();
  IMetaCurrency& stars = event.empty() ? static_cast<IMetaCurrency&>(_stars) : _eventStars;
  // Adds the task's whole cost, not just the shortfall: with 3 stars and a cost of 5 the balance
  // becomes 8.
  if (!first.CostInStars.IsCoveredBy(stars.StarsAmount().Value())) stars.AddStars(first.CostInStars.Stars(), "debug");
  // A refused purchase ends here, before the flag, the time scale or the page is touched.
  if (!(event.empty() ? _tasks.BuyTask(first.Id) : _tasks.BuyEventTask(event, first.Id))) co_return;

  _isConstructionInProgress = true;
  const float scale = Time::Scale();
  if (speedUp) Time::SetScale(5);
  // Runs when the coroutine ends, after the page is back, and also when showing the page throws.
  // It puts back the scale read before the speed-up, which need not be 1.
  const Disposable restore([this, scale] {
    _isConstructionInProgress = false;
    Time::SetScale(scale);
  });
  // A failure is logged rather than passed on, so that the hidden page is still shown again below.
  try {
    co_await _mainScreen.HideCurrentPage(false);
    co_await location->PlayConstruction(_tasks.LastBoughtBuildingId);
    std::vector<std::string> ids;
    // The list was read before the purchase, so these ids include the task just bought.
    for (const TaskSetup& task : tasks) ids.push_back(task.Id);
    IMetaProgress& progress = event.empty() ? static_cast<IMetaProgress&>(_progress) : _events;
    progress.SetLastAvailableTaskIds(std::move(ids));
    // Asked anew after the purchase: the cutscene plays only when no open task is left.
    if (OpenTasks(event).empty()) co_await location->PlayCutscene(false);
  } catch (const std::exception& error) {
    Log::Error(fmt::format("The debug build of the next task failed: {}", error.what()));
  }
  co_await _mainScreen.ShowCurrentPage(true);
  // The page did not buy the task, so its counter and its area's progress still show what was before.
  if (auto* home = dynamic_cast<UIBaseHomePage*>(_mainScreen.CurrentPage())) home->ShowSavedProgress();
}

Task<> UIMetaDebugTweaks::ConstructNextBuilding(bool speedUp) {
  if (_isConstructionInProgress) co_return;
  std::string event = _events.CurrentEvent.Value();
  if (event.empty()) {
    co_await Build(_locations.RegularLocation(), std::move(event), speedUp);
  } else {
    co_await Build(_locations.EventLocation(), std::move(event), speedUp);
  }
}

}  // namespace Kelvane::Tools
