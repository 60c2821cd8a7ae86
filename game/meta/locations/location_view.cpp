/*
 * Gathers a location's buildings, plays its intro, completion and idle timelines, and tears the
 * location down. `Initialize` has to come first: it fills the building list and creates the
 * observers by which the waits learn that a cutscene has ended. `PlayCutscene` prepares the
 * buildings, runs the caller's task, plays a timeline, waits for its stop and moves on to the
 * idle. The waits also end through a cancellation source of the view's own, which `Release`
 * cancels.
 */
#include "game/meta/locations/location_view.hpp"

#include "engine/animation/timeline_player.hpp"
#include "engine/async/waits.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/node.hpp"
#include "game/meta/locations/buildings.hpp"

namespace Kelvane::Zovavod {

void LocationView::Describe(Type<LocationView>& type) {
  type.Bases<Component, IMetaLocationView>();
  type.Field("_camera", &LocationView::_camera);
  type.Field("_introCutsceneTimeline", &LocationView::_introCutsceneTimeline);
  type.Field("_shortCutsceneTimeline", &LocationView::_shortCutsceneTimeline);
  type.Field("_fullCutsceneTimeline", &LocationView::_fullCutsceneTimeline);
  type.Field("_idleCutsceneTimeline", &LocationView::_idleCutsceneTimeline);
  type.Field("_fullIdleCutsceneTimeline", &LocationView::_fullIdleCutsceneTimeline);
  type.Field("_waitBuildingBeforeCutscene", &LocationView::_waitBuildingBeforeCutscene);
  type.Field("_introCutsceneSound", &LocationView::_introCutsceneSound);
  type.Field("_idleSound", &LocationView::_idleSound);
  type.Field("_cutsceneSound", &LocationView::_cutsceneSound);
  type.Field("_cutsceneIdleSound", &LocationView::_cutsceneIdleSound);
}

Camera& LocationView::GetCamera() const {
  if (!_camera) throw std::logic_error(GetNode().Path() + ": the location view has no _camera");
  return *_camera;
}

void LocationView::Initialize() {
  _buildings = GetNode().GetComponentsInChildren<IBaseMetaLocationBuilding>();
  for (IBaseMetaLocationBuilding* building : _buildings) building->Initialize();
  // Only the timelines that a method here waits for get an observer, so the two idle ones have
  // none. A missing timeline leaves its observer null, which `WaitStopped` takes as already
  // stopped.
  if (TimelinePlayer* intro = _introCutsceneTimeline.Get())
    _introCutsceneObserver = std::make_unique<TimelineObserver>(*intro);
  if (TimelinePlayer* shortCutscene = _shortCutsceneTimeline.Get())
    _shortCutsceneObserver = std::make_unique<TimelineObserver>(*shortCutscene);
  if (TimelinePlayer* full = _fullCutsceneTimeline.Get())
    _fullCutsceneObserver = std::make_unique<TimelineObserver>(*full);
  if (TimelinePlayer* idle = _idleCutsceneTimeline.Get()) TimelineUtils::WriteAnimatorDefaultValues(*idle);
}

void LocationView::Release() {
  // Cancelled first, so that pending waits end while the observers they listen to still exist.
  _released.Cancel();
  for (IBaseMetaLocationBuilding* building : std::exchange(_buildings, {})) building->Release();
  _introCutsceneObserver.reset();
  _shortCutsceneObserver.reset();
  _fullCutsceneObserver.reset();
  GetNode().Destroy();
}

void LocationView::SetVisible(bool isVisible) { GetNode().SetActive(isVisible); }

IBaseMetaLocationBuilding* LocationView::GetBuilding(const std::string& buildingId) const {
  const auto found = std::ranges::find_if(_buildings, [&](auto* building) { return building->HasId(buildingId); });
  return found == _buildings.end() ? nullptr : *found;
}

bool LocationView::IsCutscenePlaying() const {
  for (const Ref<TimelinePlayer>& timeline : {_introCutsceneTimeline, _shortCutsceneTimeline, _fullCutsceneTimeline,
                                              _idleCutsceneTimeline, _fullIdleCutsceneTimeline})
    if (const TimelinePlayer* player = timeline.Get(); player && player->IsPlaying()) return true;
  return false;
}

// Cancelling either token ends the wait as normally as a stop does, so a caller that must tell
// them apart checks the tokens afterwards. `linked` lives in the coroutine's frame for as long as
// the wait lasts.
Task<> LocationView::WaitStopped(TimelineObserver* observer, CancellationToken token) const {
  if (!observer) co_return;
  const CancellationSource linked = CancellationSource::Linked({token, _released.Token()});
  co_await First(observer->StateChanged().Where([](TimelineState state) { return state == TimelineState::Stopped; }),
                 linked.Token())
      .UnlessCanceled();
}

Task<> LocationView::PlayIntroCutscene(CancellationToken token) {
  TimelinePlayer* intro = _introCutsceneTimeline.Get();
  if (!intro) co_return;
  // The wait is set up before `Play`, so that a stop that comes at once is not missed.
  const Task<> stopped = WaitStopped(_introCutsceneObserver.get(), token);
  intro->Play();
  co_await stopped;
}

Task<> LocationView::PlayCutscene(bool isFull, std::function<Task<>()> beforePlayTask, CancellationToken token) {
  for (IBaseMetaLocationBuilding* building : _buildings) building->SetVisible(true);
  if (isFull) {
    for (IBaseMetaLocationBuilding* building : _buildings) building->PrepareToCutscene();
    co_await beforePlayTask();
    if (TimelinePlayer* full = _fullCutsceneTimeline.Get()) {
      const Task<> stopped = WaitStopped(_fullCutsceneObserver.get(), token);
      full->SetTime(0);
      full->Play();
      co_await stopped;
    }
  } else {
    // The short cutscene waits for this building's idle task before any building is prepared; the
    // full one starts without that wait.
    if (TimelineBuilding* waited = _waitBuildingBeforeCutscene.Get()) {
      const CancellationSource linked = CancellationSource::Linked({token, _released.Token()});
      co_await First(waited->IdleWrapped(), linked.Token()).UnlessCanceled();
      // A cancel during the wait leaves here, with the buildings not yet prepared and neither the
      // cutscene nor the idle started.
      if (token.IsCancellationRequested()) co_return;
    }
    for (IBaseMetaLocationBuilding* building : _buildings) building->PrepareToCutscene();
    co_await beforePlayTask();
    if (TimelinePlayer* shortCutscene = _shortCutsceneTimeline.Get()) {
      const Task<> stopped = WaitStopped(_shortCutsceneObserver.get(), token);
      shortCutscene->SetTime(0);
      shortCutscene->Play();
      co_await stopped;
    }
  }
  // The wait ends alike on a stop and on a cancel, so both sources are asked before the idle
  // starts. A location without this cutscene's timeline goes straight on to its idle.
  if (!token.IsCancellationRequested() && !_released.IsCancellationRequested()) PlayIdleCutscene(isFull);
}

// The intro is not in this list, so it plays on.
void LocationView::StopCutscene() {
  for (const Ref<TimelinePlayer>& timeline :
       {_fullCutsceneTimeline, _shortCutsceneTimeline, _idleCutsceneTimeline, _fullIdleCutsceneTimeline})
    if (TimelinePlayer* player = timeline.Get()) player->Stop();
}

// A full idle that is asked for but not set falls back to the ordinary one; with neither, nothing
// plays.
void LocationView::PlayIdleCutscene(bool isFullIdleRequested) {
  TimelinePlayer* idle =
      isFullIdleRequested && _fullIdleCutsceneTimeline ? _fullIdleCutsceneTimeline.Get() : _idleCutsceneTimeline.Get();
  if (idle) idle->Play();
}

}  // namespace Kelvane::Zovavod
