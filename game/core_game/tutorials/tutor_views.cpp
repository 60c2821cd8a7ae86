#include "game/core_game/tutorials/tutor_views.hpp"

#include "core/localization/localizer.hpp"
#include "engine/animation/skeleton_animation.hpp"
#include "engine/async/time.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/graphics/text.hpp"
#include "engine/ui/ui_tweens.hpp"
#include "game/core_game/hud/boosters_ui.hpp"
#include "game/core_game/scene/level_fitters.hpp"
#include "game/data/levels/balance_config.hpp"

namespace Kelvane::Zovavod {
namespace {

constexpr float PressSeconds = 0.6f;
constexpr float ReleaseSeconds = 0.4f;
constexpr float ReturnSeconds = 0.2f;
constexpr float BubbleStartScale = 0.8f;

}  // namespace

void GamePointer::Describe(Type<GamePointer>& type) {
  type.Bases<Component>();
  type.Field("_hand", &GamePointer::_hand);
  type.Field("_group", &GamePointer::_group);
  type.Field("_dragTime", &GamePointer::_dragTime);
  type.Field("_dragDistance", &GamePointer::_dragDistance);
  type.Field("_fadeTime", &GamePointer::_fadeTime);
}

void GamePointer::Construct(ICameraProvider& cameraProvider, IEventsListener& events) {
  _cameraProvider = &cameraProvider;
  _events = &events;
}

void GamePointer::Setup(const PointerInfo& info) {
  Hide();
  _info = info;
  Gesture();
  if (info.HideRule) {
    _hideRule +=
        _events->On(info.HideRule->CompleteType).Subscribe([this](const GameEvent& event) { OnHideRuleEvent(event); });
  }
}

void GamePointer::Hide() {
  _hideRule.Clear();
  Vanish();
}

void GamePointer::Gesture() {
  Node& node = GetNode();
  const Vec3 rest = ToParent(_info.PointerStartPos);
  node.SetLocalPosition(rest);
  _fade.Kill();
  _fade = Tweens::Fade(*_group, 1, _fadeTime);
  if (_info.PointerDragDirection == Vec3(0)) return _hand->Play("tap", true).Forget();

  const Vec3 heading = glm::normalize(ToParent(_info.PointerStartPos + _info.PointerDragDirection) - rest);
  _gesture = Tweens::Sequence(node)
                 .AppendCallback([this] { _hand->Play("press").Forget(); })
                 .AppendInterval(PressSeconds)
                 .Append(Tweens::LocalMove(node, rest + heading * _dragDistance, _dragTime))
                 .AppendCallback([this] { _hand->Play("release").Forget(); })
                 .AppendInterval(ReleaseSeconds)
                 .Append(Tweens::LocalMove(node, rest, ReturnSeconds))
                 .SetLoops(Tween::Forever);
}

void GamePointer::Vanish() {
  _gesture.Kill();
  _fade.Kill();
  _fade = Tweens::Fade(*_group, 0, _fadeTime);
}

void GamePointer::OnHideRuleEvent(const GameEvent& event) {
  if (!_info.HideRule->Accepts(event)) return;
  Vanish();
  if (_info.RepeatDelay > 0) _gesture = Tweens::DelayedCall(GetNode(), _info.RepeatDelay, [this] { Gesture(); });
}

Vec3 GamePointer::ToParent(Vec3 world) const {
  Node& parent = *GetNode().Parent();
  const Vec2 pixel = _cameraProvider->GetCamera().WorldToScreenPoint(world);
  return {Vec2(parent.InverseTransformPoint(parent.RequireComponent<RectTransform>().ScreenToWorld(pixel))), 0};
}

void TutorMessage::Describe(Type<TutorMessage>& type) {
  type.Bases<Component>();
  type.Field("_message", &TutorMessage::_message);
  type.Field("_group", &TutorMessage::_group);
  type.Field("_background", &TutorMessage::_background);
  type.Field("_upParent", &TutorMessage::_upParent);
  type.Field("_downParent", &TutorMessage::_downParent);
  type.Field("_fadeTime", &TutorMessage::_fadeTime);
  type.Field("_minBackHeight", &TutorMessage::_minBackHeight);
  type.Field("_padding", &TutorMessage::_padding);
  type.Field("_topBoostersOffset", &TutorMessage::_topBoostersOffset);
}

void TutorMessage::Construct(Core::ILocalizer& localizer, BalanceConfig& balanceConfig, BoostersUI& boostersUI) {
  _boostersUI = &boostersUI;
  _localizer = &localizer;
  _balanceConfig = &balanceConfig;
}

void TutorMessage::Setup(const MessageInfo& info) {
  _held = info.Held;
  _shownAt = Time::Now();
  Node& node = GetNode();
  const bool atTop = info.Alignment == Direction::Up;
  node.SetParent(atTop ? *_upParent : *_downParent);

  // It grows away from its edge of the screen.
  _message->SetText(_localizer->Translate(info.MessageKey));
  const float textHeight = _message->Measure(_message->GetRect().Size().x).y;
  _background->SetPivot({0.5f, atTop ? 1 : 0});
  _background->SetHeight(std::max(_minBackHeight, textHeight + _padding));
  _background->SetAnchoredPosition({0, atTop && _boostersUI->HasAnyTopBooster() ? -_topBoostersOffset : 0});

  Tweens::KillAll(node);
  _group->Alpha = 0;
  node.SetLocalScale(Vec3(BubbleStartScale));
  Tweens::Fade(*_group, 1, _fadeTime).SetUnscaled();
  Tweens::Scale(node, 1, _fadeTime).SetEase(Ease::OutBack).SetUnscaled();
}

void TutorMessage::Hide() {
  Tweens::KillAll(GetNode());
  Tweens::Fade(*_group, 0, _fadeTime).SetUnscaled();
}

bool TutorMessage::CanHide() const { return SecondsShown() >= _balanceConfig->WindowMinTime; }
bool TutorMessage::HasExpired() const { return !_held && CanHide() && SecondsShown() >= _balanceConfig->WindowMaxTime; }
float TutorMessage::SecondsShown() const { return float(Time::Now() - _shownAt); }

}  // namespace Kelvane::Zovavod
