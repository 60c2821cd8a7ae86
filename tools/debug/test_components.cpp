/*
 * Four independent components for trying things by hand: a template placed on level reset, a
 * cancellable tween, a light cookie and a size match between two drawables. They share no state.
 * Each works on its own node or on references set through its described fields.
 */
#include "tools/debug/test_components.hpp"

#include <cmath>

#include "engine/animation/tweens.hpp"
#include "engine/async/time.hpp"
#include "engine/base/log.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/spot_light.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/node.hpp"
#include "engine/scene/roster.hpp"
#include "game/core_game/rules/level_state.hpp"

namespace Kelvane::Tools {

void UfoTest::Describe(Type<UfoTest>& type) {
  type.Bases<Component>();
  type.Field("_ufoPrefab", &UfoTest::_ufoPrefab);
}

void UfoTest::Construct(Zovavod::ILevelState& levelState) {
  constexpr int TestLevel = 24;
  Own(levelState.OnResetLevel().Subscribe([this](const std::shared_ptr<Zovavod::LevelInfo>& level) {
    // Runs on each reset, whichever level comes, so the copy goes when another level starts and a
    // replay of the test level does not add a second one.
    if (_ufo) _ufo->Destroy();
    if (level->LevelNumber == TestLevel) _ufo = Instantiate(*_ufoPrefab, GetNode());
  }));
}

Task<> TweenAwaitTest::StartMove() {
  const Tween move = Tweens::Move(GetNode(), {5, 0, 0}, 1);
  move.OnUpdate([this] { Note("Update"); }).OnComplete([this] { Note("Complete"); });
  // StopMove cancels the source that gave this token. Cancellation comes back as false and not as
  // an exception, so both notes below are written either way.
  const bool finished = co_await move.AsTask(_move.Renew()).UnlessCanceled();
  Note("Kill");
  Note(finished ? "Not cancel" : "Cancel");
}

void TweenAwaitTest::StopMove() {
  Note("Stop");
  _move.Cancel();
}

void TweenAwaitTest::ResetPosition() { GetNode().SetPosition(Vec3(0)); }

void TweenAwaitTest::Note(std::string_view what) const {
  // Position and frame number go into each line, so the log shows which callbacks fell in the same
  // frame.
  const Vec3 at = GetNode().Position();
  Log::Info(
      fmt::format("{} move. Pos = ({:.2f}, {:.2f}, {:.2f}) Frame = {}", what, at.x, at.y, at.z, Time::FrameCount()));
}

void LightCookiesTest::Describe(Type<LightCookiesTest>& type) {
  type.Bases<Component>();
  type.Field("_camera", &LightCookiesTest::_camera);
  type.Field("_lightMap", &LightCookiesTest::_lightMap);
  type.Field("_meshRenderer", &LightCookiesTest::_meshRenderer);
  type.Field("_spotLight", &LightCookiesTest::_spotLight);
  type.Field("_cookieSize", &LightCookiesTest::_cookieSize).Range(0.01, 1000);
}

// Looked up at each use and not kept, so a change of main camera is followed.
Camera* LightCookiesTest::LitCamera() const { return _camera ? _camera.Get() : Camera::Main(); }

void LightCookiesTest::LateUpdate() {
  Camera* camera = LitCamera();
  // With no light or camera the cookie set earlier stays as it is.
  if (!_spotLight || !camera) return;
  _spotLightMatrix = _spotLight->WorldToLight(Vec2(_cookieSize));
  camera->Light.Cookie = {_spotLightMatrix, _spotLight->Light()};
  if (_meshRenderer) _meshRenderer->Cookie = _lightMap;
}

void LightCookiesTest::OnDisable() {
  // The cookie lives on the camera, which would go on using it after this component is off.
  if (Camera* camera = LitCamera()) camera->Light.Cookie = {};
}

void BoundsChangerDebug::Describe(Type<BoundsChangerDebug>& type) {
  type.Bases<Component>();
  type.Field("_firstRenderer", &BoundsChangerDebug::_firstRenderer);
}

void BoundsChangerDebug::Awake() { _secondRenderer = GetNode().GetComponent<Drawable>(); }

// On the roster only while enabled; OnDisable takes it off.
void BoundsChangerDebug::OnEnable() { Roster<BoundsChangerDebug>::Join(*this); }

void BoundsChangerDebug::OnDisable() { Roster<BoundsChangerDebug>::Leave(*this); }

void BoundsChangerDebug::NormalizeScale() {
  if (!_firstRenderer || !_secondRenderer) return;
  Node& second = _secondRenderer->GetNode();
  const Node& first = _firstRenderer->GetNode();
  const Vec3 scaleBefore = second.LocalScale();
  // The second drawable is measured at scale one, so its present scale does not enter the result.
  // The old scale is kept for the failure below.
  second.SetLocalScale(Vec3(1));
  const Vec2 firstSize = _firstRenderer->WorldBounds().Size();
  // Comes down to first size over second size. With a first size of 4 at scale 2 and a second size
  // of 8, `needed` is 8 * 2 / 4 = 4 and the scale 2 / 4 = 0.5, which makes 8 into 4.
  const Vec2 needed = Vec2(_secondRenderer->WorldBounds().Size()) * Vec2(first.LocalScale()) / firstSize;
  const Vec2 scale = Vec2(first.LocalScale()) / needed;
  // A second size of zero gives an infinite scale, and a first size of zero gives zero or no
  // number at all.
  if (!std::isfinite(scale.x) || !std::isfinite(scale.y) || scale.x == 0 || scale.y == 0) {
    second.SetLocalScale(scaleBefore);
    Log::Warning(
        fmt::format("{} cannot take the size of {}: one of them has none in X or Y", second.Name(), first.Name()));
    return;
  }
  second.SetLocalScale({scale, 1});
  // Position and turn are copied as local values, so they match in the world when both nodes have
  // the same parent. Only the turn about Z is taken.
  second.SetLocalPosition(first.LocalPosition());
  second.SetLocalRotation(FromEuler({0, 0, ToEuler(first.LocalRotation()).z}));
}

}  // namespace Kelvane::Tools
