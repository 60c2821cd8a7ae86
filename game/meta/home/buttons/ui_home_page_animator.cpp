/*
 * Moves three containers between their resting places and places outside them, and switches their
 * nodes on and off around the motion. Setup has to come first, since it stores the height at which
 * the buttons rest. Each show calls PlaceHidden, which measures the containers again and records
 * the offsets that the next hide slides to.
 */
#include "game/meta/home/buttons/ui_home_page_animator.hpp"

#include "engine/async/waits.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_tweens.hpp"
#include "game/meta/common/screen_offsets.hpp"

namespace Kelvane::Zovavod {

void UIHomePageAnimator::Describe(Type<UIHomePageAnimator>& type) {
  type.Bases<Component>();
  type.Field("_buttonsContainer", &UIHomePageAnimator::_buttonsContainer);
  type.Field("_ltoLeftContainer", &UIHomePageAnimator::_ltoLeftContainer);
  type.Field("_ltoRightContainer", &UIHomePageAnimator::_ltoRightContainer);
  type.Field("_showDuration", &UIHomePageAnimator::_showDuration);
  type.Field("_showDelay", &UIHomePageAnimator::_showDelay);
  type.Field("_showButtonsEase", &UIHomePageAnimator::_showButtonsEase);
  type.Field("_showEease", &UIHomePageAnimator::_showEease);
  type.Field("_hideDuration", &UIHomePageAnimator::_hideDuration);
  type.Field("_hideEase", &UIHomePageAnimator::_hideEase);
  type.Field("_additionalStartButtonsShift", &UIHomePageAnimator::_additionalStartButtonsShift);
}

// With a button height of 300 and a shift of 50 the buttons start at y -350, while
// _startedButtonsY becomes -300: the shift lengthens the way in but not the way out. A left column
// 120 wide goes to x -120, a right one of the same width to 120. The other axis of each container
// is kept.
void UIHomePageAnimator::PlaceHidden() {
  const float buttonsHeight = _buttonsContainer->Size().y;
  _buttonsContainer->SetAnchoredPosition(
      {_buttonsContainer->AnchoredPosition().x, -(buttonsHeight + _additionalStartButtonsShift)});
  _startedButtonsY = -buttonsHeight;
  _startedLtoLeftX = -_ltoLeftContainer->Size().x;
  _ltoLeftContainer->SetAnchoredPosition({_startedLtoLeftX, _ltoLeftContainer->AnchoredPosition().y});
  _startedLtoRightX = _ltoRightContainer->Size().x;
  _ltoRightContainer->SetAnchoredPosition({_startedLtoRightX, _ltoRightContainer->AnchoredPosition().y});
}

void UIHomePageAnimator::SetVisible(bool isVisible) {
  for (const Ref<RectTransform>& container : {_buttonsContainer, _ltoLeftContainer, _ltoRightContainer})
    container->GetNode().SetActive(isVisible);
}

void UIHomePageAnimator::Setup(float buttonsIphoneOffsetY) {
  _anchoredButtonsY = ScreenOffsetUtils::GetIphoneOffsetIfNeeded(buttonsIphoneOffsetY);
  PlaceHidden();
  SetVisible(false);
}

Task<> UIHomePageAnimator::PlayShowAnimation(bool immediately) {
  // Needed for an immediate show too, because PlayHideAnimation uses the offsets recorded here.
  PlaceHidden();
  SetVisible(true);
  if (immediately) {
    // The same resting places that the tweens below end at: the stored height for the buttons and
    // x 0 for both columns.
    _buttonsContainer->SetAnchoredPosition({_buttonsContainer->AnchoredPosition().x, _anchoredButtonsY});
    _ltoLeftContainer->SetAnchoredPosition({0, _ltoLeftContainer->AnchoredPosition().y});
    _ltoRightContainer->SetAnchoredPosition({0, _ltoRightContainer->AnchoredPosition().y});
    co_return;
  }
  // The containers are already active during this delay, but still at their hidden places.
  co_await Delay(_showDelay);
  co_await WhenAll(
      Tweens::AnchoredMoveX(*_ltoLeftContainer, 0, _showDuration).SetEase(_showEease).AsTask(),
      Tweens::AnchoredMoveX(*_ltoRightContainer, 0, _showDuration).SetEase(_showEease).AsTask(),
      Tweens::AnchoredMoveY(*_buttonsContainer, _anchoredButtonsY, _showDuration).SetEase(_showButtonsEase).AsTask());
}

Task<> UIHomePageAnimator::PlayHideAnimation() {
  co_await WhenAll(
      Tweens::AnchoredMoveX(*_ltoLeftContainer, _startedLtoLeftX, _hideDuration).SetEase(_hideEase).AsTask(),
      Tweens::AnchoredMoveX(*_ltoRightContainer, _startedLtoRightX, _hideDuration).SetEase(_hideEase).AsTask(),
      Tweens::AnchoredMoveY(*_buttonsContainer, _startedButtonsY, _hideDuration).SetEase(_hideEase).AsTask());
  // Only after all three tweens have ended, or the containers would vanish in mid-slide.
  SetVisible(false);
}

}  // namespace Kelvane::Zovavod
