#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/panels/panel.hpp"
#include "core/panels/tab_bar/tab_bar_instruction.hpp"
#include "core/panels/tab_bar/tab_bar_interactable_element.hpp"
#include "core/panels/tab_bar/tab_bar_navigator.hpp"
#include "core/panels/tab_bar/tab_bar_screen.hpp"
#include "engine/animation/ease.hpp"

namespace Kelvane {
class Container;
class RectTransform;
}  // namespace Kelvane

namespace Kelvane::Core {

class ICampaignRunner;
class NavigatorInput;
class TabBarIndicator;
class TabBarSelector;

/// A full-screen panel with a bar of tabs at the bottom and one screen per tab above it. The player changes tabs by
/// tapping one, by dragging or swiping the screens sideways, or with the back key, which leads to the home tab. A tab
/// shows a panel of the app, loaded once as the tab bar opens, or the creative of a campaign, asked for whenever its
/// screen comes into view; a campaign's tab whose spot has no campaign is left out.
class TabBarPanel : public Panel {
 public:
  /// The id of the framework's own tab bar.
  static constexpr const char* FrameworkTabBarId = "TabBar";

  TabBarPanel();
  ~TabBarPanel() override;
  static void Describe(Type<TabBarPanel>& type);
  void Construct(IPlatformNavigationStack& platformNavigationStack, ICampaignRunner& campaignRunner,
                 Container& container, TabBarInstruction& tabBarInstruction);

  /// For other code; the panel's own flow does not call these.
  void NavigateTo(const std::string& screenId);
  void SetInteractable(bool value);
  Task<> PlayHideAnimation();

  /// Ends when the screens, the tabs and the bar are in place.
  Task<> WaitForSetup() const;
  const TabBarSelector* SelectedScreenSelector() const { return _selectedScreenSelector; }
  const std::vector<Ref<TabBarSelector>>& Tabs() const { return _selectors; }
  TabBarNavigator& ScreenNavigator() { return _screenNavigator; }
  Observable<> OnTabChanged() const { return _onTabChanged; }
  bool HoldsBackKey() const { return static_cast<bool>(_navigationStackDisposable); }

  std::string TabBarInstructionKey = "default";
  std::map<std::string, TabBarSelector*> Selectors;
  std::map<std::string, TabBarScreen*> Screens;
  TabBarInteractableElement InteractableElement;

 protected:
  void Initialize() override;
  void DeInitialize() override;

 private:
  Task<> RunSetup();
  void SetupTabs();
  void SetupNavigator();
  Task<> SetupScreens();
  Task<> ShowInitialScreen();
  Task<> PlayShowAnimation();
  Task<> PlayBarAnimation(float y, Ease ease, float duration, float delay);
  void ApplyInitialSettings();
  void ApplyInstruction();
  void SaveInstruction();
  void SelectScreen(const std::string& screenId);
  void OnNavigatorScreenChanged(const std::string& screenId);
  Task<> OnScreenVisibleChanged(std::shared_ptr<TabBarScreen::ScreenStateInfo> value, TabBarScreenState state);
  Task<> ClearScreens();
  static bool IsUsable(const Ref<TabBarSelector>& selector);
  void OnBackKey();
  std::string HomeScreenId() const;
  void UpdateDisabledDrags();

  int _initialScreenIndex = 0;
  bool _returnToPrevScreen = false;
  bool _autosizeIndicator = true;
  float _autosizeIndicatorOffset = 0;
  Ref<Kelvane::Core::NavigatorInput> _navigatorInput;
  Ref<RectTransform> _holdersParent;
  Ref<RectTransform> _buttonsParent;
  Ref<RectTransform> _indicatorRectTransform;
  Ref<RectTransform> _bottomBarRect;
  Color _backgroundColor{1, 1, 1, 1};
  float _activeTabScaleCoefficient = 1.5f;
  float _highlightMoveDuration = 0.2f;
  Ease _showEase = Ease::OutBack;
  float _showDuration = 0.3f;
  float _showDelay = 0;
  Ease _hideEase = Ease::InBack;
  float _hideDuration = 0.3f;
  float _hideDelay = 0;
  std::vector<Ref<TabBarSelector>> _selectors;
  Subject<> _onTabChanged;

  TabBarInstruction::TabBarInstructionModel* _instructionModel = nullptr;
  TabBarInstruction* _tabBarInstruction = nullptr;
  ICampaignRunner* _campaignRunner = nullptr;
  Container* _diContainer = nullptr;
  IPlatformNavigationStack* _platformNavigationStack = nullptr;
  TabBarSelector* _selectedScreenSelector = nullptr;
  std::unique_ptr<TabBarIndicator> _indicator;
  float _startedAnchoredY = 0;
  Tween _tween;
  Disposable _navigationStackDisposable;
  std::string _targetScreenId;
  TabBarNavigator _screenNavigator;
  std::set<std::string> _activeScreens;
  DisposableSet _disposables;
  std::vector<Disposable> _navigateDisposables;
  std::optional<Task<>> _setup;
};

}  // namespace Kelvane::Core
