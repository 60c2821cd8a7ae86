/*
 * Runs the star counter: it counts the digits with a bounce, flies stars to or from the panel and
 * can draw the panel over a popup. PlayIncreaseStars and PlayDecreaseStars run a flight beside
 * SetCounter and end when both are done. _currentCount holds the latest goal rather than the
 * digits on show, and _counterTween tells whether a count is running. Initialize has to come
 * before any count, since it stores the resting scale that SetCounter returns to.
 */
#include "game/meta/common/home_stars_panel.hpp"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "engine/animation/tweens.hpp"
#include "engine/async/waits.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/controls/button.hpp"
#include "engine/ui/graphics/image.hpp"
#include "engine/ui/graphics/text.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/haptics/zovavod_haptic.hpp"
#include "game/ui/flying/flying_elements_animator.hpp"

namespace Kelvane::Zovavod {

void DescribeEnum(Enum<StarsPanelSourceType>& values) {
  values.Add(StarsPanelSourceType::HomePage, "HomePage");
  values.Add(StarsPanelSourceType::TasksPopup, "TasksPopup");
}

void UIHomeStarsPanel::Describe(Type<UIHomeStarsPanel>& type) {
  type.Bases<Component>();
  type.Field("_counterText", &UIHomeStarsPanel::_counterText);
  type.Field("_panelButton", &UIHomeStarsPanel::_panelButton);
  type.Field("_counterDuration", &UIHomeStarsPanel::_counterDuration);
  type.Field("_counterDelay", &UIHomeStarsPanel::_counterDelay);
  type.Field("_counterCurve", &UIHomeStarsPanel::_counterCurve);
  type.Field("_bounceCurve", &UIHomeStarsPanel::_bounceCurve);
  type.Field("_flyingElementsRoot", &UIHomeStarsPanel::_flyingElementsRoot);
  type.Field("_icon", &UIHomeStarsPanel::_icon);
}

void UIHomeStarsPanel::Construct(IFlyingElementsAnimator* flyingAnimator, IHaptic* metaHaptic) {
  _flyingAnimator = flyingAnimator;
  _metaHaptic = metaHaptic;
}

void UIHomeStarsPanel::Initialize() {
  _sourceType = StarsPanelSourceType::HomePage;
  _initTextScale = DigitsNode().LocalScale();
  // The lambda reads _sourceType at the click, so a click reports the value of that moment.
  if (_panelButton) Own(_panelButton->OnClick().Subscribe([this] { _clickButton.OnNext(_sourceType); }));
}

void UIHomeStarsPanel::SetActive(bool isOn) { GetNode().SetActive(isOn); }

void UIHomeStarsPanel::SetStarIcon(std::string sprite) {
  _starIcon = std::move(sprite);
  // An empty name leaves the icon as it is, but is still stored and passed on to the flights.
  if (_icon && !_starIcon.empty()) _icon->SetSprite(_starIcon);
}

// Without a counter text the whole panel takes the bounce.
Node& UIHomeStarsPanel::DigitsNode() const { return _counterText ? _counterText->GetNode() : GetNode(); }

void UIHomeStarsPanel::ShowDigits(int count) {
  if (_counterText) _counterText->SetText(std::to_string(count));
}

Task<> UIHomeStarsPanel::SetCounter(int starsCount, bool instantly, float delay) {
  // A count cut short by a newer one stops where it is, so that the two do not write the digits in turn.
  Node& digits = DigitsNode();
  // The scale has to be restored here because baseScale is read from the node further down: a
  // count killed in mid-bounce at 1.2 would otherwise make 1.2 the base of the next.
  if (_counterTween.IsActive()) {
    _counterTween.Kill();
    digits.SetLocalScale(_initTextScale);
  }
  if (instantly) {
    _currentCount = starsCount;
    ShowDigits(starsCount);
    co_return;
  }
  // The new count starts from the previous goal: if a count from 10 to 20 is cut off at 14 by one
  // to 25, it runs from 20 to 25.
  const int from = std::exchange(_currentCount, starsCount);
  const int to = starsCount;
  const Vec3 baseScale = digits.LocalScale();
  // The shared value lets the step function remember the number last written, so the text is set
  // only when the number changes.
  const auto last = std::make_shared<int>(from);
  const Tween count =
      Tweens::Value(digits, 0.f, 1.f, _counterDuration, [this, from, to, baseScale, &digits, last](float t) {
        // The clamp keeps a curve that overshoots from counting past the goal. From 10 to 15, an
        // `a` of 0.5 gives 12.5, which shows as 12.
        const float a = std::clamp(_counterCurve.Evaluate(t), 0.f, 1.f);
        // Halves go to the even neighbour.
        const int value =
            static_cast<int>(std::nearbyint(static_cast<float>(from) + static_cast<float>(to - from) * a));
        if (value != *last) {
          *last = value;
          ShowDigits(value);
        }
        // The curve multiplies the fixed base and not the current scale, so the steps do not build
        // on each other.
        digits.SetLocalScale(_bounceCurve.Evaluate(t) * baseScale);
      }).SetDelay(delay);
  _counterTween = count;
  co_await count;
  // An active tween here belongs to a newer count that replaced this one, and resetting the scale
  // would disturb its bounce.
  if (_counterTween.IsActive()) co_return;
  digits.SetLocalScale(_initTextScale);
}

Task<> UIHomeStarsPanel::PlayIncreaseStars(int starsCount, Vec3 fromPosition) {
  std::vector<Task<>> steps;
  if (_metaHaptic) steps.push_back(_metaHaptic->PerformHaptic(HapticPlacement::HudStarsIncrease));
  if (_flyingAnimator && _flyingElementsRoot) {
    Node& root = _flyingElementsRoot->GetNode();
    // One star flies however much the count grows.
    steps.push_back(_flyingAnimator->PlayFly(&root, FlyingElementType::IncreasingStar, fromPosition, root.Position(), 1,
                                             nullptr, nullptr, _starIcon));
  }
  // The digits wait for _counterDelay while the star is in flight; a decrease starts counting at
  // once.
  steps.push_back(SetCounter(starsCount, /*instantly=*/false, _counterDelay));
  co_await WhenAll(std::move(steps));
}

Task<> UIHomeStarsPanel::PlayDecreaseStars(int starsCount, Vec3 toPosition, int elementsCount,
                                           std::function<void()> onItemCompleted, Ref<Node> flyParent) {
  std::vector<Task<>> steps;
  // The caller's parent goes before the panel's own root. With neither, no stars fly,
  // onItemCompleted is not called and only the digits change.
  const Ref<Node> parent = flyParent ? flyParent : (_flyingElementsRoot ? &_flyingElementsRoot->GetNode() : nullptr);
  if (_flyingAnimator && elementsCount > 0 && parent) {
    // The stars start where the counter's star is on the screen, in the world of the canvas that they fly in: a
    // popup that borrows the counter draws in another world than the farm.
    const RectTransform& icon =
        _flyingElementsRoot ? *_flyingElementsRoot : GetNode().RequireComponent<RectTransform>();
    const auto* place = parent->GetComponent<RectTransform>();
    // A parent without a RectTransform cannot convert from the screen, so the icon's own world
    // position serves.
    const Vec3 from = place ? place->ScreenToWorld(icon.ScreenBounds().Center()) : icon.GetNode().Position();
    steps.push_back(_flyingAnimator->PlayFly(parent, FlyingElementType::DecreasingStar, from, toPosition, elementsCount,
                                             std::move(onItemCompleted), {}, _starIcon));
  }
  steps.push_back(SetCounter(starsCount, /*instantly=*/false, 0));
  co_await WhenAll(std::move(steps));
}

void UIHomeStarsPanel::SetParent(Node& parent) {
  // The farm's canvas stands in its camera's world and the popups' does not, so the counter stays where it is and is
  // drawn with the popup's canvas, just over it.
  auto& canvas = GetNode().RequireComponent<Canvas>();
  const Canvas* over = nullptr;
  // The search climbs from `parent` to the nearest canvas that sorts by itself or is a root. A
  // nested canvas that does neither is passed over, as its Order would not decide what is drawn on
  // top.
  for (const Node* node = &parent; node && !over; node = node->Parent()) {
    const auto* found = node->GetComponent<Canvas>();
    if (found && (found->OverrideSorting || found->IsRoot())) over = found;
  }
  if (!over) return;
  // Only the first loan saves the settings. A panel of order 5 lent over a canvas of 20 gets 21,
  // then over one of 30 gets 31, and still goes back to 5.
  if (!_lent)
    _lent = Lent{.Order = canvas.Order, .OverrideSorting = canvas.OverrideSorting, .Camera = canvas.WorldCamera};
  canvas.OverrideSorting = true;
  canvas.Order = over->Order + 1;
  // The camera comes from the root of the canvas found, which may itself be a nested one.
  canvas.WorldCamera = over->Root().WorldCamera;
}

void UIHomeStarsPanel::SetDefaultParent() {
  if (!_lent) return;
  auto& canvas = GetNode().RequireComponent<Canvas>();
  canvas.Order = _lent->Order;
  canvas.OverrideSorting = _lent->OverrideSorting;
  canvas.WorldCamera = _lent->Camera;
  // Clearing the loan makes a second return do nothing and lets the next SetParent save the
  // settings afresh.
  _lent.reset();
}

}  // namespace Kelvane::Zovavod
