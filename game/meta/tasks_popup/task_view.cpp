/*
 * Runs a task row: TaskView fills in its content and reports what happens to it, while
 * TaskViewAnimator moves, fades and scales its parts. Initialize puts the row in its starting
 * look, and the animations then run from whatever scale and alpha they find. Show and Hide report
 * through the row's subject only after their animation is over, whereas a press of the buy button
 * is reported at once and changes nothing in the row itself. The owner of the row reacts to these
 * reports and calls the next animation.
 */
#include "game/meta/tasks_popup/task_view.hpp"

#include <algorithm>

#include "engine/animation/tweens.hpp"
#include "engine/async/waits.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/controls/button.hpp"
#include "engine/ui/graphics/image.hpp"
#include "engine/ui/graphics/text.hpp"
#include "engine/ui/layout/layout_group.hpp"
#include "engine/ui/rect_transform.hpp"

namespace Kelvane::Zovavod {
namespace {

/// A curve that the row's document leaves out runs straight.
float Shape(const Curve& curve, float t) { return curve.Keys.empty() ? t : curve.Evaluate(t); }

}  // namespace

void DescribeEnum(Enum<TaskViewState>& values) {
  values.Add(TaskViewState::Showed, "Showed");
  values.Add(TaskViewState::Hidden, "Hidden");
  values.Add(TaskViewState::Purchased, "Purchased");
}

// All members are described except _tokenSource, which exists only while the row runs.
void TaskViewAnimator::Describe(Type<TaskViewAnimator>& type) {
  using Self = TaskViewAnimator;
  type.Bases<Component>();
  type.Field("_fadeGroup", &Self::_fadeGroup);
  type.Field("_buyButtonTransform", &Self::_buyButtonTransform);
  type.Field("_highlightImage", &Self::_highlightImage);
  type.Field("_buyButtonHighlightCurve", &Self::_buyButtonHighlightCurve);
  type.Field("_buyButtonHighlightDuration", &Self::_buyButtonHighlightDuration);
  type.Field("_buyButtonHideCurve", &Self::_buyButtonHideCurve);
  type.Field("_buyButtonHideDuration", &Self::_buyButtonHideDuration);
  type.Field("_checkMarkImage", &Self::_checkMarkImage);
  type.Field("_checkMarkTransform", &Self::_checkMarkTransform);
  type.Field("_checkMarkParticles", &Self::_checkMarkParticles);
  type.Field("_checkMarkParticlesDelay", &Self::_checkMarkParticlesDelay);
  type.Field("_checkMarkShowCurve", &Self::_checkMarkShowCurve);
  type.Field("_checkMarkBounceCurve", &Self::_checkMarkBounceCurve);
  type.Field("_checkMarkShowDuration", &Self::_checkMarkShowDuration);
  type.Field("_showCurve", &Self::_showCurve);
  type.Field("_showDuration", &Self::_showDuration);
  type.Field("_hideCurve", &Self::_hideCurve);
  type.Field("_hideDuration", &Self::_hideDuration);
}

// This is no coroutine: the tween takes its own copies of the curve and the action before the call
// returns, so the caller's may go. The action runs after the new scale is set and can read it.
// From 0 to 1, a curve value of 1.2 gives a scale of 1.2.
Task<> TaskViewAnimator::ScaleTo(Node& target, float end, const Curve& curve, float seconds,
                                 std::function<void()> onUpdate) {
  const Tween tween = Tweens::Custom(target, seconds, [&target, end, curve, onUpdate] {
    return [&target, end, curve, onUpdate, start = target.LocalScale()](float t) {
      // Not clamped: a curve above 1 overshoots.
      target.SetLocalScale(start + (Vec3(end) - start) * Shape(curve, t));
      if (onUpdate) onUpdate();
    };
  });
  return tween.AsTask();
}

// A coroutine, so it takes the curve by value: a reference could outlive its target while the fade
// is awaited. Unlike a scale, alpha is clamped, so a curve value of 1.3 counts as 1.
Task<> TaskViewAnimator::FadeImage(Ref<Image> faded, float target, Curve curve, float seconds,
                                   CancellationToken token) {
  if (!faded) co_return;
  const Tween tween = Tweens::Custom(faded->GetNode(), seconds, [faded, target, curve] {
    return [faded, target, curve, start = faded->Tint.A](float t) {
      if (faded) faded->Tint.A = start + std::clamp(Shape(curve, t), 0.f, 1.f) * (target - start);
    };
  });
  // Cancelling completes the fade instead of freezing it halfway. The registration is held in a
  // local so that it lasts until the fade has been awaited.
  const Disposable jump = token.Register([tween] { tween.Complete(); });
  co_await tween.AsTask();
}

// Without a group there is nothing to fade, and an empty task is returned. Fading from 1 to 0, a
// curve value of 0.25 gives an alpha of 0.75.
Task<> TaskViewAnimator::FadeGroup(float target, const Curve& curve, float seconds) {
  if (!_fadeGroup) return {};
  Ref<CanvasGroup> group = _fadeGroup;
  const Tween tween = Tweens::Custom(group->GetNode(), seconds, [group, target, curve] {
    return [group, target, curve, start = group->Alpha](float t) {
      if (group) group->Alpha = start + std::clamp(Shape(curve, t), 0.f, 1.f) * (target - start);
    };
  });
  return tween.AsTask();
}

Task<> TaskViewAnimator::Show(bool instantly) {
  const float seconds = instantly ? 0 : _showDuration;
  co_await WhenAll(ScaleTo(GetNode(), 1, _showCurve, seconds), FadeGroup(1, _showCurve, seconds));
}

// The instant way skips the action and leaves the row's preferred height alone, so a later Show,
// which restores only scale and alpha, finds its place intact.
Task<> TaskViewAnimator::Hide(std::function<void()> onUpdate, bool instantly) {
  if (instantly) {
    GetNode().SetLocalScale(Vec3(0));
    if (_fadeGroup) _fadeGroup->Alpha = 0;
    co_return;
  }
  // The row's place in the list shrinks with it, so that the rows below close the gap.
  const Ref<LayoutElement> place = GetNode().GetComponent<LayoutElement>();
  // Measured once, before shrinking, because each step takes its share of the full height: 120 at
  // a scale of 0.25 leaves 30.
  const float height = GetNode().RequireComponent<RectTransform>().Size().y;
  auto step = [this, place, height, onUpdate = std::move(onUpdate)] {
    // A curve above 1 drives the scale below zero, and the height must not follow it there. It is
    // set before the action runs, so that the list is laid out with the new value.
    if (place) place->PreferredSize.y = height * std::max(GetNode().LocalScale().y, 0.f);
    if (onUpdate) onUpdate();
  };
  co_await WhenAll(ScaleTo(GetNode(), 0, _hideCurve, _hideDuration, std::move(step)),
                   FadeGroup(0, _hideCurve, _hideDuration));
}

Task<> TaskViewAnimator::HideBuyButton() {
  if (!_buyButtonTransform) co_return;
  co_await ScaleTo(_buyButtonTransform->GetNode(), 0, _buyButtonHideCurve, _buyButtonHideDuration);
}

Task<> TaskViewAnimator::HighlightBuyButton() {
  if (!_highlightImage) co_return;
  _highlightImage->Tint.A = 0;
  if (_tokenSource) _tokenSource->Cancel();
  _tokenSource.emplace();
  co_await FadeImage(_highlightImage, 1, _buyButtonHighlightCurve, _buyButtonHighlightDuration, _tokenSource->Token());
}

// The delay is waited out even without particles. The node is switched on before playing because
// HideCheckMarkInstantly switches it off; the end of the burst is not awaited.
Task<> TaskViewAnimator::BurstParticles() {
  co_await Delay(_checkMarkParticlesDelay);
  if (!_checkMarkParticles) co_return;
  _checkMarkParticles->GetNode().SetActive(true);
  _checkMarkParticles->Play();
}

// The parts run together, and the whole lasts as long as the longest: with a delay of 0.3 and a
// show duration of 1, one second. Fade and scale share that duration but follow different curves.
Task<> TaskViewAnimator::ShowCheckMark() {
  std::vector<Task<>> parts{BurstParticles()};
  if (_checkMarkImage) parts.push_back(FadeImage(_checkMarkImage, 1, _checkMarkShowCurve, _checkMarkShowDuration));
  if (_checkMarkTransform)
    parts.push_back(ScaleTo(_checkMarkTransform->GetNode(), 1, _checkMarkBounceCurve, _checkMarkShowDuration));
  co_await WhenAll(std::move(parts));
}

// Sets the zero alpha and scale from which ShowCheckMark grows, since its animations start at the
// current values.
void TaskViewAnimator::HideCheckMarkInstantly() {
  if (_checkMarkImage) _checkMarkImage->Tint.A = 0;
  if (_checkMarkTransform) _checkMarkTransform->GetNode().SetLocalScale(Vec3(0));
  if (_checkMarkParticles) _checkMarkParticles->GetNode().SetActive(false);
}

void TaskView::Describe(Type<TaskView>& type) {
  type.Bases<Component>();
  type.Field("_image", &TaskView::_image);
  type.Field("_noPicture", &TaskView::_noPicture);
  type.Field("_hintText", &TaskView::_hintText);
  type.Field("_costText", &TaskView::_costText);
  type.Field("_priceIcon", &TaskView::_priceIcon);
  type.Field("_buyButton", &TaskView::_buyButton);
  type.Field("_buyButtonContainer", &TaskView::_buyButtonContainer);
  type.Field("_viewAnimator", &TaskView::_viewAnimator);
}

// Read from the text once and kept, because Initialize later writes the finished price over the
// placeholders. With no text, the template is the price alone.
const std::string& TaskView::CostTemplateText() {
  if (!_costTemplate) _costTemplate = _costText ? _costText->GetText() : std::string("{1}");
  return *_costTemplate;
}

void TaskView::Initialize(const std::string& sprite, std::string description, std::string costText, bool isPurchased,
                          bool hide) {
  // Must come before the price is set below, or the template would be lost.
  CostTemplateText();
  if (!sprite.empty()) _image->SetSprite(sprite);
  _image->GetNode().SetActive(!sprite.empty());
  if (_noPicture) _noPicture->SetActive(sprite.empty());
  _hintText->SetText(std::move(description));
  if (isPurchased) {
    _buyButtonContainer->SetActive(false);
  } else {
    _costText->SetText(std::move(costText));
    // The position is taken at the press, not here, as the row may have moved in the list by then.
    // A purchased row never subscribes and so reports no press.
    _disposable = _buyButton->OnClick().Subscribe(
        [this] { _changeState.OnNext({TaskViewState::Purchased, _buyButton->GetNode().Position()}); });
  }
  if (hide) _viewAnimator->Hide({}, /*instantly=*/true).Forget();
  _viewAnimator->HideCheckMarkInstantly();
}

void TaskView::SetPriceIcon(const std::string& sprite) {
  if (_priceIcon && !sprite.empty()) _priceIcon->SetSprite(sprite);
}

Task<> TaskView::Show() {
  co_await _viewAnimator->Show(/*instantly=*/false);
  _changeState.OnNext({TaskViewState::Showed});
}

// Hidden goes out only once the row has fully shrunk; until then the action is the only sign of
// progress.
Task<> TaskView::Hide(std::function<void()> onUpdate) {
  co_await _viewAnimator->Hide(std::move(onUpdate), /*instantly=*/false);
  _changeState.OnNext({TaskViewState::Hidden});
}

Task<> TaskView::HideButton() { return _viewAnimator->HideBuyButton(); }
Task<> TaskView::HighlightButton() { return _viewAnimator->HighlightBuyButton(); }
Task<> TaskView::ShowCheckMark() { return _viewAnimator->ShowCheckMark(); }

// Through a group, so that a button that is off for a moment does not turn grey.
RectTransform& TaskView::BuyButton() const { return _buyButton->GetNode().RequireComponent<RectTransform>(); }

// The group is added on first use, so the button's node need not come with one.
void TaskView::SetButtonState(bool isOn) { _buyButton->GetNode().GetOrAddComponent<CanvasGroup>().Interactable = isOn; }

}  // namespace Kelvane::Zovavod
