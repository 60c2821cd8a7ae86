/*
 * Runs the space location's motion: a camera pose or flight chosen by the doors' state, and idle
 * plays repeated at random intervals. `SpaceLocationAnimation` starts one loop per object, and
 * each round waits inside `SpaceObjectAnimation::Play` until the play finishes or is stopped. That
 * wait hangs on `_playToken`, while `_cts` cancels the timers around it. A pause cancels the timer
 * but keeps the token, so the same play can be finished after the resume.
 */
#include "game/meta/locations/space_location_animation.hpp"

#include "engine/animation/animator.hpp"
#include "engine/animation/tweens.hpp"
#include "engine/async/time.hpp"
#include "engine/async/waits.hpp"
#include "engine/base/random.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/node.hpp"

namespace Kelvane::Zovavod {

Task<> SpaceCameraAnimation::Play() {
  Camera* camera = _camera.Get();
  if (!camera) co_return;
  Node& node = camera->GetNode();
  const SpaceCameraData& data = _cameraData;
  switch (_state) {
    case SpaceLocationState::None:
      co_return;
    case SpaceLocationState::Closed:
      node.SetPosition(data.StartPosition);
      node.SetRotation(FromEuler(data.StartRotation));
      co_return;
    case SpaceLocationState::Opened:
      node.SetPosition(data.EndPosition);
      node.SetRotation(FromEuler(data.EndRotation));
      co_return;
    case SpaceLocationState::Opening:
      break;
  }
  // The flight starts from the start pose wherever the camera was before.
  node.SetPosition(data.StartPosition);
  node.SetRotation(FromEuler(data.StartRotation));
  // Move and turn share one duration, so they end together. The curve shapes the move alone, and
  // without keys the tween keeps its own ease.
  Tween move = Tweens::Move(node, data.EndPosition, data.Duration);
  if (!data.Curve.Keys.empty()) move = move.SetEase(data.Curve);
  const Sequence flight = Tweens::Sequence(node).Append(move).Join(
      Tweens::Rotate(node, FromEuler(data.EndRotation), data.Duration).SetEase(Ease::Linear));
  // The camera's scene may end before the flight: the flight goes with it.
  const Disposable kill([flight] { flight.Kill(); });
  co_await flight.AsTask().UnlessCanceled();
}

// Returns after one whole play, or early when the wait is cancelled or the animator is gone. The
// length of the play is not known beforehand: it comes from the state that the animator reports
// entering.
Task<> SpaceObjectAnimation::Play(float delay) {
  _cts.emplace();
  const CancellationToken token = _cts->Token();
  if (!co_await Delay(delay, Clock::Scaled, token).UnlessCanceled()) co_return;
  Animator* animator = _animator.Get();
  if (!animator) {
    _cts.reset();
    co_return;
  }
  _isPlaying = true;
  animator->SetTrigger("play");
  _playToken.emplace();
  const Task<> played = _playToken->GetTask();
  const Disposable entries = animator->OnStateEntered().Subscribe([this](const Animator::StateChange& change) {
    if (_playToken && _cts) OnStateEnter(change.Length, _cts->Token());
  });
  co_await played.UnlessCanceled();
  // Cancelled rather than dropped: a finish still waiting for a state of this play must not end the next one.
  if (_cts) std::exchange(_cts, std::nullopt)->Cancel();
}

void SpaceObjectAnimation::OnStateEnter(float stateLength, CancellationToken token) {
  if (_playToken) FinishPlayWithDelay(stateLength, token).Forget();
}

Task<> SpaceObjectAnimation::FinishPlayWithDelay(float delay, CancellationToken token) {
  if (delay > 0) {
    // Noted for `Pause`. After a resume these hold the remainder and its start, so repeated pauses
    // add up: a 3 s clip paused after 1 s resumes with 2 s, and paused again 0.5 s later has 1.5 s
    // left.
    _clipLength = delay;
    _startTime = Time::UtcNow();
    if (!co_await Delay(delay, Clock::Scaled, token).UnlessCanceled()) co_return;
  }
  if (!_playToken) co_return;
  _isPlaying = false;
  // The token is taken out before it is completed, so code that the completion resumes cannot find
  // the old one or have a new one wiped.
  std::exchange(_playToken, std::nullopt)->TrySetResult();
}

void SpaceObjectAnimation::Pause() {
  if (_cts) std::exchange(_cts, std::nullopt)->Cancel();
  // During the wait before a play there is nothing to keep: cancelling has ended it, and `UnPause`
  // will ignore this object.
  if (!_isPlaying) return;
  _pauseTime = Time::UtcNow();
  _isPlaying = false;
  _isPaused = true;
}

void SpaceObjectAnimation::UnPause() {
  if (!_isPaused) return;
  _isPlaying = true;
  _isPaused = false;
  const float remaining = _clipLength - float(TotalSeconds(_pauseTime - _startTime));
  _cts.emplace();
  // When nothing remains, the finish skips its wait and ends the play at once.
  FinishPlayWithDelay(remaining, _cts->Token()).Forget();
}

void SpaceObjectAnimation::Stop() {
  if (_cts) std::exchange(_cts, std::nullopt)->Cancel();
  _isPlaying = false;
  _isPaused = false;
  // Completing the token lets a `Play` that is waiting on it return; otherwise its loop would
  // hang.
  if (_playToken) std::exchange(_playToken, std::nullopt)->TrySetResult();
}

// The animators must not be null, as each is used at once.
void SpaceLocationAnimation::Initialize(const std::vector<Animator*>& animators, float minDelay, float maxDelay) {
  _minDelay = minDelay;
  _maxDelay = maxDelay;
  for (Animator* animator : animators) {
    animator->KeepStateOnDisable = true;
    auto animation = std::make_shared<SpaceObjectAnimation>();
    animation->Initialize(*animator);
    _spaceAnimations.push_back(std::move(animation));
  }
}

// Call once until `Stop`: each call starts another loop for every object.
void SpaceLocationAnimation::Play() {
  _isPlaying = true;
  for (const auto& animation : _spaceAnimations) PlaySpaceAnimation(animation).Forget();
}

// The loop holds its own share of the object, which therefore outlives the clearing in `Release`.
// With delays of 2 and 6, a draw of 0 gives 2, a draw halfway gives about 4 and the highest gives
// 6.
Task<> SpaceLocationAnimation::PlaySpaceAnimation(std::shared_ptr<SpaceObjectAnimation> spaceAnimation) {
  while (_isPlaying) {
    // Both ends may be drawn.
    const float delay = _minDelay + (_maxDelay - _minDelay) * float(Random::Effects().Next()) / float(UINT32_MAX);
    // A wait cut short by a pause ends the play, and the next wait starts at once.
    co_await spaceAnimation->Play(delay);
  }
}

void SpaceLocationAnimation::Stop() {
  // Cleared first, so that a loop resumed by the stops below sees it and ends instead of starting
  // another round.
  _isPlaying = false;
  for (const auto& animation : _spaceAnimations) animation->Stop();
}

void SpaceLocationAnimation::Pause() {
  for (const auto& animation : _spaceAnimations) animation->Pause();
}

void SpaceLocationAnimation::UnPause() {
  for (const auto& animation : _spaceAnimations) animation->UnPause();
}

void SpaceLocationAnimation::Release() {
  Stop();
  for (const auto& animation : _spaceAnimations) animation->Stop();
  _spaceAnimations.clear();
}

}  // namespace Kelvane::Zovavod
