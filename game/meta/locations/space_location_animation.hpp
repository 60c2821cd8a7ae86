#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/animation/animator.hpp"
#include "engine/async/cancellation.hpp"
#include "engine/async/task.hpp"
#include "engine/base/date_time.hpp"
#include "engine/base/disposable.hpp"
#include "engine/scene/ref.hpp"
#include "game/meta/camera/meta_camera_stack.hpp"
#include "game/meta/locations/space_location_view.hpp"

namespace Kelvane::Zovavod {

/// The camera of the space location by its doors: at the start pose while they are closed, flying to the end pose as
/// they open, at the end pose once open.
class SpaceCameraAnimation final : public Object, public ICameraStackAnimation {
 public:
  void Initialize(SpaceCameraData cameraData) { _cameraData = std::move(cameraData); }
  void SetState(SpaceLocationState state) { _state = state; }
  void Setup(Camera& camera) override { _camera = camera; }
  /// Ends when the flight does; a flight cut short is killed.
  Task<> Play() override;

 private:
  Ref<Camera> _camera;
  SpaceCameraData _cameraData;
  SpaceLocationState _state = SpaceLocationState::None;
};

/// One object of the space location that now and then plays its "play" animation: the trigger is set, and the play
/// lasts as long as the state that it enters. A pause keeps what is left of the play for the resume.
class SpaceObjectAnimation final : public Object {
 public:
  void Initialize(Animator& animator) { _animator = animator; }
  /// After `delay` seconds of game time, one play; a pause during the wait ends it without playing.
  Task<> Play(float delay);
  void Stop();
  void Pause();
  void UnPause();
  void Release() { Stop(); }
  bool IsPlaying() const { return _isPlaying; }
  bool IsPaused() const { return _isPaused; }

  /// The state that the play entered, which it lasts.
  void OnStateEnter(float stateLength, CancellationToken token);
  Task<> FinishPlayWithDelay(float delay, CancellationToken token);

 private:
  Ref<Animator> _animator;
  std::optional<CompletionSource<>> _playToken;
  std::optional<CancellationSource> _cts;
  bool _isPlaying = false;
  bool _isPaused = false;
  float _clipLength = 0;
  DateTime _startTime;
  DateTime _pauseTime;
};

/// The idles of the space location's objects: each plays, waits a random while between the two delays, and plays again,
/// for as long as the animation plays.
class SpaceLocationAnimation final : public Object {
 public:
  /// The animators keep their state while their objects are hidden.
  void Initialize(const std::vector<Animator*>& animators, float minDelay, float maxDelay);
  void Play();
  /// Ends every loop and every pending play.
  void Stop();
  void Pause();
  void UnPause();
  void Release();
  Task<> PlaySpaceAnimation(std::shared_ptr<SpaceObjectAnimation> spaceAnimation);

  const std::vector<std::shared_ptr<SpaceObjectAnimation>>& Animations() const { return _spaceAnimations; }
  bool IsPlaying() const { return _isPlaying; }

 private:
  std::vector<std::shared_ptr<SpaceObjectAnimation>> _spaceAnimations;
  bool _isPlaying = false;
  float _minDelay = 0;
  float _maxDelay = 0;
};

}  // namespace Kelvane::Zovavod
