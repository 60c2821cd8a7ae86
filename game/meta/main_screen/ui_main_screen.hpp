/*
 * Declares the component that owns the page navigator and stands between it and the rest of the
 * game. Callers reach pages, animation state and navigation through it, and most of those calls
 * pass straight to the navigator. Loading, showing, hiding and replacing are tasks to be awaited,
 * with Construct first, then Initialize, then Show. The private handlers are fed by subscriptions
 * made at the end of Show.
 */
#pragma once

#include <string>
#include <vector>

#include "core/audio/sound_table.hpp"
#include "engine/base/disposable.hpp"
#include "engine/scene/component.hpp"
#include "game/data/events/event_types.hpp"
#include "game/meta/main_screen/main_screen.hpp"
#include "game/meta/main_screen/main_screen_page_navigator.hpp"
#include "game/meta/main_screen/navigator_input.hpp"

namespace Kelvane {
class RectTransform;
}

namespace Kelvane::Core {
class AudioService;
class IPlatformNavigationStack;
}  // namespace Kelvane::Core

namespace Kelvane::Zovavod {

class BalanceConfig;
class CollectionsContentProvider;
class EventSoundsConfig;
class LaunchSourceHelper;
class LinkNavigatorInstruction;
class LocationsManager;
class MainScreenPageLoader;
class PlayerProgress;
class SpaceLeagueProgress;
class TimeLimitedEventsProgress;
class HotSessionStartHelper;
class TutorialController;
class UIMainScreenMenu;

/// The farm's screen: a row of pages of one skin, moved by swipes and switched by the bottom menu, and the theme
/// music.
class UIMainScreen final : public Component, public IMainScreen {
 public:
  // Home also has a special part in the back key handling, so changing this constant alone does
  // not move that role to another page.
  static constexpr MainScreenPageType InitialPageType = MainScreenPageType::Home;

  static void Describe(Type<UIMainScreen>& type);
  // The references are kept as raw pointers, so the services must outlive this component. The
  // three pointer parameters may be null, and their features are then skipped.
  void Construct(Core::IPlatformNavigationStack& navigationStack, NavigatorInput& swipeInput, Core::AudioService& audio,
                 SpaceLeagueProgress& spaceLeagueProgress, TimeLimitedEventsProgress& tleProgress,
                 MainScreenPageLoader& pageLoader, LaunchSourceHelper& launchSourceHelper, BalanceConfig& balanceConfig,
                 PlayerProgress& playerProgress, LinkNavigatorInstruction& links, LocationsManager& locations,
                 TutorialController* tutorial, HotSessionStartHelper* hotSession,
                 CollectionsContentProvider* collectionsContent, EventSoundsConfig& eventSounds);

  // Hands out the navigator's own property, so subscribers follow the row directly.
  const ReactiveProperty<bool>& IsAnimating() const override { return _pageNavigator.IsAnimating(); }
  UIMainScreenPage* CurrentPage() const override { return _pageNavigator.CurrentPage(); }
  float IphoneOffsetY() const override;
  Task<> Initialize() override;
  Task<> Show() override;
  Task<> ShowCurrentPage(bool setInteractable) override;
  Task<> HideCurrentPage(bool instantly) override;
  Task<> ReplacePages() override;
  UIMainScreenMenuItem* GetMenuItemByType(MainScreenPageType type) const override;
  UIMainScreenPage* GetPage(MainScreenPageType type) const override { return _pageNavigator.GetPage(type); }
  // The menu is not touched here; it follows from the page change once Show has wired it.
  Task<> NavigateToPage(MainScreenPageType type) override { return _pageNavigator.NavigateTo(type); }
  void SetInteractable(bool isInteractable) override;
  void SetMenuDimmed(bool dimmed) override;
  // Starts the theme without waiting, for callers that are not coroutines; use the async form when
  // a later step needs the sound to be playing.
  void PlayThemeMusic(std::string eventId) override { PlayThemeMusicAsync(std::move(eventId)).Forget(); }
  Task<> PlayThemeMusicAsync(std::string eventId) override;
  Task<> StopThemeMusicAsync(std::string eventId) override;

  /// The areas page on its modes tab: switched there when it is on screen, else reached with that tab.
  Task<> ShowModes(OpeningTabSource source);

  // Computed from the current event and space mode on each call, so it can differ from the skin of
  // the pages on screen until ReplacePages has run.
  MainScreenPageSkinType GetCurrentSkinType() const;
  /// The pages that this player cannot have yet.
  std::vector<MainScreenPageType> GetDisabledMainScreenPages() const;
  // Read-only: moves have to go through NavigateToPage or ShowModes.
  const MainScreenPageNavigator& Navigator() const { return _pageNavigator; }

 protected:
  void OnDestroy() override;

 private:
  /// The mode's own theme while one is current, else the regular or the space league's.
  Core::SoundKey ThemeMusicOf(const std::string& eventId) const;
  // Wires the events, once, after the first animation.
  void OnScreenShown();
  void OnNavigatorPageChanged(MainScreenPageType pageType);
  void OnNavigatorAnimated(bool isAnimating);
  void OnMenuItemClicked(MainScreenPageType pageType);
  Task<> WhenMenuAndPageShown(bool initialize);

  // Used without a null check throughout, so it has to be set before Construct's callers go on to
  // Initialize.
  Ref<UIMainScreenMenu> _bottomMenu;
  Ref<RectTransform> _pagesContainer;

  MainScreenPageNavigator _pageNavigator;
  // Declared after the navigator and so destroyed before it, which ends the subscriptions while
  // their source still exists.
  DisposableSet _disposables;
  // The back key subscription; empty on Home and once a back press has been taken.
  Disposable _navigationStackDisposable;
  // The block on the navigation stack. It is taken with the first page other than Home and
  // outlives the subscription above until the row rests on Home.
  Disposable _backBlockerDisposable;

  Core::IPlatformNavigationStack* _navigationStack = nullptr;
  NavigatorInput* _swipeInput = nullptr;
  Core::AudioService* _audio = nullptr;
  SpaceLeagueProgress* _spaceLeagueProgress = nullptr;
  TimeLimitedEventsProgress* _tleProgress = nullptr;
  EventSoundsConfig* _eventSounds = nullptr;
  MainScreenPageLoader* _pageLoader = nullptr;
  LaunchSourceHelper* _launchSourceHelper = nullptr;
  BalanceConfig* _balanceConfig = nullptr;
  PlayerProgress* _playerProgress = nullptr;
  LinkNavigatorInstruction* _links = nullptr;
  LocationsManager* _locations = nullptr;
  // Null when there is no tutorial to reset.
  TutorialController* _tutorial = nullptr;
  // Null means the Collections page is disabled.
  CollectionsContentProvider* _collectionsContent = nullptr;
  HotSessionStartHelper* _hotSession = nullptr;
};

}  // namespace Kelvane::Zovavod
