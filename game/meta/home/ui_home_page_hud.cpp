/*
 * Parks the top bar off its place by its own height, then tweens it to a resting height on show
 * and back on hide. Setup has to run before either animation, because it works out the resting
 * height and records whether the stars panel takes part.
 */
#include "game/meta/home/ui_home_page_hud.hpp"

#include "engine/scene/node.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_tweens.hpp"
#include "game/meta/common/home_stars_panel.hpp"
#include "game/meta/common/screen_offsets.hpp"

namespace Kelvane::Zovavod {

void UIHomePageHud::Describe(Type<UIHomePageHud>& type) {
  type.Bases<Component>();
  type.Field("_starsPanel", &UIHomePageHud::_starsPanel);
  type.Field("_showDuration", &UIHomePageHud::_showDuration);
  type.Field("_showDelay", &UIHomePageHud::_showDelay);
  type.Field("_showEase", &UIHomePageHud::_showEase);
  type.Field("_hideEase", &UIHomePageHud::_hideEase);
  type.Field("_offsetY", &UIHomePageHud::_offsetY);
}

void UIHomePageHud::PlaceHidden() {
  auto& rect = GetNode().RequireComponent<RectTransform>();
  _startedY = rect.Size().y;
  rect.SetAnchoredPosition({rect.AnchoredPosition().x, _startedY});
}

void UIHomePageHud::Setup(bool showStarsPanel) {
  _showStarsPanel = showStarsPanel;
  // The offset applies only when the covered top is at least as tall as it: with an offset of 40,
  // a covered height of 44 rests the bar at 40, and one of 20 rests it at 0.
  _anchoredY = ScreenOffsetUtils::GetSafeAreaTopHeight() >= _offsetY ? _offsetY : 0;
  PlaceHidden();
  _starsPanel->GetNode().SetActive(false);
}

Task<> UIHomePageHud::PlayShowAnimation(bool immediately) {
  if (_showStarsPanel) _starsPanel->GetNode().SetActive(true);
  PlaceHidden();
  auto& rect = GetNode().RequireComponent<RectTransform>();
  if (immediately) {
    rect.SetAnchoredPosition({rect.AnchoredPosition().x, _anchoredY});
    co_return;
  }
  co_await Tweens::AnchoredMoveY(rect, _anchoredY, _showDuration).SetDelay(_showDelay).SetEase(_showEase);
}

Task<> UIHomePageHud::PlayHideAnimation() {
  co_await Tweens::AnchoredMoveY(GetNode().RequireComponent<RectTransform>(), _startedY, _showDuration)
      .SetEase(_hideEase);
  // Switched off only after the tween, so the panel leaves together with the bar.
  if (_showStarsPanel) _starsPanel->GetNode().SetActive(false);
}

}  // namespace Kelvane::Zovavod
