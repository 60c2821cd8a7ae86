#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/cancellation.hpp"
#include "game/data/modules/module_tokens.hpp"
#include "game/meta/home/buttons/home_page_buttons.hpp"
#include "game/meta/home/home_page_part.hpp"
#include "game/meta/main_screen/main_screen_page.hpp"

namespace Kelvane::Core {
class AudioService;
class IPlatformNavigationStack;
class LimitedTimeOffersContainer;
class PanelHelper;
class TovrikCampaigns;
class Wallet;
class IEngineEventsFacade;
class ILocalizer;
}  // namespace Kelvane::Core

namespace Kelvane {
class RectTransform;
}

namespace Kelvane::Zovavod {

class AnalyticsHelper;
class BoostersProfile;
class CommonLevelsProgress;
class GameModulesProfile;
class IFlyingElementsAnimator;
class LaunchSourceHelper;
class LocationsConfigProvider;
class TimeLimitedEventsConfig;
class TleButton;
class TutorialController;
class LtoProfile;
class MetaAudioServiceWrapper;
class MetaEventsListener;
class PurchasesRewardClaimer;
class SpaceLeagueProgress;
class TimeLimitedEventsProgress;
class TipsTagProvider;
class TovrikServiceWrapper;
class UIHomePageAnimator;
struct LevelInfo;

/// What every skin's home page shares: the level buttons and the hand-over to the next level, the page's slide-in,
/// its own campaigns, and following the app's resume. The rest of a page is its parts, which it runs at each of its
/// steps.
class UIBaseHomePage : public UIPurchasableScreenPage {
 public:
  static void Describe(Type<UIBaseHomePage>& type);
  void Construct(MetaModuleToken& token, const TokenArgs& args, Core::ILocalizer& localizer, Core::AudioService& audio,
                 UiPointerTargets& pointerTargets, BoostersProfile& boostersProfile, TovrikServiceWrapper& tovrik,
                 GameModulesProfile& gameModulesProfile, Core::IEngineEventsFacade& engineEvents,
                 TipsTagProvider& tipsTagProvider, SpaceLeagueProgress& spaceLeagueProgress,
                 IFlyingElementsAnimator& flyingElementsAnimator, CommonLevelsProgress& levelsProgress,
                 AnalyticsHelper& analyticsHelper, TimeLimitedEventsProgress& tleProgress,
                 LaunchSourceHelper& launchSourceHelper, MetaEventsListener& eventsListener,
                 PurchasesRewardClaimer& rewardClaimer, LtoProfile& ltoProfile, TimeLimitedEventsConfig& tleConfig,
                 Core::Wallet& wallet, LocationsConfigProvider& locationsConfig, TutorialController& tutorial,
                 Core::TovrikCampaigns& campaigns, Core::IPlatformNavigationStack& navigationStack);

  MainScreenPageType PageType() const override { return MainScreenPageType::Home; }
  Task<> Initialize() override;
  void DeInitialize() override;
  void Show(bool isTransient) override;
  void Hide() override;
  /// Raises HOME_SHOW when the page becomes interactable while shown, then lets the skin's page act, then tells the
  /// parts.
  void ApplyInteractable(bool isInteractable, bool wasInteractable) override;
  /// The slide-in and, at the first show, the parts' arrival with input and the back key blocked, then the parts'
  /// progress and the campaign that the level handed over, and the parts' steps after the campaigns.
  Task<> PlayShowAnimation(bool initialize) override;
  Task<> PlayHideAnimation() override;
  void OnNavigated() override;
  void OnShowed() override;

  void ShakeLevelButton();
  /// The new-area effect, played in place.
  Task<> ShowNewLocationEffect();
  /// Where flying elements that the page starts fly from, and under which they fly.
  RectTransform& FlyingElementsRoot() const { return *_flyingElementsRoot; }

  /// At once, what the saves hold now, in the page and its parts, after a change that the page did not make itself.
  virtual void ShowSavedProgress();

  /// The page's first part of that class, if it has one.
  template <class T>
  T* FindPart() const {
    for (const Ref<HomePagePart>& part : _parts) {
      if (auto* match = dynamic_cast<T*>(part.Get())) return match;
    }
    return nullptr;
  }

 protected:
  virtual HomePageLevelButtonType GetLevelButtonType(const LevelInfo& levelInfo) const;
  /// What a tap on the level button does; ends with `PlayCurrentLevel` when the level may start.
  virtual void OnLevelButtonClick(LevelSource source) = 0;
  virtual void RequestHomeOpenedCampaign();
  virtual void OnResumedInternal();
  virtual void OnFocusGainInternal() {}
  /// What the skin's page does itself as it becomes interactable or not, before its parts, the level button's glow
  /// among them, are told.
  virtual void ApplyOwnInteractable(bool /*isInteractable*/) {}
  /// At the first show, before the parts arrive.
  virtual Task<> PlayBeforeArrival(HomePageShow) { co_return; }
  /// Once the parts have arrived, before input comes back.
  virtual void OnArrived() {}
  /// Once input is back: the parts' progress, then the campaign that the level handed over.
  virtual Task<> PlayProgressAndHandedOverCampaign(HomePageShow show);

  /// Shows the button of the type, or the standard one, and makes it where rewards and pointers go.
  void ShowLevelButton(HomePageLevelButtonType type, std::string text, std::string description);
  static std::optional<std::string> GetLevelDescriptionKey(const LevelInfo& levelInfo);
  void HideLevelButtons();
  /// Leaves the farm for the next level.
  void PlayCurrentLevel(LevelSource source);
  /// Asks the campaign that follows the home page's show, without waiting for it.
  void TriggerLto();
  /// Until no campaign runs and what was bought has been claimed.
  Task<> WaitForEndOfCampaign();
  /// The mode the player plays in, as campaigns and analytics name it.
  std::string GetModeName() const;
  /// The localised name of the mode being played: the event mode's, else the regular game's.
  std::string GetCurrentModeName() const;
  /// Some event mode is offered at the regular levels played, not every mode's area is finished, and the remote
  /// switch lets the event-mode button show.
  bool IsTleActive() const;
  /// Hidden until `TryShowTleButton` finds a mode active; its bubble names the mode being played, its tap leads to
  /// the modes.
  void SubscribeTleButtonEvent(bool hideFirst);
  /// Once shown, the button stays while the page lives, in place of the offer icon of `_disabledLtoName`.
  void TryShowTleButton();
  TleButton* EventModeButton() const;
  /// Shows or hides the offer icon of the spot in the container, and keeps it so whenever the icon shows again.
  void ChangeLtoState(Core::LimitedTimeOffersContainer& container, const std::string& spotName, bool state);
  /// An icon that `ChangeLtoState` keeps has shown again.
  virtual void OnLtoEnable(const std::string& spotName);
  /// While the page shows, the location's own sounds pause as a popup opens and come back once the last one closes.
  void PauseLocationSoundsUnderPopups(const Core::PanelHelper& panels, MetaAudioServiceWrapper& metaAudio);
  /// Which boosters the player has, and whether an offer asks for the e-mail collector, as campaigns are told.
  void AddBoosterAvailability(Core::SpotParameters& parameters) const;

  /// This show, as the parts are told of it.
  HomePageShow MakeShow(bool initialize) const;
  /// The page's slide-in with every part's, together.
  Task<> PlayPartsShowAnimation(HomePageShow show);
  /// One step of the show, part after part.
  Task<> PlayParts(Task<> (HomePagePart::*step)(HomePageShow), HomePageShow show);
  /// The progress of the parts that come before the campaign that the level handed over, or of those after it.
  Task<> PlayProgress(HomePageShow show, bool followingCampaign);
  void PrepareParts(HomePageShow show);

  std::vector<Ref<HomePageLevelButton>> _levelButtons;
  Ref<TleButton> _tleButton;
  Ref<UIHomePageAnimator> _pageAnimator;
  Ref<RectTransform> _flyingElementsRoot;

  MetaModuleToken* _token = nullptr;
  const TokenArgs* _zovavodArgs = nullptr;
  Core::ILocalizer* _localizer = nullptr;
  Core::AudioService* _audioService = nullptr;
  UiPointerTargets* _pointerTargets = nullptr;
  BoostersProfile* _boostersProfile = nullptr;
  TovrikServiceWrapper* _tovrik = nullptr;
  Core::TovrikCampaigns* _campaigns = nullptr;
  Core::IPlatformNavigationStack* _navigationStack = nullptr;
  GameModulesProfile* _gameModulesProfile = nullptr;
  Core::IEngineEventsFacade* _engineEventsFacade = nullptr;
  TipsTagProvider* _tipsTagProvider = nullptr;
  SpaceLeagueProgress* _spaceLeagueProgress = nullptr;
  IFlyingElementsAnimator* _flyingElementsAnimator = nullptr;
  CommonLevelsProgress* _levelsProgress = nullptr;
  AnalyticsHelper* _analyticsHelper = nullptr;
  TimeLimitedEventsProgress* _tleProgress = nullptr;
  LaunchSourceHelper* _launchSourceHelper = nullptr;
  MetaEventsListener* _eventsListener = nullptr;
  PurchasesRewardClaimer* _rewardClaimer = nullptr;
  LtoProfile* _ltoProfile = nullptr;
  TimeLimitedEventsConfig* _tleConfig = nullptr;
  Core::Wallet* _wallet = nullptr;
  LocationsConfigProvider* _locationsConfig = nullptr;
  TutorialController* _tutorial = nullptr;
  bool _isTleButtonActive = false;
  /// The offer icons, among them the one at `_disabledLtoName`, where the event-mode button shows.
  Ref<Core::LimitedTimeOffersContainer> _timeOffersContainer;
  std::string _disabledLtoName = "mainLto8";

  HomePageLevelButton* _currentLevelButton = nullptr;
  Disposable _levelButtonDisposable;
  CancellationSource _cancellationToken;
  bool _isShown = false;

 private:
  Task<> RequestHomeOpened();
  Task<> RequestLtoTrigger();
  /// One frame on, once whatever the resume started has had its turn.
  Task<> TriggerLtoAfterOtherCampaigns();
  Task<> PlayCurrentLevelAsync(LevelSource source);
  HomePageLevelButton* FindLevelButton(HomePageLevelButtonType type) const;

  Ref<RectTransform> _levelButtonTarget;
  std::vector<Ref<HomePagePart>> _parts;
  /// One watch a spot of `ChangeLtoState`.
  std::map<std::string, Disposable> _ltoDisposables;
};

}  // namespace Kelvane::Zovavod
