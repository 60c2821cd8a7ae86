#pragma once

#include "engine/animation/tween.hpp"
#include "engine/async/task.hpp"
#include "engine/scene/component.hpp"
#include "game/core_game/tutorials/tutor.hpp"

namespace Kelvane::Core {
class ILocalizer;
}

namespace Kelvane::Zovavod {

class BalanceConfig;
class BoostersUI;
class ICameraProvider;
class TutorBubble;
class TutorHand;

/// The hand that taps or drags over the field.
class GamePointer final : public Component {
 public:
  static void Describe(Type<GamePointer>& type);
  void Construct(ICameraProvider& cameraProvider, IEventsListener& events);

  void Setup(const PointerInfo& info);
  void Hide();
  /// As it was last set up.
  const PointerInfo& Info() const { return _info; }

 private:
  void Gesture();
  Task<> ShowAfterAFrame(int show);
  void OnHideRuleEvent(const GameEvent& event);
  /// The point of the parent's rectangle that shows a point of the field.
  Vec3 ToParent(Vec3 world) const;
  /// Where the hand rests: the parent's centre when the start point is off its rectangle.
  Vec3 StartPoint() const;

  Ref<TutorHand> _view;

  ICameraProvider* _cameraProvider = nullptr;
  IEventsListener* _events = nullptr;
  PointerInfo _info;
  /// Brings the hand back after it stepped aside.
  Tween _comeBack;
  DisposableSet _hideRule;
  /// Counts the setups and hides, so that a hand set up again or hidden within its first frame is not shown.
  int _shows = 0;
};

/// The farmer's speech bubble, at the top or the bottom of the screen.
class TutorMessage final : public Component {
 public:
  static void Describe(Type<TutorMessage>& type);
  void Construct(Core::ILocalizer& localizer, BalanceConfig& balanceConfig, BoostersUI& boostersUI,
                 GameModulesProfile& modules, IEventsListener& events);

  /// Shows the message. While it shows, a full stack, a won level or a night run out fades it away; it still counts
  /// as shown until it is hidden.
  void Setup(const MessageInfo& info);
  void Hide();

  /// It has been up long enough to be read.
  bool CanHide() const;
  /// Its whole time is up, if it has one.
  bool HasExpired() const;

 private:
  float SecondsShown() const;

  Ref<TutorBubble> _bubble;
  Ref<Node> _upParent;
  Ref<Node> _downParent;
  /// How much lower it hangs while the lamp or the clock is there.
  /// Of a bubble at the bottom above the hint and the shuffle, and of one at the top below the lamp or the clock.
  static constexpr float WithBoosterOffset = 125;
  static constexpr float TopBoostersOffset = 250;
  /// Once a bubble has moved clear of the boosters, it stays there for the rest of the level.
  float _topInset = 0;
  float _bottomInset = 0;

  Core::ILocalizer* _localizer = nullptr;
  BalanceConfig* _balanceConfig = nullptr;
  BoostersUI* _boostersUI = nullptr;
  GameModulesProfile* _modules = nullptr;
  IEventsListener* _events = nullptr;
  /// Of the message as it shows now.
  DisposableSet _showing;
  MessageInfo _info;
  double _shownAt = 0;
};

}  // namespace Kelvane::Zovavod
