/*
 * Shows one area at a time in a scene of its own and plays or steps through its cutscene. Opening
 * puts the other active scenes to sleep and remembers them; closing unloads the preview and wakes
 * those again. In between, the panel passes on its widgets' events, a choice in the drop-down
 * replaces the instantiated area, and the step buttons go to the component that drives that area's
 * timeline. That driver must have its timeline before it starts, since it then reads the markers
 * and subscribes to the signals.
 */
#include "tools/debug/meta/locations_preview.hpp"

#include <cmath>

#include "engine/animation/timeline_player.hpp"
#include "engine/base/log.hpp"
#include "engine/di/container.hpp"
#include "engine/host/screen.hpp"
#include "engine/scene/scene_context.hpp"
#include "engine/scene/template.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/controls/button.hpp"
#include "engine/ui/controls/dropdown.hpp"
#include "game/data/current/locations_config_provider.hpp"
#include "game/data/meta/locations_source.hpp"
#include "game/meta/locations/buildings.hpp"
#include "game/meta/locations/location_view.hpp"

namespace Kelvane::Tools {
namespace {

constexpr const char* PreviewScene = "debug/locations_preview";
/// A signal this close to the marker just jumped to is that marker's own.
constexpr double SameMarker = 0.1;
constexpr int FrameRate = 60;

/// The game's scenes, put to sleep while the preview is open.
std::vector<Ref<Node>>& SleepingScenes() {
  // Static, because opening and closing are static calls that share no object.
  static std::vector<Ref<Node>> scenes;
  return scenes;
}

/// Every building of the area at the step that its last task builds, as in a finished area.
void FinishBuildings(Zovavod::LocationView& view, const Zovavod::LocationSetup* setup) {
  view.Initialize();
  // An area without a setup gets its view initialized and no building upgraded.
  if (!setup) return;
  std::vector<Zovavod::IBaseMetaLocationBuilding*> shown;
  for (const Zovavod::TaskSetup& task : setup->Tasks) {
    Zovavod::IBaseMetaLocationBuilding* building = view.GetBuilding(task.IdItem);
    if (!building) continue;
    // Several tasks may upgrade one building. It is reset at its first task and upgraded once for
    // each, so a building with three tasks is reset once and ends three upgrades on.
    if (std::ranges::find(shown, building) == shown.end()) {
      building->ResetUpgradeIndex();
      shown.push_back(building);
    }
    building->Upgrade();
  }
  // Waits for the loop above, so that the idle and the cutscene start from the last step and not
  // from one in between.
  for (Zovavod::IBaseMetaLocationBuilding* building : shown) {
    building->PlayIdle();
    building->PrepareToCutscene();
  }
}

}  // namespace

void MetaLocationPreview::Describe(Type<MetaLocationPreview>& type) {
  type.Bases<Component>();
  type.Field("_timeline", &MetaLocationPreview::_timeline);
}

void MetaLocationPreview::SetTimeline(TimelinePlayer& timeline) { _timeline = timeline; }

TimelinePlayer& MetaLocationPreview::Timeline() const { return *_timeline; }

bool MetaLocationPreview::IsPaused() const { return _timeline->IsPaused(); }

// The markers are read once, and stepping works on that copy. The stop flag is still down here, so
// the first playback runs past its signals.
void MetaLocationPreview::Start() {
  _markers = _timeline->Markers();
  Own(_timeline->Signaled().Subscribe([this](const std::string&) { OnTimelineSignal(); }));
  PlayFromBeginning();
}

// With markers at 2, 5 and 9, the first press jumps to 2 and plays on until the signal at 5 pauses
// it; the second jumps to 5 and pauses at 9. At the last marker there is no next one, and the
// press leaves the playback as it is.
void MetaLocationPreview::PlayNext() {
  // The first step out of free playback drops any old marker. The flag has to be raised after this
  // call, which lowers it.
  if (!_shouldStopOnMarker) Clear();
  _shouldStopOnMarker = true;
  if (const auto next = GetNextMarker()) {
    _currentMarker = next;
    PlayAtMarker(*next);
  }
}

// From the first marker, or with none chosen, this plays from time 0 with the stop flag up, so the
// first marker's signal pauses it.
void MetaLocationPreview::PlayPrevious() {
  if (!_shouldStopOnMarker) Clear();
  _shouldStopOnMarker = true;
  _currentMarker = GetPreviousMarker();
  if (_currentMarker) {
    PlayAtMarker(*_currentMarker);
  } else {
    PlayFromBeginning();
  }
}

// Back to free playback: with the flag down, signals no longer pause, and with no current marker
// the next step begins at the first one.
void MetaLocationPreview::Clear() {
  _shouldStopOnMarker = false;
  _timeline->Stop();
  _timeline->Play();
  ResumeTimeline();
  _currentMarker.reset();
}

void MetaLocationPreview::OnTimelineSignal() {
  if (!_shouldStopOnMarker) return;
  // Otherwise the jump to a marker could pause itself at once, before the stretch after it plays.
  // With the current marker at 5.0, a signal at 5.05 is ignored and one at 5.2 pauses.
  if (_currentMarker && std::abs(_currentMarker->first - _timeline->Time()) <= SameMarker) return;
  PauseTimeline();
}

void MetaLocationPreview::PlayAtMarker(const Marker& marker) {
  _timeline->SetTime(marker.first);
  ResumeTimeline();
}

void MetaLocationPreview::PlayFromBeginning() {
  _timeline->SetTime(0);
  ResumeTimeline();
}

void MetaLocationPreview::PauseTimeline() { _timeline->Pause(); }

void MetaLocationPreview::ResumeTimeline() { _timeline->Play(); }

// No current marker leads to the first one, while the last one leads to nothing.
std::optional<MetaLocationPreview::Marker> MetaLocationPreview::GetNextMarker() const {
  if (_markers.empty()) return std::nullopt;
  if (!_currentMarker) return _markers.front();
  const auto at = std::ranges::find(_markers, *_currentMarker);
  if (at == _markers.end() || at + 1 == _markers.end()) return std::nullopt;
  return *(at + 1);
}

// Nothing here stands for the beginning of the cutscene, which is how the caller reads it.
std::optional<MetaLocationPreview::Marker> MetaLocationPreview::GetPreviousMarker() const {
  if (!_currentMarker) return std::nullopt;
  const auto at = std::ranges::find(_markers, *_currentMarker);
  if (at == _markers.end() || at == _markers.begin()) return std::nullopt;
  return *(at - 1);
}

void UILocationsPreview::Describe(Type<UILocationsPreview>& type) {
  type.Bases<Component>();
  type.Field("_levelsDropdown", &UILocationsPreview::_levelsDropdown);
  type.Field("_previousButton", &UILocationsPreview::_previousButton);
  type.Field("_nextButton", &UILocationsPreview::_nextButton);
  type.Field("_clearButton", &UILocationsPreview::_clearButton);
  type.Field("_closeButton", &UILocationsPreview::_closeButton);
  type.Field("_canvasGroup", &UILocationsPreview::_canvasGroup);
}

void UILocationsPreview::Setup(const std::vector<std::string>& locations) {
  _levelsDropdown->SetOptions(locations);
  Own(_levelsDropdown->ValueChanged().Subscribe([this](int index) { _dropdownChanged.OnNext(index); }));
  Own(_previousButton->OnClick().Subscribe([this] { _prevClicked.OnNext(); }));
  Own(_nextButton->OnClick().Subscribe([this] { _nextClicked.OnNext(); }));
  Own(_clearButton->OnClick().Subscribe([this] { _clearClicked.OnNext(); }));
  // The close button may be left unset in the scene; the other controls are used without a check
  // and must be there.
  if (_closeButton) Own(_closeButton->OnClick().Subscribe([this] { _closeClicked.OnNext(); }));
}

void UILocationsPreview::SetInteractable(bool interactable) {
  if (_canvasGroup) _canvasGroup->Interactable = interactable;
}

void LocationsPreview::Describe(Type<LocationsPreview>& type) {
  type.Bases<Component>();
  type.Field("_ui", &LocationsPreview::_ui);
  type.Field("_locationsRoot", &LocationsPreview::_locationsRoot);
  type.Field("_sceneNames", &LocationsPreview::_sceneNames);
}

void LocationsPreview::Awake() { Screen::SetTargetFrameRate(FrameRate); }

void LocationsPreview::Start() {
  _ui->Setup(_sceneNames);
  Own(_ui->OnLevelsDropdownChanged().Subscribe([this](int index) { LoadSceneByIndex(index); }));
  Own(_ui->OnPrevClicked().Subscribe([this] {
    if (_currentLocation) _currentLocation->PlayPrevious();
  }));
  Own(_ui->OnNextClicked().Subscribe([this] {
    if (_currentLocation) _currentLocation->PlayNext();
  }));
  Own(_ui->OnClearClicked().Subscribe([this] {
    if (_currentLocation) _currentLocation->Clear();
  }));
  Own(_ui->OnCloseClicked().Subscribe([] { Close(); }));
  LoadSceneByIndex(0);
}

// An index out of range is ignored, so an empty list of areas loads nothing at the start.
void LocationsPreview::LoadSceneByIndex(int index) {
  if (index >= 0 && index < int(_sceneNames.size())) LoadScene(_sceneNames[size_t(index)]);
}

// An area without a view or a full cutscene timeline is still shown, but there is no current
// location then, and the step buttons do nothing.
void LocationsPreview::LoadScene(const std::string& address) {
  _ui->SetInteractable(false);
  if (_currentScene) _currentScene->Destroy();
  // The old driver sat on the area just destroyed, so it is dropped before the new one is made.
  _currentLocation = nullptr;
  Node& area = Instantiate(address, *_locationsRoot);
  _currentScene = area;
  auto* view = area.GetComponent<Zovavod::LocationView>();
  auto* timeline = view ? view->FullCutsceneTimeline() : nullptr;
  if (view && timeline) {
    const auto* provider = GetNode().GetScene().GetContainer()->TryResolve<Zovavod::LocationsConfigProvider>();
    const Zovavod::LocationsSource* source = provider ? provider->LocationsSource() : nullptr;
    const Zovavod::LocationSetup* setup = nullptr;
    if (source) {
      for (const Zovavod::LocationSetup& location : source->Locations)
        if (location.LocationTemplate.Address == address) setup = &location;
    }
    if (!setup) Log::Warning(fmt::format("{}: no area of the locations source shows it, so it stays empty", address));
    FinishBuildings(*view, setup);
    auto& preview = area.AddComponent<MetaLocationPreview>();
    preview.SetTimeline(*timeline);
    _currentLocation = preview;
  }
  _ui->SetInteractable(true);
}

void LocationsPreview::Open() {
  auto& sleeping = SleepingScenes();
  // Scenes still asleep mean that the preview is open, and a second call would lose track of which
  // to wake.
  if (!sleeping.empty()) return;
  for (const auto& scene : World::Current().Scenes()) {
    // The boot scene keeps the app, its popups and the menu.
    if (&scene == &World::Current().Scenes().front()) continue;
    // A scene that was inactive already is not remembered, so closing does not switch it on.
    if (scene->Root().IsActiveSelf()) {
      sleeping.emplace_back(scene->Root());
      scene->Root().SetActive(false);
    }
  }
  // Beside the app's container, so that it finds the areas' tasks.
  Scene& preview = World::Current().LoadScene(PreviewScene);
  preview.Root().RequireComponent<SceneContext>().Run(World::Current().Scenes().front()->GetContainer());
}

void LocationsPreview::Close() {
  World& world = World::Current();
  for (const auto& scene : world.Scenes()) {
    // The preview is recognized by its component, which therefore has to sit on the scene's root
    // node.
    if (scene->Root().GetComponent<LocationsPreview>()) world.UnloadScene(*scene).Forget();
  }
  // The list is emptied as it is read, so the preview can be opened again. A root that is gone by
  // now is skipped.
  for (const Ref<Node>& root : std::exchange(SleepingScenes(), {}))
    if (root) root->SetActive(true);
}

}  // namespace Kelvane::Tools
