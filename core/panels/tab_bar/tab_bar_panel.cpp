/*
 * Runs a tab bar from setup to teardown. Setup sorts and prunes _selectors, builds a holder and a
 * screen for each usable tab, picks the first tab and then wires the pager. Afterwards taps,
 * swipes, drags and the back key go to _screenNavigator; its announcement moves the selected tab,
 * the highlight and the back-key subscription, while state changes of the screens request or
 * decline campaigns. Selectors and Screens are keyed by screen id, whereas saved and configured
 * tab positions are indexes into _selectors, so its order matters.
 */
#include "core/panels/tab_bar/tab_bar_panel.hpp"

#include <algorithm>

#include "core/common/platform_navigation_stack.hpp"
#include "core/marketing/campaign_runner.hpp"
#include "core/panels/panel_interface.hpp"
#include "core/panels/tab_bar/navigator_input.hpp"
#include "core/panels/tab_bar/tab_bar_indicator.hpp"
#include "core/panels/tab_bar/tab_bar_selector.hpp"
#include "engine/async/frame_streams.hpp"
#include "engine/async/waits.hpp"
#include "engine/base/errors.hpp"
#include "engine/di/container.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_element.hpp"
#include "engine/ui/graphics/box.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_tweens.hpp"

namespace Kelvane::Core {
namespace {

bool IsVisible(TabBarScreenState state) {
  return state == TabBarScreenState::Show || state == TabBarScreenState::Moving;
}

}  // namespace

TabBarPanel::TabBarPanel() = default;
TabBarPanel::~TabBarPanel() = default;

void TabBarPanel::Describe(Type<TabBarPanel>& type) {
  type.Bases<Panel>();
  type.Field("TabBarInstructionKey", &TabBarPanel::TabBarInstructionKey);
  type.Field("_initialScreenIndex", &TabBarPanel::_initialScreenIndex);
  type.Field("_returnToPrevScreen", &TabBarPanel::_returnToPrevScreen);
  type.Field("_autosizeIndicator", &TabBarPanel::_autosizeIndicator);
  type.Field("_autosizeIndicatorOffset", &TabBarPanel::_autosizeIndicatorOffset);
  type.Field("_navigatorInput", &TabBarPanel::_navigatorInput);
  type.Field("_holdersParent", &TabBarPanel::_holdersParent);
  type.Field("_buttonsParent", &TabBarPanel::_buttonsParent);
  type.Field("_indicatorRectTransform", &TabBarPanel::_indicatorRectTransform);
  type.Field("_bottomBarRect", &TabBarPanel::_bottomBarRect);
  type.Field("_backgroundColor", &TabBarPanel::_backgroundColor);
  type.Field("_activeTabScaleCoefficient", &TabBarPanel::_activeTabScaleCoefficient);
  type.Field("_highlightMoveDuration", &TabBarPanel::_highlightMoveDuration);
  type.Field("_showEase", &TabBarPanel::_showEase);
  type.Field("_showDuration", &TabBarPanel::_showDuration);
  type.Field("_showDelay", &TabBarPanel::_showDelay);
  type.Field("_hideEase", &TabBarPanel::_hideEase);
  type.Field("_hideDuration", &TabBarPanel::_hideDuration);
  type.Field("_hideDelay", &TabBarPanel::_hideDelay);
  type.Field("_selectors", &TabBarPanel::_selectors);
}

void TabBarPanel::Construct(IPlatformNavigationStack& platformNavigationStack, ICampaignRunner& campaignRunner,
                            Container& container, TabBarInstruction& tabBarInstruction) {
  _platformNavigationStack = &platformNavigationStack;
  _campaignRunner = &campaignRunner;
  _diContainer = &container;
  _tabBarInstruction = &tabBarInstruction;
}

void TabBarPanel::Initialize() {
  Panel::Initialize();
  // Kept and not awaited here; WaitForSetup awaits this same task, and returns at once if
  // Initialize has not run.
  _setup = RunSetup();
}

Task<> TabBarPanel::WaitForSetup() const {
  if (_setup) co_await *_setup;
}

// The order matters: the instruction names the tabs to switch off, SetupScreens then settles the
// list, and only after that can an index pick the first tab, which the tabs and the navigator
// need. The initial screen is not awaited, because a campaign's wait for the session would
// otherwise hold back the navigator and the bar's animation.
Task<> TabBarPanel::RunSetup() {
  ApplyInstruction();
  co_await SetupScreens();
  ApplyInitialSettings();
  SetupTabs();
  ShowInitialScreen().Forget();
  SetupNavigator();
  co_await PlayShowAnimation();
}

void TabBarPanel::ApplyInstruction() {
  const auto found = _tabBarInstruction->Instructions.find(TabBarInstructionKey);
  // Points into the map itself, so SaveInstruction can write through it; adding other keys to an
  // unordered_map leaves such pointers valid.
  _instructionModel = found == _tabBarInstruction->Instructions.end() ? nullptr : &found->second;
}

bool TabBarPanel::IsUsable(const Ref<TabBarSelector>& selector) {
  return selector && selector->GetNode().IsActiveSelf();
}

Task<> TabBarPanel::SetupScreens() {
  if (_instructionModel) {
    // These indexes count in the configured order, before the sort below; InitScreenIndex is
    // applied later, to the sorted list without the removed tabs.
    for (const int index : _instructionModel->DisabledScreensIndexes) {
      if (index >= 0 && index < static_cast<int>(_selectors.size()) && _selectors[index])
        _selectors[index]->GetNode().SetActive(false);
    }
  }
  // Brings the tabs into their sibling order, which becomes the order of the screens. Empty
  // references get -1 and go to the front, where IsUsable skips them.
  std::ranges::stable_sort(_selectors, std::less{}, [](const Ref<TabBarSelector>& selector) {
    return selector ? selector->RectTransform->GetNode().SiblingIndex() : -1;
  });

  // Advanced by hand, as an erase moves the next tab into the same index.
  for (size_t index = 0; index < _selectors.size();) {
    const Ref<TabBarSelector> selector = _selectors[index];
    if (!IsUsable(selector)) {
      ++index;
      continue;
    }
    if (selector->IsCreativePanel()) {
      const auto campaign = _campaignRunner->CampaignFor(selector->RequestCampaign, {}, /*silent=*/true);
      const auto* creative =
          campaign ? dynamic_cast<const Tovrik::ICampaignWithCreative*>(campaign->Campaign.get()) : nullptr;
      if (!creative) {
        _selectors.erase(_selectors.begin() + static_cast<std::ptrdiff_t>(index));
        selector->GetNode().Destroy();
        continue;
      }
      selector->ScreenId = creative->Screen.ScreenId;
    }
    const std::string screenId = selector->ScreenId;
    // The id is the key of Screens and Selectors and what the navigator searches by, so a second
    // tab with the same id could not be told apart.
    if (Screens.contains(screenId))
      throw Error("The tab bar " + GetNode().Path() + " has two tabs with the screen \"" + screenId + "\"");

    Node& holder = _holdersParent->GetNode().CreateChild(screenId + "_Holder");
    auto& rect = holder.GetOrAddComponent<RectTransform>();
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetPivot({0.5f, 0.5f});
    rect.SetSizeDelta({0, 0});
    rect.SetAnchoredPosition({0, 0});
    holder.SetLocalPosition({0, 0, 0});
    holder.SetLocalScale({1, 1, 1});
    auto& background = holder.AddComponent<Box>();
    background.Radius = 0;
    background.Relief = 0;
    background.Tint = _backgroundColor;
    background.BlocksPointer = false;
    auto& screen = holder.AddComponent<TabBarScreen>();
    screen.Initialize(*selector);
    Screens.emplace(screenId, &screen);

    // A creative is only preloaded here and not awaited; OnScreenVisibleChanged asks for it when
    // its screen comes into view. The app's own panels are loaded and shown one after another, so
    // a slow one holds up the tabs behind it and the rest of the setup.
    if (selector->IsCreativePanel()) {
      auto& loader = _diContainer->Resolve<IPanel>(screenId);
      loader.SetDefaultParent(Ref<Node>(holder));
      loader.PreloadPanel().Forget();
      screen.Panel = &loader;
    } else {
      auto& loader = _diContainer->Resolve<IPanelOf<Panel>>(screenId);
      const Ref<Panel> panel = co_await loader.LoadPanel(Ref<Node>(holder));
      co_await panel->ShowAsync();
      screen.Panel = &loader;
    }
    co_await selector->Initialize(_activeTabScaleCoefficient, _highlightMoveDuration,
                                  [this, screenId] { _screenNavigator.NavigateTo(screenId); });
    Selectors.emplace(screenId, selector.Get());
    ++index;
  }
}

void TabBarPanel::ApplyInitialSettings() {
  const int count = static_cast<int>(_selectors.size());
  // An index out of range is replaced in the field itself: with 4 tabs, 5 becomes 0, and
  // HomeScreenId then names the first tab too.
  if (_initialScreenIndex < 0 || _initialScreenIndex >= count) _initialScreenIndex = 0;
  const auto usableAt = [this, count](int index) { return index >= 0 && index < count && IsUsable(_selectors[index]); };
  TabBarSelector* selected = nullptr;
  // The instruction wins over the configured index, and the first usable tab is the last resort.
  // An instruction that points at a switched-off tab is passed over.
  if (_instructionModel && usableAt(_instructionModel->InitScreenIndex))
    selected = _selectors[_instructionModel->InitScreenIndex].Get();
  else if (usableAt(_initialScreenIndex))
    selected = _selectors[_initialScreenIndex].Get();
  else if (const auto first = std::ranges::find_if(_selectors, IsUsable); first != _selectors.end())
    selected = first->Get();
  if (!selected) throw Error("The tab bar " + GetNode().Path() + " has no active tab");
  _selectedScreenSelector = selected;
  _targetScreenId = selected->ScreenId;
}

void TabBarPanel::SetupTabs() {
  if (!_selectedScreenSelector) return;
  if (auto* own = GetNode().GetComponent<RectTransform>()) {
    // A panel 200 high puts the bar at -200; the show animation brings it to 0 and the hide
    // animation takes it back to this value.
    _startedAnchoredY = -own->Size().y;
    _bottomBarRect->SetAnchoredPosition({own->AnchoredPosition().x, _startedAnchoredY});
  }
  _selectedScreenSelector->PlaySelected(true, false).Forget();
  // The indicator's constructor reads the selected tab's position and width, so the row has to be
  // laid out before it is made.
  RebuildLayout(_buttonsParent->GetNode());
  std::vector<TabBarSelector*> selectors;
  for (const Ref<TabBarSelector>& selector : _selectors) selectors.push_back(selector.Get());
  _indicator =
      std::make_unique<TabBarIndicator>(*_buttonsParent, *_indicatorRectTransform, selectors, *_selectedScreenSelector,
                                        _highlightMoveDuration, _autosizeIndicator, _autosizeIndicatorOffset);
}

Task<> TabBarPanel::ShowInitialScreen() {
  TabBarScreen* screen = Screens.at(_targetScreenId);
  if (screen->Selector->IsCreativePanel()) {
    // The first screen can be due before the campaign session has started, so the request waits
    // for that and for a running campaign to end.
    co_await WaitUntil(
        [this] { return _campaignRunner->SessionStarted() && !_campaignRunner->AnyCampaignInProgress(); });
  }
  // A record of its own, whose state stays Show: paging away does not cancel the first screen's request.
  co_await OnScreenVisibleChanged(
      std::make_shared<TabBarScreen::ScreenStateInfo>(TabBarScreen::ScreenStateInfo{screen, TabBarScreenState::Show}),
      TabBarScreenState::Show);
}

void TabBarPanel::SetupNavigator() {
  std::vector<TabBarScreen*> screens;
  for (const Ref<TabBarSelector>& selector : _selectors) {
    if (IsUsable(selector) && Screens.contains(selector->ScreenId)) screens.push_back(Screens.at(selector->ScreenId));
  }
  _screenNavigator.Setup(screens, _targetScreenId, /*isOvershootEnabled=*/false);
  _screenNavigator.NavigateTo(_targetScreenId);
  for (TabBarScreen* screen : screens) {
    _disposables += screen->OnScreenStateChanged().Changes().Subscribe(
        [this](const std::shared_ptr<TabBarScreen::ScreenStateInfo>& info) {
          OnScreenVisibleChanged(info, info->State).Forget();
        });
  }
  _disposables += _screenNavigator.ScreenChanged().Subscribe(
      [this](const std::string& screenId) { OnNavigatorScreenChanged(screenId); });
  if (_screenNavigator.Current) _navigatorInput->Scale = _screenNavigator.Current->RootCanvas().ScaleFactor();
  _disposables +=
      _navigatorInput->OnSwiped().Subscribe([this](Vec2 delta) { _screenNavigator.ScrollToScreenByDirection(delta); });
  _disposables +=
      _navigatorInput->OnPositionChanged().Subscribe([this](Vec2 delta) { _screenNavigator.Scroll(delta); });
  _disposables += _navigatorInput->OnPointerUp().Subscribe([this] { _screenNavigator.ScrollToNearestScreen(); });
  UpdateDisabledDrags();
}

void TabBarPanel::UpdateDisabledDrags() {
  const std::vector<Ref<Node>>* list = _screenNavigator.Current ? _screenNavigator.Current->GetDisabledDrag() : nullptr;
  _navigatorInput->SetDisabledDragObjects(list ? *list : std::vector<Ref<Node>>{});
}

void TabBarPanel::SelectScreen(const std::string& screenId) {
  // The navigator announces the current screen again when a short drag snaps back; without this
  // check the tab would be selected afresh and OnTabChanged would fire.
  if (_selectedScreenSelector && _selectedScreenSelector->ScreenId == screenId) return;
  if (_selectedScreenSelector) _selectedScreenSelector->PlaySelected(false, true).Forget();
  const auto found = std::ranges::find_if(_selectors, [&screenId](const Ref<TabBarSelector>& selector) {
    return selector && selector->ScreenId == screenId;
  });
  _selectedScreenSelector = found == _selectors.end() ? nullptr : found->Get();
  if (!_selectedScreenSelector) return;
  _selectedScreenSelector->PlaySelected(true, true).Forget();
  _indicator->MoveTo(*_selectedScreenSelector, false);
  _onTabChanged.OnNext();
}

// Home is the tab at the configured index, even when an instruction opened the bar on another one.
std::string TabBarPanel::HomeScreenId() const {
  const bool exists = _initialScreenIndex >= 0 && _initialScreenIndex < static_cast<int>(_selectors.size()) &&
                      _selectors[_initialScreenIndex];
  return exists ? _selectors[_initialScreenIndex]->ScreenId : "";
}

void TabBarPanel::OnNavigatorScreenChanged(const std::string& screenId) {
  SelectScreen(screenId);
  if (screenId == HomeScreenId()) {
    _navigationStackDisposable.Dispose();
  } else if (!_navigationStackDisposable) {
    _navigationStackDisposable = _platformNavigationStack->Subscribe([this] { OnBackKey(); });
  }
  UpdateDisabledDrags();
}

void TabBarPanel::OnBackKey() {
  // Let go before the slide home begins, so that one press is used here and not a second one
  // during the slide.
  _navigationStackDisposable.Dispose();
  const std::string home = HomeScreenId();
  const TabBarScreen* current = _screenNavigator.Current;
  if (!current || current->Selector->ScreenId != home) _screenNavigator.NavigateTo(home);
}

void TabBarPanel::NavigateTo(const std::string& screenId) {
  const TabBarScreen* current = _screenNavigator.Current;
  if (!current || current->Selector->ScreenId != screenId) _screenNavigator.NavigateTo(screenId);
}

// The state argument stays as it was at the call, while value->State may move on during the waits.
// _activeScreens is marked before the first wait, so Moving followed by Show requests one
// campaign, not two.
Task<> TabBarPanel::OnScreenVisibleChanged(std::shared_ptr<TabBarScreen::ScreenStateInfo> value,
                                           TabBarScreenState state) {
  TabBarScreen* screen = value->Screen;
  const std::string screenId = screen->Selector->ScreenId;
  const bool isCreative = screen->Selector->IsCreativePanel();
  if (IsVisible(state) && !_activeScreens.contains(screenId)) {
    _activeScreens.insert(screenId);
    if (!isCreative || !screen->Panel) co_return;
    IPanel* loader = screen->Panel;
    CancellationSource source;
    // Stops the wait as soon as the screen leaves the view.
    const Disposable watcher = FrameStreams::EveryFrame().Subscribe([value, source]() mutable {
      if (!IsVisible(value->State)) source.Cancel();
    });
    // A creative from the screen just left may still be in progress; the request waits for it to
    // end and is dropped if the player pages away first.
    if (!co_await WaitUntil([this] { return !_campaignRunner->AnyCampaignInProgress(); }, source.Token())
             .UnlessCanceled())
      co_return;
    loader->SetDefaultParent(Ref<Node>(screen->GetNode()));
    (void)co_await _campaignRunner->RequestCampaign(screen->Selector->RequestCampaign, {}, source.Token())
        .UnlessCanceled();
    co_return;
  }
  if (IsVisible(state) || !_activeScreens.contains(screenId) || !screen->Panel) co_return;
  Panel* instance = screen->Panel->CurrentPanel();
  if (instance && !IsShownOrShowing(instance->State().Value())) co_return;
  // Paged away from, a creative counts as closed by the player.
  if (instance && isCreative) co_await instance->DeclineAsync();
  // Clearing the mark lets the next visit request a campaign again; for an app panel this is the
  // only effect of leaving, as it stays loaded.
  _activeScreens.erase(screenId);
}

void TabBarPanel::SetInteractable(bool value) {
  if (!value) {
    // The held tokens double as the flag, so a repeated false takes no second set. Each control
    // counts its own disables, so one that another party has switched off stays off when these are
    // released.
    if (!_navigateDisposables.empty()) return;
    _navigateDisposables.push_back(InteractableElement.Disable());
    _navigateDisposables.push_back(_navigatorInput->InteractableElement.Disable());
    for (const auto& [id, selector] : Selectors) {
      if (selector->InteractableElement()) _navigateDisposables.push_back(selector->InteractableElement()->Disable());
    }
    for (const auto& [id, screen] : Screens) _navigateDisposables.push_back(screen->InteractableElement->Disable());
  } else {
    _navigateDisposables.clear();
  }
}

Task<> TabBarPanel::PlayShowAnimation() { return PlayBarAnimation(0, _showEase, _showDuration, _showDelay); }

Task<> TabBarPanel::PlayHideAnimation() {
  return PlayBarAnimation(_startedAnchoredY, _hideEase, _hideDuration, _hideDelay);
}

Task<> TabBarPanel::PlayBarAnimation(float y, Ease ease, float duration, float delay) {
  _tween.Kill();
  _tween = Tweens::AnchoredMoveY(*_bottomBarRect, y, duration).SetEase(ease).SetDelay(delay).OnComplete([this] {
    _tween = {};
  });
  co_await _tween.AsTask();
}

// Stores an index into the sorted list, the form that ApplyInitialSettings reads: closing on the
// third tab saves 2. An existing instruction decides by its own flag; the panel's
// _returnToPrevScreen counts only when there is none.
void TabBarPanel::SaveInstruction() {
  const auto selected = std::ranges::find_if(
      _selectors, [this](const Ref<TabBarSelector>& selector) { return selector.Get() == _selectedScreenSelector; });
  const int index = static_cast<int>(selected - _selectors.begin());
  if (_instructionModel) {
    if (_instructionModel->ReturnToPrevScreen) _instructionModel->InitScreenIndex = index;
  } else if (_returnToPrevScreen) {
    _tabBarInstruction->Instructions[TabBarInstructionKey] = {.InitScreenIndex = index, .ReturnToPrevScreen = true};
  }
}

// The loop reaches the panels through the screens, so the navigator, which destroys the screens'
// nodes, is shut down after it. The subscriptions go before the navigator, so its teardown sets
// off no screen or tab handlers here.
void TabBarPanel::DeInitialize() {
  SaveInstruction();
  for (const auto& [id, screen] : Screens) {
    if (screen->Selector) screen->Selector->DeInitialize().Forget();
    Panel* instance = screen->Panel ? screen->Panel->CurrentPanel() : nullptr;
    if (instance && IsShownOrShowing(instance->State().Value())) instance->Hide();
  }
  _disposables.Dispose();
  _navigationStackDisposable.Dispose();
  _screenNavigator.DeInitialize();
  Panel::DeInitialize();
}

}  // namespace Kelvane::Core
