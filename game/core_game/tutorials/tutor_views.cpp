/*
 * Shows a tutorial step on screen as a hand over the field and a translated speech bubble. Setup
 * starts either view afresh from its info, dropping the event subscriptions of the step before,
 * and Hide ends it. In between, game events can make both step aside by themselves: the hand when
 * its hide rule is met, perhaps to return after a delay, and the bubble when the level reaches a
 * turning point. The bubble also times itself, so that its owner can ask when it may or must go.
 */
#include "game/core_game/tutorials/tutor_views.hpp"

#include "core/localization/localizer.hpp"
#include "engine/async/time.hpp"
#include "engine/async/waits.hpp"
#include "engine/base/log.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_tweens.hpp"
#include "game/core_game/hud/boosters_ui.hpp"
#include "game/core_game/scene/level_fitters.hpp"
#include "game/data/levels/balance_config.hpp"
#include "game/ui/tutorials/tutor_bubble.hpp"
#include "game/ui/tutorials/tutor_hand.hpp"

namespace Kelvane::Zovavod {

void GamePointer::Describe(Type<GamePointer>& type) {
  type.Bases<Component>();
  type.Field("_view", &GamePointer::_view);
}

void GamePointer::Construct(ICameraProvider& cameraProvider, IEventsListener& events) {
  _cameraProvider = &cameraProvider;
  _events = &events;
}

void GamePointer::Setup(const PointerInfo& info) {
  // Clears the former rule and any pending return first, or the old step's events would still move
  // the new hand.
  Hide();
  _info = info;
  // The hand stays off for a frame, in which the field may still settle; a hide in it cancels the show.
  ShowAfterAFrame(++_shows).Forget();
  if (info.HideRule) {
    const auto onEvent = [this](const GameEvent& event) { OnHideRuleEvent(event); };
    _hideRule += _events->On(info.HideRule->CompleteType).Subscribe(onEvent);
    // An animal swiped out is on the road at once when nothing stops it.
    if (info.HideRule->CompleteType == GameEventType::ANIMAL_SWIPE) {
      _hideRule += _events->On(GameEventType::ANIMAL_ON_ROAD).Subscribe(onEvent);
    }
  }
}

Task<> GamePointer::ShowAfterAFrame(int show) {
  co_await NextFrame();
  // From 0, the Hide inside Setup makes the count 1 and Setup makes it 2, which this task keeps.
  // Another Hide within the frame makes it 3, and the gesture is dropped.
  if (show == _shows) Gesture();
}

void GamePointer::Hide() {
  ++_shows;
  _hideRule.Clear();
  _comeBack.Kill();
  _view->Vanish();
}

void GamePointer::Gesture() {
  const Vec3 rest = StartPoint();
  if (_info.PointerDragDirection == Vec3(0)) return _view->Tap(rest);
  // Both ends are projected before they are subtracted, so the drag follows the direction as the
  // camera shows it. Only the direction is passed on, not the length.
  _view->Drag(rest, glm::normalize(ToParent(_info.PointerStartPos + _info.PointerDragDirection) -
                                   ToParent(_info.PointerStartPos)));
}

void GamePointer::OnHideRuleEvent(const GameEvent& event) {
  // The rule's kind and its companion take the same amounts.
  const CompleteAction& rule = *_info.HideRule;
  // With a CompleteAmount of 2, an exact rule is met by 2 alone, any other by 2, 3 and more.
  if (!(rule.ExactAmount ? event.Amount == rule.CompleteAmount : event.Amount >= rule.CompleteAmount)) return;
  _view->Vanish();
  // The subscriptions stay, so a returned hand steps aside again at the next match. Without a
  // delay it stays away until the next Setup.
  if (_info.RepeatDelay > 0) _comeBack = Tweens::DelayedCall(GetNode(), _info.RepeatDelay, [this] { Gesture(); });
}

Vec3 GamePointer::StartPoint() const {
  const Vec2 pixel = _cameraProvider->GetCamera().WorldToScreenPoint(_info.PointerStartPos);
  if (GetNode().Parent()->RequireComponent<RectTransform>().ScreenBounds().Contains(pixel))
    return ToParent(_info.PointerStartPos);
  Log::Error("Animals position outside the canvas point");
  return Vec3(0);
}

Vec3 GamePointer::ToParent(Vec3 world) const {
  Node& parent = *GetNode().Parent();
  const Vec2 pixel = _cameraProvider->GetCamera().WorldToScreenPoint(world);
  // Goes from the field through the screen pixel to the parent's own space; depth is dropped so
  // that the hand lies in the parent's plane.
  return {Vec2(parent.InverseTransformPoint(parent.RequireComponent<RectTransform>().ScreenToWorld(pixel))), 0};
}

void TutorMessage::Describe(Type<TutorMessage>& type) {
  type.Bases<Component>();
  type.Field("_bubble", &TutorMessage::_bubble);
  type.Field("_upParent", &TutorMessage::_upParent);
  type.Field("_downParent", &TutorMessage::_downParent);
}

void TutorMessage::Construct(Core::ILocalizer& localizer, BalanceConfig& balanceConfig, BoostersUI& boostersUI,
                             GameModulesProfile& modules, IEventsListener& events) {
  _events = &events;
  _boostersUI = &boostersUI;
  _modules = &modules;
  _localizer = &localizer;
  _balanceConfig = &balanceConfig;
}

void TutorMessage::Setup(const MessageInfo& info) {
  _info = info;
  _shownAt = Time::Now();
  const bool atTop = info.Alignment == Direction::Up;
  GetNode().SetParent(atTop ? *_upParent : *_downParent);
  _bubble->Show(_localizer->Translate(info.MessageKey), atTop);
  if (atTop && _boostersUI->HasAnyTopBooster()) _topInset = -TopBoostersOffset;
  if (!atTop && (_modules->IsModuleUnlocked(GameModuleType::BoosterHint) ||
                 _modules->IsModuleUnlocked(GameModuleType::BoosterShuffle))) {
    _bottomInset = WithBoosterOffset;
  }
  // A top bubble sits at -250 once a top booster has been seen, a bottom one at 125 once hint or
  // shuffle is unlocked, and either at 0 before that.
  _bubble->Background().SetAnchoredPosition({0, atTop ? _topInset : _bottomInset});
  _showing.Clear();
  for (const GameEventType type :
       {GameEventType::FILL_STACK, GameEventType::COMPLETE_LEVEL, GameEventType::LOOSE_TIMER}) {
    // Fades the bubble alone: _shownAt is untouched, so CanHide and HasExpired keep counting.
    _showing += _events->On(type).Subscribe([this](const GameEvent&) { _bubble->Hide(); });
  }
}

void TutorMessage::Hide() {
  _showing.Clear();
  _bubble->Hide();
}

bool TutorMessage::CanHide() const { return SecondsShown() >= _info.MinShowTime(_balanceConfig->WindowMinTime); }
bool TutorMessage::HasExpired() const {
  const auto maxShowTime = _info.MaxShowTime(_balanceConfig->WindowMinTime, _balanceConfig->WindowMaxTime);
  // A message without a maximum time never expires and has to be hidden by its owner.
  return maxShowTime && SecondsShown() >= *maxShowTime;
}
// Subtracted in double and narrowed afterwards, so a large clock value does not cost the short
// difference its precision.
float TutorMessage::SecondsShown() const { return float(Time::Now() - _shownAt); }

}  // namespace Kelvane::Zovavod
