/*
 * Turns drags, swipes and requests by id into one number, _scrollPosition, where 1.25 means a
 * quarter of the way from screen 1 to screen 2. Scroll and the navigation tween both write it and
 * then call OnPositionChanged, which places the screens and sets their states. Swipes and releases
 * end in NavigateToInternal, which sets Current, announces it and starts the tween, so Current is
 * the target while the position still travels. Setup has to come first, and DeInitialize destroys
 * the screens' nodes.
 */
#include "core/panels/tab_bar/tab_bar_navigator.hpp"

#include <algorithm>
#include <cmath>

#include "core/panels/tab_bar/tab_bar_screen.hpp"
#include "core/panels/tab_bar/tab_bar_selector.hpp"
#include "engine/animation/tweens.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"

namespace Kelvane::Core {

void TabBarNavigator::Setup(std::vector<TabBarScreen*> screens, const std::string& screenId, bool isOvershootEnabled) {
  SetupScreens(std::move(screens), screenId);
  _isOvershootEnabled = isOvershootEnabled;
}

void TabBarNavigator::SetupScreens(std::vector<TabBarScreen*> screens, const std::string& screenId) {
  _screens = std::move(screens);
  Current = GetScreen(screenId);
  for (TabBarScreen* screen : _screens) screen == Current ? screen->OnShow() : screen->OnHide();
  _scrollPosition = static_cast<float>(Current ? IndexOf(Current) : -1);
}

void TabBarNavigator::DeInitialize() {
  RemoveScreens();
  _tweener.Kill();
  _tweener = {};
  _disposables.Dispose();
  Current = nullptr;
}

void TabBarNavigator::RemoveScreens() {
  for (TabBarScreen* screen : _screens) screen->GetNode().Destroy();
  _screens.clear();
}

TabBarScreen* TabBarNavigator::GetScreen(const std::string& screenId) const {
  const auto screen = std::ranges::find_if(_screens, [&screenId](const TabBarScreen* each) {
    return each->Selector && each->Selector->ScreenId == screenId;
  });
  return screen == _screens.end() ? nullptr : *screen;
}

int TabBarNavigator::IndexOf(const TabBarScreen* screen) const {
  const auto found = std::ranges::find(_screens, screen);
  return found == _screens.end() ? -1 : static_cast<int>(found - _screens.begin());
}

float TabBarNavigator::Width() const { return Current ? Current->RectTransform().Size().x : 0; }

void TabBarNavigator::NavigateTo(const std::string& screenId) {
  // Current is already the target during a slide, so a repeated request does not restart it.
  if (Current && Current->Selector->ScreenId == screenId) return;
  NavigateToInternal(screenId);
}

void TabBarNavigator::NavigateToInternal(const std::string& screenId) {
  TabBarScreen* target = GetScreen(screenId);
  if (!target) return;
  // Stopped where it stands: its target is not shown, and the navigating state goes on with the new tween.
  _tweener.Kill();
  Current = target;
  // Announced after Current is set and before the tween is made, so listeners see the new target
  // as the slide sets off.
  _screenChanged.OnNext(screenId);
  Node& owner = target->GetNode().Parent() ? *target->GetNode().Parent() : target->GetNode();
  _tweener = Tweens::Value(owner, _scrollPosition, static_cast<float>(IndexOf(target)), NavigationDuration,
                           [this](float position) {
                             _scrollPosition = position;
                             OnPositionChanged();
                           })
                 .SetEase(Ease::OutCubic)
                 .OnStart([this] { _isNavigating = true; })
                 .OnComplete([this, target] {
                   _isNavigating = false;
                   target->OnShow();
                 });
}

void TabBarNavigator::Scroll(Vec2 delta) {
  if (delta.x == 0 || _isNavigating || !Current) return;
  // From pixels to canvas units to screens: 540 pixels at a scale of 2 on a screen 540 wide make
  // 0.5, so a drag to the right from position 1 leads to 0.5.
  const float step = delta.x / Current->RootCanvas().ScaleFactor() / Width();
  float position = _scrollPosition - step;
  if (position < 0 || position > static_cast<float>(LastIndex())) {
    // Without overshoot a step that would cross an end is dropped whole: at 0.1 a step of 0.3
    // leaves 0.1.
    if (!_isOvershootEnabled) return;
    position = _scrollPosition - OvershootDamping * step;
  }
  _scrollPosition = position;
  OnPositionChanged();
}

void TabBarNavigator::OnPositionChanged() {
  if (_screens.empty()) return;
  if (!_isOvershootEnabled) _scrollPosition = std::clamp(_scrollPosition, 0.f, static_cast<float>(LastIndex()));
  const float width = Width();
  const int left = std::clamp(static_cast<int>(std::floor(_scrollPosition)), 0, LastIndex());
  const int right = std::clamp(static_cast<int>(std::ceil(_scrollPosition)), 0, LastIndex());
  for (int index = 0; index <= LastIndex(); ++index) {
    if (index != left && index != right) _screens[index]->OnHide();
  }
  // At 1.25 with a width of 400, screen 1 goes to -100 and screen 2 to 300. fmod keeps the sign,
  // so at -0.1 the first screen, being both left and right, moves 40 to the right.
  const float fraction = std::fmod(_scrollPosition, 1.f);
  SetAnchoredPosition(_screens[left]->RectTransform(), -width * fraction);
  if (right != left) SetAnchoredPosition(_screens[right]->RectTransform(), width * (1 - fraction));
  _screens[left]->OnMoving();
  _screens[right]->OnMoving();
}

void TabBarNavigator::ScrollToScreenByDirection(Vec2 delta) {
  if (_isNavigating) return;
  if (TabBarScreen* next = GetNextScreenByOffset(delta.x))
    NavigateToInternal(next->Selector->ScreenId);
  else
    ScrollToNearestScreen();
}

TabBarScreen* TabBarNavigator::GetNextScreenByOffset(float offset) const {
  if (offset == 0 || !Current) return nullptr;
  // At either end the clamp returns the current screen itself; navigating to it then slides the
  // pager back into place.
  return _screens[std::clamp(IndexOf(Current) + (offset > 0 ? -1 : 1), 0, LastIndex())];
}

void TabBarNavigator::ScrollToNearestScreen() {
  if (_isNavigating || _screens.empty()) return;
  // Halves go to the even neighbour.
  const int nearest =
      std::clamp(static_cast<int>(std::nearbyint(static_cast<double>(_scrollPosition))), 0, LastIndex());
  // The internal call is needed because NavigateTo returns early when the nearest screen is
  // Current, which would leave the pager between two screens.
  NavigateToInternal(_screens[nearest]->Selector->ScreenId);
}

void TabBarNavigator::SetAnchoredPosition(RectTransform& rect, float x) {
  rect.SetAnchoredPosition({x, rect.AnchoredPosition().y});
}

}  // namespace Kelvane::Core
