#pragma once

#include <string>

#include "engine/animation/curve.hpp"
#include "engine/async/task.hpp"
#include "engine/describe/enum_info.hpp"
#include "engine/reactive/subject.hpp"
#include "engine/scene/component.hpp"

namespace Kelvane {
class Button;
class CanvasGroup;
class RectTransform;
class Text;
}  // namespace Kelvane

namespace Kelvane::Zovavod {

class ButtonGlowAnimation;
class ButtonShakeAnimation;
class UIProgressBar;

enum class HomePageLevelButtonType { None = 0, Standard = 1, Fun = 2, Hard = 3 };
void DescribeEnum(Enum<HomePageLevelButtonType>& values);

enum class HomePageAreaButtonType { None = 0, Current = 1, New = 2 };
void DescribeEnum(Enum<HomePageAreaButtonType>& values);

/// The button that plays the next level, one per kind of level. A click before anyone listens is dropped.
class HomePageLevelButton final : public Component {
 public:
  static void Describe(Type<HomePageLevelButton>& type);

  Observable<> Clicked();
  HomePageLevelButtonType GetType() const { return _type; }

  void SetMainText(std::string text);
  /// Ignored by a button without a description.
  void SetDescriptionText(std::string text);
  void SetDescriptionTextVisible(bool isVisible);
  void SetVisible(bool isVisible);
  void Shake();

 protected:
  void Start() override;

 private:
  HomePageLevelButtonType _type = HomePageLevelButtonType::None;
  Ref<Text> _mainText;
  Ref<Text> _descriptionText;
  Ref<Button> _button;
  Ref<ButtonShakeAnimation> _shakeAnimation;
  std::optional<Subject<>> _clicked;
};

/// The current area's progress and affordable tasks, or the call to open the next area.
class HomePageAreaButton final : public Component {
 public:
  static void Describe(Type<HomePageAreaButton>& type);

  /// Each click carries the look the button has at that moment.
  Observable<HomePageAreaButtonType> Clicked() const { return _clicked; }
  HomePageAreaButtonType GetType() const { return _type; }
  RectTransform& FlyingElementsRoot() const { return *_flyingElementsRoot; }

  void SetVisible(bool isVisible);
  void SetAreaNumberText(std::string text);
  void SetNewAreaText(std::string text);
  /// The badge shows only for a count above 0.
  void SetAvailableTasksCount(int availableTasksCount);
  void SetNewAreaNotificationActive(bool isOn);
  /// The bar moves smoothly, to no less than its least fill; the label counts in whole tasks.
  Task<> SetProgress(int previousValue, int currentValue, int fullValue, bool instantly);
  /// Nothing when the look is already `type`.
  Task<> SetType(HomePageAreaButtonType type, bool instantly);
  Task<> PlayGlow();

 protected:
  void Start() override;

 private:
  void SetProgressLabel(int completed, int total);
  float BarFill(int value, int full) const;
  Task<> CrossFade(Ref<CanvasGroup> from, Ref<CanvasGroup> to, bool instantly);

  Ref<Text> _areaNumberText;
  Ref<Text> _newAreaText;
  Ref<Text> _counterTasksText;
  Ref<Button> _button;
  Ref<Node> _tasksCounter;
  Ref<CanvasGroup> _progressAreaGroup;
  Ref<CanvasGroup> _newAreaGroup;
  float _transitionDuration = 0.25f;
  Ref<ButtonGlowAnimation> _glowAnimation;
  Ref<Node> _newAreaNotification;
  Ref<UIProgressBar> _progressBar;
  Curve _progressCurve;
  float _progressDuration = 0.6f;
  Ref<RectTransform> _flyingElementsRoot;
  float _minProgress = 0;

  Subject<HomePageAreaButtonType> _clicked;
  HomePageAreaButtonType _type = HomePageAreaButtonType::None;
};

/// The button into the space league, glowing for as long as it is there.
class HomePageToSpaceLeagueButton final : public Component {
 public:
  static void Describe(Type<HomePageToSpaceLeagueButton>& type);

  Observable<> Clicked() const { return _clicked; }
  /// Where flying elements aimed at the button land.
  RectTransform& CenterPoint() const;

  void SetVisible(bool isVisible);
  void SetText(std::string text);
  void Shake();

 protected:
  void Start() override;

 private:
  Ref<Text> _text;
  Ref<Button> _button;
  Ref<ButtonGlowAnimation> _glowAnimation;
  Ref<ButtonShakeAnimation> _shakeAnimation;
  Subject<> _clicked;
};

}  // namespace Kelvane::Zovavod
