#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/timeline_observer.hpp"
#include "engine/async/cancellation.hpp"
#include "engine/async/task.hpp"
#include "engine/scene/component.hpp"

namespace Kelvane {
class Camera;
class TimelinePlayer;
}  // namespace Kelvane

namespace Kelvane::Zovavod {

class IBaseMetaLocationBuilding;
class TimelineBuilding;

/// A location view as the base controller sees it.
class IMetaLocationView {
 public:
  virtual ~IMetaLocationView() = default;
  virtual Camera& GetCamera() const = 0;
  virtual void Initialize() = 0;
  virtual void Release() = 0;
  virtual void SetVisible(bool isVisible) = 0;
};

/// The root of a location's template: its camera, its buildings, its cutscenes and the keys of its sounds.
class LocationView : public Component, public IMetaLocationView {
 public:
  static void Describe(Type<LocationView>& type);

  Camera& GetCamera() const override;
  const std::vector<IBaseMetaLocationBuilding*>& Buildings() const { return _buildings; }
  const std::string& IntroCutsceneSound() const { return _introCutsceneSound; }
  const std::string& IdleSound() const { return _idleSound; }
  const std::string& CutsceneSound() const { return _cutsceneSound; }
  const std::string& CutsceneIdleSound() const { return _cutsceneIdleSound; }
  bool HasIntro() const { return bool(_introCutsceneTimeline); }
  TimelinePlayer* FullCutsceneTimeline() const { return _fullCutsceneTimeline.Get(); }
  /// Whether one of the location's cutscenes (the intro, a completion or an idle one) is playing: they move the camera
  /// and zoom its lens.
  bool IsCutscenePlaying() const;

  /// Finds the buildings under it, inactive ones included, and watches the cutscenes.
  void Initialize() override;
  /// Releases the buildings and the watchers, and destroys the location.
  void Release() override;
  void SetVisible(bool isVisible) override;
  /// The first building with a step of that id, or null.
  IBaseMetaLocationBuilding* GetBuilding(const std::string& buildingId) const;

  /// Until the intro has stopped, or the token is cancelled, which leaves it running.
  Task<> PlayIntroCutscene(CancellationToken token);
  /// The completion cutscene, or the full one of a preview, then the idle cutscene unless the token was cancelled.
  /// `beforePlayTask` starts just before the cutscene's timeline.
  Task<> PlayCutscene(bool isFull, std::function<Task<>()> beforePlayTask, CancellationToken token);
  void StopCutscene();
  void PlayIdleCutscene(bool isFullIdleRequested);

 private:
  /// Ends when the timeline stops, or quietly with the token; the observer is watched from the call on.
  Task<> WaitStopped(TimelineObserver* observer, CancellationToken token) const;

  Ref<Camera> _camera;
  Ref<TimelinePlayer> _introCutsceneTimeline;
  Ref<TimelinePlayer> _shortCutsceneTimeline;
  Ref<TimelinePlayer> _fullCutsceneTimeline;
  Ref<TimelinePlayer> _idleCutsceneTimeline;
  Ref<TimelinePlayer> _fullIdleCutsceneTimeline;
  Ref<TimelineBuilding> _waitBuildingBeforeCutscene;
  std::string _introCutsceneSound;
  std::string _idleSound;
  std::string _cutsceneSound;
  std::string _cutsceneIdleSound;

  std::vector<IBaseMetaLocationBuilding*> _buildings;
  std::unique_ptr<TimelineObserver> _introCutsceneObserver;
  std::unique_ptr<TimelineObserver> _shortCutsceneObserver;
  std::unique_ptr<TimelineObserver> _fullCutsceneObserver;
  /// Cancelled by `Release`, so that no wait outlives the view's watchers.
  CancellationSource _released;
};

/// A location of the regular game.
class RegularLocationView final : public LocationView {
 public:
  static void Describe(Type<RegularLocationView>& type) { type.Bases<LocationView>(); }
};

/// The location of a time-limited event.
class EventLocationView final : public LocationView {
 public:
  static void Describe(Type<EventLocationView>& type) { type.Bases<LocationView>(); }
};

}  // namespace Kelvane::Zovavod
