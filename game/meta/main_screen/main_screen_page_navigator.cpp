/*
 * Moves a row of pages by one number, the scroll position, counted in pages: 1.25 lies a quarter
 * of the way from page 1 to page 2. Drags and tweens write that number and raise the animating
 * flag; while the flag is up, a per-frame subscription places, shows and hides pages from it, and
 * lowers the flag on a whole position. The change of the flag then decides which page is at rest,
 * tells a newly reached page so and gives it its taps. The current page changes when a slide
 * starts, not when it ends.
 */
#include "game/meta/main_screen/main_screen_page_navigator.hpp"

#include <algorithm>
#include <cmath>

#include "engine/animation/tweens.hpp"
#include "engine/async/frame_streams.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/meta/main_screen/main_screen_page.hpp"

namespace Kelvane::Zovavod {

void MainScreenPageNavigator::Setup(std::vector<UIMainScreenPage*> pages, MainScreenPageType initialPageType,
                                    bool isOvershootEnabled, ScreenParamSink screenParam) {
  SetupPages(std::move(pages), initialPageType);
  _isOvershootEnabled = isOvershootEnabled;
  _disposables += FrameStreams::EveryFrame().Subscribe([this] {
    if (_isAnimating.Value()) ResolvePages();
  });
  // The first value is the state at subscription, not a change, and is skipped so that setting up
  // does not count as an arrival.
  _disposables += _isAnimating.Skip(1).Subscribe([this](bool isAnimating) { OnAnimationStateChanged(isAnimating); });
  _screenParam = std::move(screenParam);
}

void MainScreenPageNavigator::SetupPages(std::vector<UIMainScreenPage*> pages, MainScreenPageType initialPageType) {
  _pages = std::move(pages);
  _currentPage = GetPage(initialPageType);
  _previousPage = _currentPage;
  // Only the initial page starts at rest. If the row lacks that type, no page does, and the scroll
  // position stays as it was.
  for (UIMainScreenPage* page : _pages) page->SetAtRest(page == _currentPage);
  if (!_currentPage) return;
  _currentPage->Show(/*isTransient=*/false);
  _scrollPosition = static_cast<float>(IndexOf(_currentPage));
}

// Lets go of the pages without destroying their nodes. RemovePages works from the same list, so
// after this call it finds nothing to destroy.
void MainScreenPageNavigator::Clear() {
  _cancellationTokenSource.Cancel();
  _disposables.Clear();
  _pages.clear();
  _currentPage = nullptr;
}

void MainScreenPageNavigator::RemovePages() {
  for (UIMainScreenPage* page : _pages) page->GetNode().Destroy();
  _pages.clear();
}

UIMainScreenPage* MainScreenPageNavigator::GetPage(MainScreenPageType pageType) const {
  const auto page = std::ranges::find(_pages, pageType, &UIMainScreenPage::PageType);
  return page == _pages.end() ? nullptr : *page;
}

// A page outside the row gives the size of the row, one past the last index.
int MainScreenPageNavigator::IndexOf(const UIMainScreenPage* page) const {
  return static_cast<int>(std::ranges::find(_pages, page) - _pages.begin());
}

// The current page's width stands for the whole row; pages are placed as if all were equally wide.
float MainScreenPageNavigator::PageWidth() const { return _currentPage ? _currentPage->GetRect().Size().x : 0; }

std::string MainScreenPageNavigator::GetPageName(MainScreenPageType pageType) {
  switch (pageType) {
    case MainScreenPageType::Settings:
      return "settings";
    case MainScreenPageType::Areas:
      return "areas";
    case MainScreenPageType::NewsFeed:
      return "news";
    // Types without a name of their own, Home and Collections among them, share this one.
    default:
      return "main";
  }
}

void MainScreenPageNavigator::PlacePage(int index, float x) {
  UIMainScreenPage& page = *_pages[index];
  // The visibility check keeps Show from running each frame. When navigating from page 0 to page
  // 3, pages 1 and 2 are shown as transient and page 3 is not; in a swipe none is.
  if (!page.IsVisible()) page.Show(_isNavigating && page.PageType() != _navigationTargetPageType);
  RectTransform& rect = page.GetRect();
  rect.SetAnchoredPosition({x, rect.AnchoredPosition().y});
}

// With pages 1000 wide and the position at 1.25, left is 1, right is 2 and the fraction 0.25: page
// 1 goes to x = -250 and page 2 to x = 750. On a whole position both indices meet, one page is
// placed at 0 and the animation ends.
void MainScreenPageNavigator::ResolvePages() {
  if (_pages.empty()) return;
  const float width = PageWidth();
  if (!_isOvershootEnabled) _scrollPosition = std::clamp(_scrollPosition, 0.f, static_cast<float>(LastIndex()));
  const int left = std::clamp(static_cast<int>(std::floor(_scrollPosition)), 0, LastIndex());
  const int right = std::clamp(static_cast<int>(std::ceil(_scrollPosition)), 0, LastIndex());
  const float fraction = std::fmod(_scrollPosition, 1.f);
  PlacePage(left, -width * fraction);
  if (left == right)
    _isAnimating.Set(false);
  else
    PlacePage(right, width * (1 - fraction));
  for (int index = 0; index <= LastIndex(); ++index) {
    if (index != left && index != right && _pages[index]->IsVisible()) _pages[index]->Hide();
  }
}

void MainScreenPageNavigator::SetMoving(bool isMoving) {
  for (UIMainScreenPage* page : _pages) page->SetAtRest(!isMoving && page == _currentPage);
}

void MainScreenPageNavigator::OnAnimationStateChanged(bool isAnimating) {
  if (!_currentPage) return;
  // Rest is settled before taps are given, because SetInteractable refuses a page that is not at
  // rest. A swipe that springs back to its own page finds both pointers equal and announces no
  // arrival.
  SetMoving(isAnimating);
  if (!isAnimating) {
    if (_currentPage != _previousPage) _currentPage->OnNavigated();
    _canNavigateOverPage = false;
  }
  _currentPage->SetInteractable(!isAnimating);
}

void MainScreenPageNavigator::Scroll(Vec2 delta) {
  if (delta.x == 0 || _isNavigating || !_currentPage) return;
  // Screen pixels become a share of a page: 200 pixels at scale 2 on a page 1000 wide are 0.1.
  // Dragging right lowers the position and so brings in the page on the left.
  const float step = delta.x / _currentPage->RootCanvas().ScaleFactor() / PageWidth();
  float position = _scrollPosition - step;
  if (position < 0 || position > static_cast<float>(LastIndex())) {
    if (!_isOvershootEnabled) return;
    position = _scrollPosition - step * _overshootDamping;
  }
  _scrollPosition = position;
  // A running slide would overwrite the dragged position on its next step, so it is stopped here.
  _scrollTween.Kill();
  _scrollTween = {};
  _isAnimating.Set(true);
}

void MainScreenPageNavigator::ScrollToPageByDirection(Vec2 delta) {
  if (_isNavigating || !_isAnimating.Value()) return;
  UIMainScreenPage* next = GetNextPageByOffset(delta.x);
  // Set after the target is chosen, so the first swipe from rest stays limited to the pages in
  // view, while another made before the row stops may go one further.
  _canNavigateOverPage = true;
  if (next)
    NavigateToInternal(next->PageType()).Forget();
  else
    ScrollToNearestPage();
}

UIMainScreenPage* MainScreenPageNavigator::GetNextPageByOffset(float offset) const {
  if (offset == 0 || !_currentPage) return nullptr;
  int index = std::clamp(IndexOf(_currentPage) + (offset > 0 ? -1 : 1), 0, LastIndex());
  // From page 1 dragged to 0.8, a flick left asks for page 2 but is held between 0 and 1, and so
  // returns to page 1. During a slide to page 2, now at 1.3, a second swipe may reach page 3.
  if (!_canNavigateOverPage) {
    const float position = std::clamp(_scrollPosition, 0.f, static_cast<float>(LastIndex()));
    index = std::clamp(index, static_cast<int>(std::floor(position)), static_cast<int>(std::ceil(position)));
  }
  return _pages[index];
}

void MainScreenPageNavigator::ScrollToNearestPage() {
  if (_isNavigating || !_isAnimating.Value() || _pages.empty()) return;
  // Halves go to the even neighbour, as the snap always has.
  const int nearest = std::clamp(static_cast<int>(std::nearbyint(_scrollPosition)), 0, LastIndex());
  NavigateToInternal(_pages[nearest]->PageType()).Forget();
}

Task<> MainScreenPageNavigator::NavigateTo(MainScreenPageType pageType) {
  // The current page is already the target while a slide runs, so asking again for the same page
  // returns at once without waiting for the row to stop.
  if (_currentPage && _currentPage->PageType() == pageType) co_return;
  const int navigation = ++_navigations;
  _navigationTargetPageType = pageType;
  _isNavigating = true;
  co_await NavigateToInternal(pageType);
  // A later navigation that replaced this one owns the flag now.
  if (navigation == _navigations) _isNavigating = false;
}

Task<> MainScreenPageNavigator::NavigateToInternal(MainScreenPageType pageType) {
  UIMainScreenPage* page = GetPage(pageType);
  if (!page) co_return;
  // Renewed before anything else changes, so that an earlier navigation still waiting below ends
  // as cancelled and leaves the new tween alone.
  const CancellationToken token = _cancellationTokenSource.Renew();
  _previousPage = _currentPage;
  _currentPage = page;
  // From here until the row stops no page is at rest: the one left takes no more taps, even before the slide starts
  // and whatever flow gave it them since, and neither does any that the row passes over on its way.
  if (_previousPage != _currentPage || _isAnimating.Value()) SetMoving(true);
  // Listeners hear of the page as the slide begins; OnNavigated is the call that marks the
  // arrival.
  _pageChanged.OnNext(pageType);
  if (_screenParam) _screenParam(GetPageName(pageType));
  const float target = static_cast<float>(IndexOf(page));
  // The tween only moves the number; ResolvePages turns it into places. Completion writes the
  // exact target, since a remainder such as 1.9999 would keep two pages in view and the animating
  // flag up.
  _scrollTween = Tweens::Value(page->GetNode(), _scrollPosition, target, _navigationDuration,
                               [this](float position) { _scrollPosition = position; })
                     .SetEase(Ease::OutCubic)
                     .OnStart([this] { _isAnimating.Set(true); })
                     .OnComplete([this, target] { _scrollPosition = target; });
  // A navigation that another replaced leaves the tween to its successor.
  if (co_await _scrollTween.AsTask(token).UnlessCanceled()) _scrollTween = {};
}

}  // namespace Kelvane::Zovavod
