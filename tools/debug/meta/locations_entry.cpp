/*
 * Builds tasks of the shown area from the debug menu and offers jumps to its cutscene, the preview
 * and the next area. A build grants the task's price, buys the task, then plays the construction
 * while the shared view state says that one is under way. One busy flag spans the whole build and
 * greys out the buttons.
 */
#include "tools/debug/meta/locations_entry.hpp"

#include "engine/base/log.hpp"
#include "game/data/meta/location_view_state.hpp"
#include "game/data/meta/meta_currency.hpp"
#include "game/meta/locations/location_controllers.hpp"
#include "game/meta/locations/locations_manager.hpp"
#include "game/meta/locations/meta_locations_switcher.hpp"
#include "game/meta/tasks/tasks_controller.hpp"
#include "tools/debug/gui/gui_tools.hpp"
#include "tools/debug/meta/locations_preview.hpp"

namespace Kelvane::Tools {

using namespace GUITools;
using Zovavod::LocationViewState;

// The id is taken by value, because the coroutine outlives the draw whose task list it came from.
Task<> LocationsEntry::Build(std::string taskId) {
  Zovavod::RegularLocationController* location = _locations.RegularLocation();
  const Zovavod::TaskSetup* task = _tasks.GetTaskSetupById(taskId);
  if (!location || !task || _isBusy) co_return;
  _isBusy = true;
  // The stars must be in before the purchase, which spends them.
  _stars.AddStars(task->CostInStars.Stars(), "DebugMenu");
  if (!_tasks.BuyTask(taskId)) {
    _isBusy = false;
    co_return;
  }
  _viewState.SetState(LocationViewState::ConstructionStarted);
  // Runs when the coroutine ends, so the state and the flag also cover the cutscene that may
  // follow the construction.
  const Disposable finished([this] {
    _viewState.SetState(LocationViewState::ConstructionFinished);
    _isBusy = false;
  });
  co_await location->PlayConstruction(_tasks.LastBoughtBuildingId);
  // No open task after the purchase means that it was the area's last one.
  if (_tasks.GetCurrentTasks().empty()) co_await location->PlayCutscene(false);
}

DebugEntryResult LocationsEntry::Draw(Utilities::Prefs&) {
  const Zovavod::RegularLocationController* location = _locations.RegularLocation();
  DrawReadOnlyField("Area", location
                                ? fmt::format("{} ({})", location->LocationId(), _locations.GetCurrentLocationNumber())
                                : std::string("none"));
  // Held until the draw returns, so it covers the buttons below the task list too.
  const Disposable disabled = BeginDisabled(!location || _isBusy);
  for (const Zovavod::TaskSetup& task : _tasks.GetCurrentTasks()) {
    if (Button("Build " + task.IdItem)) {
      Build(task.Id).Forget();
      return DebugEntryResult::Close;
    }
  }
  if (Button("Play the completion cutscene")) {
    if (auto* regular = _locations.RegularLocation()) regular->PlayCutscene(false).Forget();
    return DebugEntryResult::Close;
  }
  if (Button("Open the locations preview")) {
    LocationsPreview::Open();
    return DebugEntryResult::Close;
  }
  if (Button("Next area")) {
    _switcher.TryGoToNextLocation(false, true).Forget();
    return DebugEntryResult::Close;
  }
  return DebugEntryResult::Nothing;
}

}  // namespace Kelvane::Tools
