#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/animation/tween.hpp"
#include "engine/async/cancellation.hpp"
#include "engine/async/task.hpp"
#include "engine/base/disposable.hpp"
#include "engine/reactive/subject.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/ref.hpp"
#include "game/popups/chest_tooltip/chest_rewards_tooltip.hpp"

namespace Kelvane {
class CanvasGroup;
class RectTransform;
class Text;
}  // namespace Kelvane

namespace Kelvane::Zovavod {

enum class RelativePosition { Left = 0, Right = 1, Center = 2 };
/// Where a pin outside an area was moved to: onto its top edge (the tooltip then opens below) or its bottom one.
enum class FitType { None = 0, TopY = 1, BottomY = 2 };

/// A button of the collections that opens a tooltip pinned to its pin point.
class CollectionInfoButton : public BaseTooltipButton {};

/// An info button with a second pin point, at its foot, for a tooltip that has to open below it.
class ExtendedCollectionInfoButton final : public CollectionInfoButton {
 public:
  static void Describe(Type<ExtendedCollectionInfoButton>& type);
  Ref<RectTransform> BottomPinPoint() const { return _bottomPinPoint; }

 private:
  Ref<RectTransform> _bottomPinPoint;
};

/// The collections screens' one speech bubble: a text box whose arrow points at the button that was tapped. It opens
/// below the button when there is room (above it when it prefers that), keeps its box inside the given area, grows
/// in, and hides on the next tap anywhere else; a second tap on the same button closes it.
class TextTooltip final : public Component {
 public:
  static void Describe(Type<TextTooltip>& type);

  void Initialize();
  /// `container` is the area to stay in, the whole canvas when null. A tap on one of `ignoreHide` leaves it up;
  /// `showed` runs once it has grown in.
  void Show(std::string text, RectTransform* container, BaseTooltipButton& button, float offsetY,
            std::vector<Ref<Node>> ignoreHide = {}, std::function<void()> showed = {});
  void Hide();
  Observable<> Hidden() const { return _hidden; }
  bool IsShown() const { return _lastButton != nullptr; }
  /// The button of the tooltip shown now.
  const BaseTooltipButton* LastButton() const { return _lastButton; }
  RectTransform* ContentParent() const { return _contentParent.Get(); }

  /// Where a point lies against the middle of a rectangle, both in screen x.
  static RelativePosition GetPositionRelativeToCenter(float left, float right, float x);
  /// The box's centre x: shifted inwards so that a box of `width` stays between `left` and `right`.
  static float BoxCenterX(RelativePosition side, float left, float right, float width, float x);
  /// Where a tooltip points when the area does not hold its pin whole: the pin's height, which `y` brings in, kept
  /// within the area's, on the screen.
  static FitType TryFitByPositionY(const Rect& area, const Rect& pin, float& y);
  /// The point a tooltip of the button points at: its pin point, else the button itself.
  static const RectTransform* PinOf(const BaseTooltipButton& button);

 protected:
  void OnDestroy() override;

 private:
  Task<> ShowAsync(std::string text, Ref<RectTransform> container, Ref<BaseTooltipButton> button, float offsetY,
                   std::function<void()> showed, CancellationToken token);
  void SetPosition(const RectTransform* container, const BaseTooltipButton& button, float offsetY);
  void SetContentWidth(float width);
  bool IsHideAllowed(const Node& button) const;

  float _showDuration = 0.2f;
  Ref<RectTransform> _root;
  Ref<RectTransform> _content;
  Ref<RectTransform> _contentParent;
  Ref<RectTransform> _textArea;
  Ref<RectTransform> _topArrow;
  Ref<RectTransform> _bottomArrow;
  Ref<Text> _text;
  Ref<CanvasGroup> _canvasGroup;
  bool _topAsPriority = false;
  bool _useFittingY = false;

  CancellationSource _tokenSource;
  Disposable _disposable;
  Subject<> _hidden;
  const BaseTooltipButton* _lastButton = nullptr;
  std::vector<Ref<Node>> _ignoreHide;
  Tween _showTween;
};

}  // namespace Kelvane::Zovavod
