#pragma once

#include <string>
#include <vector>

#include "engine/animation/tween.hpp"
#include "engine/base/disposable.hpp"
#include "engine/reactive/subject.hpp"

namespace Kelvane {
class RectTransform;
}  // namespace Kelvane

namespace Kelvane::Core {

class TabBarScreen;

/// Pages the tab bar's screens: keeps a scroll position in screens over them in tab order, lays out the one or two
/// that it lies between, follows drags and snaps to a whole screen. It announces every target as it sets off.
class TabBarNavigator {
 public:
  static constexpr float NavigationDuration = 0.3f;
  /// The share of a drag that is followed beyond either end, when that is allowed.
  static constexpr float OvershootDamping = 0.33f;

  TabBarNavigator() = default;
  TabBarNavigator(const TabBarNavigator&) = delete;
  ~TabBarNavigator() { _tweener.Kill(); }

  /// The screens in tab order; each is known by its tab's screen id.
  void Setup(std::vector<TabBarScreen*> screens, const std::string& screenId, bool isOvershootEnabled);
  void SetupScreens(std::vector<TabBarScreen*> screens, const std::string& screenId);
  void DeInitialize();
  /// Destroys the screens.
  void RemoveScreens();

  /// Nothing when the screen is current already.
  void NavigateTo(const std::string& screenId);
  /// A drag step in screen pixels; a finger moving left moves to later screens. Ignored while navigating.
  void Scroll(Vec2 delta);
  /// One screen from the current one, in the swipe's direction.
  void ScrollToScreenByDirection(Vec2 delta);
  void ScrollToNearestScreen();

  TabBarScreen* GetNextScreenByOffset(float offset) const;
  TabBarScreen* GetScreen(const std::string& screenId) const;
  void OnPositionChanged();
  static void SetAnchoredPosition(RectTransform& rect, float x);

  Observable<std::string> ScreenChanged() const { return _screenChanged; }
  /// The screen that the pager rests on or travels to.
  TabBarScreen* Current = nullptr;
  float ScrollPosition() const { return _scrollPosition; }
  bool IsNavigating() const { return _isNavigating; }

 private:
  void NavigateToInternal(const std::string& screenId);
  int IndexOf(const TabBarScreen* screen) const;
  int LastIndex() const { return static_cast<int>(_screens.size()) - 1; }
  float Width() const;

  std::vector<TabBarScreen*> _screens;
  bool _isOvershootEnabled = false;
  float _scrollPosition = 0;
  bool _isNavigating = false;
  Tween _tweener;
  Subject<std::string> _screenChanged;
  DisposableSet _disposables;
};

}  // namespace Kelvane::Core
