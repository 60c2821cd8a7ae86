#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/timeline_observer.hpp"
#include "engine/async/task.hpp"
#include "engine/base/disposable.hpp"
#include "engine/base/math.hpp"
#include "engine/reactive/subject.hpp"
#include "engine/scene/component.hpp"

namespace Kelvane {
class Animator;
class TimelinePlayer;
}  // namespace Kelvane

namespace Kelvane::Zovavod {

/// One step of a building: what a bought task builds or upgrades.
struct BaseBuildingData {
  static void Describe(Type<BaseBuildingData>& type);

  /// The item id of the task that builds it.
  std::string Id;
  /// Where the building's dust flies from once the step stands.
  std::vector<Ref<Node>> Transforms;
  /// Shown when the step has been built, hidden at the next idle.
  std::vector<Ref<Node>> CompleteEffects;
  std::string ShowSound;
  std::string IdleSound;
};

struct TimelineBuildingData : BaseBuildingData {
  static void Describe(Type<TimelineBuildingData>& type);

  /// Ends by itself: its wrap mode is Hold or None.
  Ref<TimelinePlayer> ShowTimeline;
  /// Loops.
  Ref<TimelinePlayer> IdleTimeline;
  /// The show waits until the step before has finished a round of its idle.
  bool IsWaitIdleBeforeUpgrade = true;
};

/// A building of a location as its controller sees it: a list of steps, of which it shows one.
class IBaseMetaLocationBuilding {
 public:
  virtual ~IBaseMetaLocationBuilding() = default;

  /// Of the current step.
  virtual const std::string& ShowSound() const = 0;
  virtual const std::string& IdleSound() const = 0;
  /// Any step's, in exactly that spelling.
  virtual bool HasId(const std::string& id) const = 0;
  virtual void Initialize() = 0;
  virtual void Release() = 0;
  virtual void ResetUpgradeIndex() = 0;
  virtual void Upgrade() = 0;
  virtual void SetVisible(bool isVisible) = 0;
  virtual void PlayIdle() = 0;
  /// The world positions of the new step's effect points.
  virtual Task<std::vector<Vec3>> PlayShow() = 0;
  virtual void PrepareToPlay() = 0;
  virtual void PrepareToCutscene() = 0;
};

/// The common part of the buildings over their kind of step. The step index is −1 until the first `Upgrade`.
template <class T>
class BaseMetaLocationBuilding : public Component, public IBaseMetaLocationBuilding {
 public:
  static void Describe(Type<BaseMetaLocationBuilding>& type) {
    type.template Bases<Component, IBaseMetaLocationBuilding>();
    type.Field("_upgradesData", &BaseMetaLocationBuilding::_upgradesData);
  }

  const std::vector<T>& UpgradesData() const { return _upgradesData; }
  int UpgradeIndex() const { return _upgradeIndex; }

  const std::string& ShowSound() const override { return Current() ? Current()->ShowSound : Empty(); }
  const std::string& IdleSound() const override { return Current() ? Current()->IdleSound : Empty(); }
  bool HasId(const std::string& id) const override {
    return std::ranges::any_of(_upgradesData, [&id](const T& step) { return step.Id == id; });
  }
  void Initialize() override {}
  void Release() override {}
  void ResetUpgradeIndex() override { _upgradeIndex = -1; }
  void Upgrade() override { ++_upgradeIndex; }
  void SetVisible(bool isVisible) override { GetNode().SetActive(isVisible); }
  void PlayIdle() override {
    SetVisible(true);
    PlayIdleAt(_upgradeIndex);
  }
  Task<std::vector<Vec3>> PlayShow() override {
    SetVisible(true);
    return PlayShowAt(_upgradeIndex);
  }
  void PrepareToPlay() override { SetVisible(false); }
  void PrepareToCutscene() override {}

  /// Where the current step's effect points stand, in their order.
  std::vector<Vec3> GetBuildingPositions() const {
    std::vector<Vec3> positions;
    if (const T* step = Current())
      for (const Ref<Node>& point : step->Transforms)
        if (point) positions.push_back(point->Position());
    return positions;
  }

  /// Shown: the current step's effects only. Hidden: every step's.
  void SetCompleteEffectsVisible(bool isVisible) {
    if (!isVisible) {
      for (const T& step : _upgradesData) SetEffectsVisible(step.CompleteEffects, false);
    } else if (const T* step = Current()) {
      SetEffectsVisible(step->CompleteEffects, true);
    }
  }

  static void SetEffectsVisible(const std::vector<Ref<Node>>& effects, bool isVisible) {
    for (const Ref<Node>& effect : effects)
      if (effect) effect->SetActive(isVisible);
  }

 protected:
  /// A step that the list does not have shows nothing.
  virtual void PlayIdleAt(int upgradeIndex) = 0;
  virtual Task<std::vector<Vec3>> PlayShowAt(int upgradeIndex) = 0;

  /// Null before the first step and past the last.
  const T* Step(int index) const {
    return index >= 0 && size_t(index) < _upgradesData.size() ? &_upgradesData[size_t(index)] : nullptr;
  }
  const T* Current() const { return Step(_upgradeIndex); }

 private:
  static const std::string& Empty() {
    static const std::string empty;
    return empty;
  }

  std::vector<T> _upgradesData;
  int _upgradeIndex = -1;
};

/// Runs one step of a timeline building: its show, then its idle loop, and says when the loop starts over.
class TimelineBuildingControl final : public Object {
 public:
  void Initialize(Ref<TimelinePlayer> showTimeline, Ref<TimelinePlayer> idleTimeline);
  void Release();
  /// Starts the idle loop.
  void PlayIdle();
  void StopIdle();
  /// Rewinds the show and plays it to its end, then starts the idle loop.
  Task<> PlayShow();
  Observable<> IdleWrapped() const { return _idleWrapped; }

 private:
  DisposableSet _disposables;
  Ref<TimelinePlayer> _showTimeline;
  Ref<TimelinePlayer> _idleTimeline;
  std::unique_ptr<TimelineObserver> _showTimelineObserver;
  std::unique_ptr<TimelineObserver> _idleTimelineObserver;
  std::optional<CompletionSource<>> _showToken;
  Subject<> _idleWrapped;
};

/// A building driven by one show timeline and one looping idle timeline per step.
class TimelineBuilding final : public BaseMetaLocationBuilding<TimelineBuildingData> {
 public:
  static void Describe(Type<TimelineBuilding>& type);

  void Initialize() override;
  void Release() override;
  void PrepareToCutscene() override;

  /// Once each time the idle loop of any step starts over.
  Observable<> IdleWrapped() const { return _idleWrapped; }
  /// Null for a step that the building does not have.
  TimelineBuildingControl* GetBuildingControl(int index) const;

 protected:
  void PlayIdleAt(int upgradeIndex) override;
  Task<std::vector<Vec3>> PlayShowAt(int upgradeIndex) override;

 private:
  bool _isIdleDisabledOnCutscene = false;
  std::vector<std::shared_ptr<TimelineBuildingControl>> _buildingControls;
  Subject<> _idleWrapped;
  DisposableSet _disposables;
};

/// Drives a building's animator: a trigger "idle", "idle1", "idle2"... for the idle of each step, and "show" for a
/// show, which ends with the state it enters.
class AnimatorBuildingControl final : public Object {
 public:
  /// Seconds a show takes when the animator has no states to say so.
  static constexpr float DefaultShowTime = 3;

  void Initialize(Animator& animator, std::vector<std::string> upgradesId);
  void Release();
  void PlayIdle(int upgradeIndex);
  Task<> PlayShow(int upgradeIndex, bool forceShowTrigger);
  /// "idle" below 1, else "idle{index}".
  std::string GetIdleTriggerName(int idleIndex) const;
  bool HasAnimatorParameter(std::string_view name) const;

 private:
  Ref<Animator> _animator;
  std::vector<std::string> _upgradesId;
  std::vector<std::string> _idleTriggers;
  std::optional<CompletionSource<>> _showToken;
};

/// A building driven by an `Animator` on its own node.
class AnimatorBuilding final : public BaseMetaLocationBuilding<BaseBuildingData> {
 public:
  static void Describe(Type<AnimatorBuilding>& type);

  void Initialize() override;
  void Release() override;
  void PrepareToPlay() override { SetVisible(_isVisibleOnStart); }

 protected:
  void PlayIdleAt(int upgradeIndex) override;
  Task<std::vector<Vec3>> PlayShowAt(int upgradeIndex) override;

 private:
  bool _isVisibleOnStart = false;
  std::shared_ptr<AnimatorBuildingControl> _animatorBuildingControl;
};

}  // namespace Kelvane::Zovavod
