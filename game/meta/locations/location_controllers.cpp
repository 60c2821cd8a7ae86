/*
 * Runs a location through its view: camera, buildings, construction, intro, cutscene and sounds.
 * `Initialize` takes the view and collects the ids of completed tasks; `ShowBuilt` and `ShowIdles`
 * turn that list into a step index per building, and `PlayConstruction` adds one more step. The
 * camera stack is shared, so a location tracks its camera while shown and lets go when hidden. The
 * logic is a template over the view type, and the small controllers at the end supply the saved
 * data and state. Without a view most calls do nothing.
 */
#include "game/meta/locations/location_controllers.hpp"

#include <fmt/format.h>

#include "core/audio/audio_service.hpp"
#include "core/common/platform_navigation_stack.hpp"
#include "engine/async/frame_streams.hpp"
#include "engine/async/waits.hpp"
#include "engine/base/log.hpp"
#include "engine/host/host.hpp"
#include "engine/render/camera.hpp"
#include "game/audio/sound_tables.hpp"
#include "game/data/meta/location_view_state.hpp"
#include "game/meta/camera/meta_camera_stack.hpp"
#include "game/meta/locations/buildings.hpp"
#include "game/meta/locations/location_view.hpp"
#include "game/meta/locations/space_location_view.hpp"
#include "game/meta/tasks/meta_locations_data.hpp"
#include "libs/utilities/widgets/input_utility.hpp"

namespace Kelvane::Zovavod {

template <class View>
void MetaBaseLocationController<View>::Initialize(View* view) {
  if (!view) return;
  _view = view;
  view->Initialize();
}

template <class View>
void MetaBaseLocationController<View>::DeInitialize() {
  // The field is emptied before the view is released, so code reached from `Release` finds no
  // view, and a second call does nothing.
  if (View* view = std::exchange(_view, nullptr).Get()) view->Release();
}

template <class View>
void MetaBaseLocationController<View>::SetVisible(bool isVisible) {
  View* view = _view.Get();
  if (!view) return;
  if (isVisible) {
    // The camera is applied and tracked before the view appears, so its first visible frame
    // already has the right lens.
    _cameraStack.ApplyCameraParams(view->GetCamera());
    _cameraStack.TrackCameraChanges(view->GetCamera());
  } else {
    _cameraStack.UntrackCameraChanges();
    OnBecameInvisible();
  }
  view->SetVisible(isVisible);
}

template <class View>
void MetaBaseLocationController<View>::ShiftCamera(float offset, float aspectRatio) {
  _cameraStack.ShiftCamera(offset, aspectRatio);
}

// A location without an intro of its own has nothing to wait for, so the task is already finished.
template <class View>
Task<> MetaBaseLocationController<View>::PlayIntroCutscene(CancellationToken) {
  return {};
}

template <class View>
LocationController<View>::LocationController(MetaCameraStack& cameraStack, MetaLocationsData& locationsData,
                                             Core::AudioService& audioService,
                                             LocationViewStateInfo& locationViewStateInfo,
                                             Core::IPlatformNavigationStack& navigationStack)
    : MetaBaseLocationController<View>(cameraStack),
      _locationsData(locationsData),
      _audioService(audioService),
      _locationViewStateInfo(locationViewStateInfo),
      _navigationStack(navigationStack) {}

template <class View>
void LocationController<View>::Initialize(View* view) {
  MetaBaseLocationController<View>::Initialize(view);
  if (!view) return;
  this->_cameraStack.ApplyCameraParams(view->GetCamera());
  this->_cameraStack.TrackCameraChanges(view->GetCamera());
  // The follow copies only the pose, so a cutscene's zoom reaches the base camera through the lens it applies.
  _cutsceneLens = FrameStreams::EveryFrame().Subscribe([this](Unit) {
    View* shown = this->GetView();
    // The stack must still be following this view's camera; otherwise a location that is no longer
    // shown would overwrite the lens of the one that is.
    if (shown && shown->IsCutscenePlaying() && this->_cameraStack.Follows(shown->GetCamera()))
      this->_cameraStack.ApplyCameraParams(shown->GetCamera());
  });
  // Buildings are first put in their starting look, hidden unless they are visible on start;
  // `ShowBuilt` or `ShowIdles` then brings back those with completed tasks.
  for (IBaseMetaLocationBuilding* building : view->Buildings()) building->PrepareToPlay();
  const LocationData data = ReadData();
  // A view without an intro counts as having shown it, so `ShowIdles` does not try to start one.
  _isIntroShown = view->HasIntro() ? data.IsIntroShown : true;
  for (const TaskData& task : data.Tasks)
    if (task.State == TaskState::Completed) AddBuiltBuilding(task.ItemId);
}

template <class View>
void LocationController<View>::DeInitialize() {
  // The per-frame lens reads the view and the camera stack, so it stops before either is let go.
  _cutsceneLens.Dispose();
  this->_cameraStack.UntrackCameraChanges();
  StopSounds();
  MetaBaseLocationController<View>::DeInitialize();
}

template <class View>
IBaseMetaLocationBuilding* LocationController<View>::FindBuilding(const std::string& buildingId) const {
  View* view = this->GetView();
  // A location without a view has had its fault logged already.
  if (!view) return nullptr;
  IBaseMetaLocationBuilding* building = view->GetBuilding(buildingId);
  if (!building) Log::Error(fmt::format("Location {} has no building with the step {}", Key(), buildingId));
  return building;
}

// Recounts the steps from the list of built ids, so it can run repeatedly without the index
// growing. A building with two of its three steps built is reset to −1 when first met, then goes
// to 0 and 1, and is returned once. The index is the number of built steps less one, whichever ids
// they are, so tasks are expected to be completed in step order.
template <class View>
std::vector<IBaseMetaLocationBuilding*> LocationController<View>::UpgradeBuiltBuildings() {
  std::vector<IBaseMetaLocationBuilding*> buildings;
  for (const std::string& id : _builtBuildings) {
    IBaseMetaLocationBuilding* building = FindBuilding(id);
    if (!building) continue;
    if (std::ranges::find(buildings, building) == buildings.end()) {
      building->ResetUpgradeIndex();
      buildings.push_back(building);
    }
    building->Upgrade();
  }
  return buildings;
}

// Only the looks are restored here: no sound, cutscene or intro starts, unlike in `ShowIdles`.
template <class View>
void LocationController<View>::ShowBuilt() {
  if (!this->GetView()) return;
  for (IBaseMetaLocationBuilding* building : UpgradeBuiltBuildings()) building->PlayIdle();
}

template <class View>
void LocationController<View>::ShowIdles() {
  View* view = this->GetView();
  if (!view) return;
  PlaySound(view->IdleSound());
  const std::vector<IBaseMetaLocationBuilding*> buildings = UpgradeBuiltBuildings();
  const LocationState state = ReadState();
  for (IBaseMetaLocationBuilding* building : buildings) {
    PlaySound(building->IdleSound());
    building->PlayIdle();
    // This has to follow `PlayIdle`, which starts the very loops that a timeline building may stop
    // for the cutscene.
    if (state == LocationState::Built) building->PrepareToCutscene();
  }
  if (state == LocationState::Built) {
    view->PlayIdleCutscene(false);
    PlaySound(view->CutsceneIdleSound());
  } else if (!_isIntroShown) {
    // The intro runs on its own and is not waited for here; `IntroTask` is the way to wait for it.
    // The flag then keeps a later `ShowIdles` from playing it again on this controller.
    PlayIntroCutscene({}).Forget();
    _isIntroShown = true;
  }
}

template <class View>
Task<std::vector<Vec3>> LocationController<View>::PlayConstruction(std::string buildingId) {
  // Both guards last until the coroutine ends, through the show and the delay after it, and are
  // released on an early return or an exception too.
  const Disposable input = Utilities::InputUtility::DisableEventSystem();
  const Disposable back = _navigationStack.Block();
  IBaseMetaLocationBuilding* building = FindBuilding(buildingId);
  if (!building) co_return std::vector<Vec3>{};
  AddBuiltBuilding(buildingId);
  // The index moves on from where `ShowBuilt` or `ShowIdles` left it. With two steps standing it
  // goes from 1 to 2, which is also what a recount gives now that the id is in the list.
  building->Upgrade();
  PlaySound(building->ShowSound());
  const std::vector<Vec3> positions = co_await building->PlayShow();
  PlaySound(MetaVfxSounds::CompleteConstruction);
  co_await Delay(ConstructionShowDelay);
  PlaySound(building->IdleSound());
  // The points are converted after the delay, so they match the camera as it stands when the
  // caller gets them.
  co_return this->_cameraStack.WorldToUiPositions(positions);
}

// Finished at once when no intro has been started. The source is kept after the intro, so late
// callers pass straight through.
template <class View>
Task<> LocationController<View>::IntroTask() {
  return _introCompletionSource ? _introCompletionSource->GetTask() : Task<>();
}

template <class View>
bool LocationController<View>::HasIntro() const {
  const View* view = this->GetView();
  return view && view->HasIntro();
}

template <class View>
Task<> LocationController<View>::PlayIntroCutscene(CancellationToken token) {
  View* view = this->GetView();
  if (!view || !view->HasIntro()) co_return;
  Host::Current().KeepScreenAwake(true);
  const CompletionSource<> completion;
  // Stored before the cutscene is waited for, so that whoever asks for `IntroTask` during the
  // intro gets a task that ends with it.
  _introCompletionSource = completion;
  // However the intro ends, the screen may sleep again and its waiters go on.
  const Disposable complete([completion] {
    Host::Current().KeepScreenAwake(false);
    completion.TrySetResult();
  });
  PlaySound(view->IntroCutsceneSound());
  co_await view->PlayIntroCutscene(token);
}

template <class View>
Task<> LocationController<View>::StartCutsceneSound() {
  const View* view = this->GetView();
  if (view) co_await PlaySoundAsync(view->CutsceneSound());
}

template <class View>
Task<> LocationController<View>::PlayCutscene(bool isFull, CancellationToken token) {
  View* view = this->GetView();
  if (!view) co_return;
  // Input stays free: a preview's close button and the back key end its cutscene, and a construction holds input
  // itself.
  if (isFull) this->_cameraStack.SetPreviewCullingMask();
  Host::Current().KeepScreenAwake(true);
  _locationViewStateInfo.SetState(LocationViewState::CutsceneStarted);
  // However the cutscene ends, the screen is handed back.
  const Disposable finished([this, isFull] {
    _locationViewStateInfo.SetState(LocationViewState::CutsceneFinished);
    Host::Current().KeepScreenAwake(false);
    if (isFull) this->_cameraStack.RevertCullingMask();
  });
  // The view gets a step to run before playing. A full cutscene gets an empty one and so does not
  // start the cutscene sound here; otherwise the step plays that sound.
  std::function<Task<>()> beforePlay = [] { return Task<>(); };
  if (!isFull) beforePlay = [this] { return StartCutsceneSound(); };
  co_await view->PlayCutscene(isFull, std::move(beforePlay), token);
  // Reached only when the view's cutscene returns normally; an exception skips it, while
  // `finished` still runs. On the normal path this sound is requested before the state turns to
  // `CutsceneFinished`.
  PlaySound(view->CutsceneIdleSound());
}

template <class View>
void LocationController<View>::StopCutscene() {
  View* view = this->GetView();
  if (!view) return;
  view->StopCutscene();
  for (const std::string& key : {view->IdleSound(), view->CutsceneSound(), view->CutsceneIdleSound()}) StopSound(key);
}

// Ids are kept unique because a recount upgrades once per entry: the same id listed twice would
// push its building one step too far.
template <class View>
void LocationController<View>::AddBuiltBuilding(const std::string& buildingId) {
  if (std::ranges::find(_builtBuildings, buildingId) == _builtBuildings.end()) _builtBuildings.push_back(buildingId);
}

template <class View>
void LocationController<View>::PlaySound(const std::string& key) {
  if (!key.empty()) PlaySoundAsync(key).Forget();
}

// The key is taken by value, so the coroutine owns its text even after the caller's string is
// gone. An empty key means no sound.
template <class View>
Task<> LocationController<View>::PlaySoundAsync(std::string key) {
  if (key.empty()) co_return;
  co_await _audioService.PlaySound(Core::SoundKey(std::move(key)));
}

template <class View>
void LocationController<View>::PlaySound(Core::SoundKey key) {
  _audioService.PlaySound(std::move(key)).Forget();
}

template <class View>
void LocationController<View>::StopSound(const std::string& key) {
  if (!key.empty()) _audioService.StopSound(Core::SoundKey(key)).Forget();
}

// Stops by category rather than by key, so it covers the building sounds too, without a record of
// what was started.
template <class View>
void LocationController<View>::StopSounds() {
  std::vector<std::string> categories;
  for (const Core::SoundTable& table : AudioCategories::LocationsSounds()) categories.emplace_back(table.Name);
  _audioService.StopAllSoundsInCategories(categories).Forget();
}

// The template bodies live in this source file, so other files can link only against the views
// instantiated here. The space view gets just the base controller; a further view type needs its
// own line.
template class MetaBaseLocationController<RegularLocationView>;
template class MetaBaseLocationController<EventLocationView>;
template class MetaBaseLocationController<SpaceLocationView>;
template class LocationController<RegularLocationView>;
template class LocationController<EventLocationView>;

// The regular controller looks its location up by location id and the event one by event id; this
// is where the two kinds part in reading their progress.
LocationData RegularLocationController::ReadData() const { return _locationsData.GetData(_locationId); }
LocationState RegularLocationController::ReadState() const { return _locationsData.GetState(_locationId); }
LocationData EventLocationController::ReadData() const { return _locationsData.GetEventData(_eventId); }
LocationState EventLocationController::ReadState() const { return _locationsData.GetEventState(_eventId); }

}  // namespace Kelvane::Zovavod
