#pragma once

#include <string>
#include <vector>

#include "engine/animation/tween.hpp"
#include "engine/async/cancellation.hpp"
#include "engine/base/disposable.hpp"
#include "engine/reactive/reactive_property.hpp"
#include "engine/reactive/subject.hpp"
#include "game/meta/main_screen/main_screen_types.hpp"

namespace Kelvane::Zovavod {

class UIMainScreenPage;

/// Keeps the row of pages' scroll position, in pages, places the one or two pages on screen, and moves to a page.
class MainScreenPageNavigator {
 public:
  /// Gives the page name that a navigation reports to the campaigns.
  using ScreenParamSink = std::function<void(std::string)>;

  MainScreenPageNavigator() = default;
  MainScreenPageNavigator(const MainScreenPageNavigator&) = delete;
  ~MainScreenPageNavigator() { Clear(); }

  void Setup(std::vector<UIMainScreenPage*> pages, MainScreenPageType initialPageType, bool isOvershootEnabled,
             ScreenParamSink screenParam);
  /// Shows the initial page where it stands.
  void SetupPages(std::vector<UIMainScreenPage*> pages, MainScreenPageType initialPageType);
  void Clear();
  /// Destroys the pages.
  void RemovePages();

  /// Nothing when the page is already current; while it runs, drags, swipes and snaps are ignored.
  Task<> NavigateTo(MainScreenPageType pageType);
  /// A drag's movement in screen pixels; a drag to the right moves toward the left page.
  void Scroll(Vec2 delta);
  void ScrollToPageByDirection(Vec2 delta);
  void ScrollToNearestPage();

  UIMainScreenPage* GetPage(MainScreenPageType pageType) const;
  UIMainScreenPage* CurrentPage() const { return _currentPage; }
  const ReactiveProperty<bool>& IsAnimating() const { return _isAnimating; }
  /// As soon as a new page becomes current, before the pages move.
  Observable<MainScreenPageType> PageChanged() const { return _pageChanged; }
  float ScrollPosition() const { return _scrollPosition; }
  const std::vector<UIMainScreenPage*>& Pages() const { return _pages; }

  static std::string GetPageName(MainScreenPageType pageType);

 private:
  void ResolvePages();
  void PlacePage(int index, float x);
  /// Tells the pages whether the row stands still on the current one: only that page takes taps.
  void SetMoving(bool isMoving);
  void OnAnimationStateChanged(bool isAnimating);
  Task<> NavigateToInternal(MainScreenPageType pageType);
  UIMainScreenPage* GetNextPageByOffset(float offset) const;
  int IndexOf(const UIMainScreenPage* page) const;
  float PageWidth() const;
  int LastIndex() const { return static_cast<int>(_pages.size()) - 1; }

  std::vector<UIMainScreenPage*> _pages;
  UIMainScreenPage* _currentPage = nullptr;
  UIMainScreenPage* _previousPage = nullptr;
  float _scrollPosition = 0;
  bool _isOvershootEnabled = false;
  float _navigationDuration = 0.3f;
  float _overshootDamping = 0.33f;
  bool _canNavigateOverPage = false;
  bool _isNavigating = false;
  /// Counts the navigations asked for, so that only the latest one ends the navigating state.
  int _navigations = 0;
  MainScreenPageType _navigationTargetPageType = MainScreenPageType::None;
  Tween _scrollTween;
  CancellationSource _cancellationTokenSource;
  ReactiveProperty<bool> _isAnimating{false};
  Subject<MainScreenPageType> _pageChanged;
  DisposableSet _disposables;
  ScreenParamSink _screenParam;
};

}  // namespace Kelvane::Zovavod
