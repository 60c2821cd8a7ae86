#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/animation/curve.hpp"
#include "engine/animation/tween.hpp"
#include "engine/async/task.hpp"
#include "engine/base/math.hpp"
#include "engine/reactive/subject.hpp"
#include "engine/scene/component.hpp"

namespace Kelvane {
class Button;
class Camera;
class Image;
class RectTransform;
class Text;
}  // namespace Kelvane

namespace Kelvane::Zovavod {

class IFlyingElementsAnimator;
class IHaptic;

/// Who the counter is lent to when it is tapped.
enum class StarsPanelSourceType { HomePage, TasksPopup };
void DescribeEnum(Enum<StarsPanelSourceType>& values);

/// The home screen's star counter, which a popup may borrow to stand over it. It shows what its page tells it, and
/// counts to a new number with a bounce of its digits.
class UIHomeStarsPanel final : public Component {
 public:
  static void Describe(Type<UIHomeStarsPanel>& type);
  void Construct(IFlyingElementsAnimator* flyingAnimator, IHaptic* metaHaptic);

  /// Once, by the page that owns it: remembers where it stands and starts reporting taps.
  void Initialize();
  void SetActive(bool isOn);
  /// The picture of the stars that it counts, on its own star and on those that fly from and to it. Empty keeps the
  /// star it was made with.
  void SetStarIcon(std::string sprite);
  const std::string& StarIcon() const { return _starIcon; }
  /// Shows the number at once, or counts to it after `delay` seconds along the curve. A later count starts from
  /// this one's number, not from the digits on the screen.
  Task<> SetCounter(int starsCount, bool instantly, float delay);
  /// A won level's star flies from the world point into the counter, which counts up to the balance.
  Task<> PlayIncreaseStars(int starsCount, Vec3 fromPosition);
  /// Flies so many stars from the counter to the world point under `flyParent` (or the counter's star), the action
  /// running as each arrives, while the counter counts down to the balance.
  Task<> PlayDecreaseStars(int starsCount, Vec3 toPosition, int elementsCount, std::function<void()> onItemCompleted,
                           Ref<Node> flyParent = {});

  /// Lends it to the canvas of the node: it keeps its place on the screen and is drawn just over that canvas.
  void SetParent(Node& parent);
  void SetDefaultParent();
  /// A popup has it, as the tasks' popup does while it counts a bought task down.
  bool IsLent() const { return _lent.has_value(); }
  void SetSourceType(StarsPanelSourceType source) { _sourceType = source; }
  void SetDefaultSourceType() { _sourceType = StarsPanelSourceType::HomePage; }
  /// Each tap, with the source that it is lent to.
  Observable<StarsPanelSourceType> ClickButton() const { return _clickButton; }
  /// The number that the counter shows, or is counting to.
  int CurrentCount() const { return _currentCount; }

 private:
  void ShowDigits(int count);
  Node& DigitsNode() const;

  Ref<Text> _counterText;
  Ref<Button> _panelButton;
  float _counterDuration = 1;
  float _counterDelay = 0.45f;
  Curve _counterCurve;
  Curve _bounceCurve;
  Ref<RectTransform> _flyingElementsRoot;
  Ref<Image> _icon;

  IFlyingElementsAnimator* _flyingAnimator = nullptr;
  IHaptic* _metaHaptic = nullptr;
  Subject<StarsPanelSourceType> _clickButton;
  Vec3 _initTextScale{1};
  int _currentCount = 0;
  std::string _starIcon;
  Tween _counterTween;
  StarsPanelSourceType _sourceType = StarsPanelSourceType::HomePage;
  struct Lent {
    int Order = 0;
    bool OverrideSorting = false;
    Ref<Camera> Camera;
  };
  std::optional<Lent> _lent;
};

}  // namespace Kelvane::Zovavod
