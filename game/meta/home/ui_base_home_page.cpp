/*
 * Drives a home page from setup to teardown and carries its parts along through every stage.
 * `Initialize` collects the parts and the subscriptions, `PlayShowAnimation` takes the page
 * through arrival, progress and campaigns in a fixed order, and `DeInitialize` cancels and
 * releases what was set up. Campaign requests gather their parameters here from the level, booster
 * and mode data. Playing a level ends the page's work by finishing the module token with a result.
 * `_isShown` and the cancellation source are the state that ties these stages together.
 */
#include "game/meta/home/ui_base_home_page.hpp"

#include "core/audio/audio_service.hpp"
#include "core/campaigns/offers/limited_time_offer.hpp"
#include "core/campaigns/offers/limited_time_offers_container.hpp"
#include "core/campaigns/tovrik_campaigns.hpp"
#include "core/common/engine_events_facade.hpp"
#include "core/common/platform_navigation_stack.hpp"
#include "core/localization/localizer.hpp"
#include "core/panels/panel_helper.hpp"
#include "engine/async/waits.hpp"
#include "engine/base/strings.hpp"
#include "engine/input/event_system.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/analytics/analytics_helper.hpp"
#include "game/audio/meta_audio_service_wrapper.hpp"
#include "game/audio/sound_tables.hpp"
#include "game/campaigns/purchases_reward_claimer.hpp"
#include "game/campaigns/tovrik_service_wrapper.hpp"
#include "game/data/boosters/boosters_profile.hpp"
#include "game/data/boosters/game_modules_profile.hpp"
#include "game/data/current/common_levels_progress.hpp"
#include "game/data/current/locations_config_provider.hpp"
#include "game/data/events/time_limited_events_config.hpp"
#include "game/data/events/time_limited_events_progress.hpp"
#include "game/data/launch/launch_source_helper.hpp"
#include "game/data/levels/level_info.hpp"
#include "game/data/meta/locations_source.hpp"
#include "game/data/offers/lto_profile.hpp"
#include "game/data/space_league/space_league_progress.hpp"
#include "game/events/meta_events_listener.hpp"
#include "game/meta/home/buttons/tle_buttons.hpp"
#include "game/meta/home/buttons/ui_home_page_animator.hpp"
#include "game/meta/main_screen/main_screen.hpp"
#include "game/meta/tutorial/tutorial_controller.hpp"
#include "game/navigation/tips_tag_provider.hpp"
#include "game/ui/flying/flying_elements_animator.hpp"
#include "game/ui/widgets/ui_pointer_targets.hpp"

namespace Kelvane::Zovavod {

// The fields listed here are the page's own scene references and the offer name; the services come
// through `Construct` instead.
void UIBaseHomePage::Describe(Type<UIBaseHomePage>& type) {
  type.Bases<UIPurchasableScreenPage>();
  type.Field("_levelButtons", &UIBaseHomePage::_levelButtons);
  type.Field("_tleButton", &UIBaseHomePage::_tleButton);
  type.Field("_levelButtonTarget", &UIBaseHomePage::_levelButtonTarget);
  type.Field("_pageAnimator", &UIBaseHomePage::_pageAnimator);
  type.Field("_flyingElementsRoot", &UIBaseHomePage::_flyingElementsRoot);
  type.Field("_timeOffersContainer", &UIBaseHomePage::_timeOffersContainer);
  type.Field("_disabledLtoName", &UIBaseHomePage::_disabledLtoName);
}

// Only addresses are stored, so each service has to outlive the page. `Initialize` already uses
// several of them, so this has to run before it.
void UIBaseHomePage::Construct(MetaModuleToken& token, const TokenArgs& args, Core::ILocalizer& localizer,
                               Core::AudioService& audio, UiPointerTargets& pointerTargets,
                               BoostersProfile& boostersProfile, TovrikServiceWrapper& tovrik,
                               GameModulesProfile& gameModulesProfile, Core::IEngineEventsFacade& engineEvents,
                               TipsTagProvider& tipsTagProvider, SpaceLeagueProgress& spaceLeagueProgress,
                               IFlyingElementsAnimator& flyingElementsAnimator, CommonLevelsProgress& levelsProgress,
                               AnalyticsHelper& analyticsHelper, TimeLimitedEventsProgress& tleProgress,
                               LaunchSourceHelper& launchSourceHelper, MetaEventsListener& eventsListener,
                               PurchasesRewardClaimer& rewardClaimer, LtoProfile& ltoProfile,
                               TimeLimitedEventsConfig& tleConfig, Core::Wallet& wallet,
                               LocationsConfigProvider& locationsConfig, TutorialController& tutorial,
                               Core::TovrikCampaigns& campaigns, Core::IPlatformNavigationStack& navigationStack) {
  _campaigns = &campaigns;
  _navigationStack = &navigationStack;
  _tleConfig = &tleConfig;
  _wallet = &wallet;
  _locationsConfig = &locationsConfig;
  _tutorial = &tutorial;
  _token = &token;
  _zovavodArgs = &args;
  _localizer = &localizer;
  _audioService = &audio;
  _pointerTargets = &pointerTargets;
  _boostersProfile = &boostersProfile;
  _tovrik = &tovrik;
  _gameModulesProfile = &gameModulesProfile;
  _engineEventsFacade = &engineEvents;
  _tipsTagProvider = &tipsTagProvider;
  _spaceLeagueProgress = &spaceLeagueProgress;
  _flyingElementsAnimator = &flyingElementsAnimator;
  _levelsProgress = &levelsProgress;
  _analyticsHelper = &analyticsHelper;
  _tleProgress = &tleProgress;
  _launchSourceHelper = &launchSourceHelper;
  _eventsListener = &eventsListener;
  _rewardClaimer = &rewardClaimer;
  _ltoProfile = &ltoProfile;
}

Task<> UIBaseHomePage::Initialize() {
  co_await UIPurchasableScreenPage::Initialize();
  // `DeInitialize` cancels the old source, so a page initialized again needs a fresh one;
  // otherwise its campaign requests would start with a canceled token.
  _cancellationToken = CancellationSource();
  _pageAnimator->Setup(MainScreen().IphoneOffsetY());
  _disposables += _engineEventsFacade->OnEventFired().Subscribe([this](Core::EngineEventType event) {
    // Both events are dropped while the page is not interactable. Resuming also needs an active
    // node, as it leads to an offer request.
    if (event == Core::EngineEventType::Resumed && IsInteractable() && GetNode().IsActive()) OnResumedInternal();
    if (event == Core::EngineEventType::FocusGain && IsInteractable()) OnFocusGainInternal();
  });
  // The e-mail collector's offer follows its flag at once.
  _disposables += _ltoProfile->ShowEmailCollectorLto.Changes().Subscribe([this](bool) { TriggerLto(); });
  _pointerTargets->SetTargetPoint(UiPointerTargetType::HomeLevelButton, _levelButtonTarget);
  _analyticsHelper->LogUserProperties().Forget();
  // Cleared first, so that initializing the page again does not list a part twice.
  _parts.clear();
  for (HomePagePart* part : GetNode().GetComponentsInChildren<HomePagePart>()) {
    part->AttachTo(*this);
    _parts.emplace_back(part);
  }
  // Each part may suspend, and `_parts` could change in the meantime, so the loop walks its own
  // copy. The check on each `Ref` skips a part that is gone by the time its turn comes.
  const std::vector<Ref<HomePagePart>> parts = _parts;
  for (const Ref<HomePagePart>& part : parts) {
    if (part) co_await part->Initialize();
  }
}

// The cancel comes before the subscriptions are dropped and the parts torn down, so a request made
// with the token is told to stop first. `_parts` itself keeps its entries until the next
// `Initialize`.
void UIBaseHomePage::DeInitialize() {
  UIPurchasableScreenPage::DeInitialize();
  _cancellationToken.Cancel();
  _levelButtonDisposable = {};
  _disposables.Clear();
  _ltoDisposables.clear();
  for (const Ref<HomePagePart>& part : _parts)
    if (part) part->DeInitialize();
}

void UIBaseHomePage::ShowSavedProgress() {
  for (const Ref<HomePagePart>& part : _parts)
    if (part) part->ShowSavedProgress();
}

void UIBaseHomePage::Show(bool isTransient) {
  // Parts are shown before the base page is, so they have had their turn when the base code runs.
  // `Hide` keeps the same order.
  for (const Ref<HomePagePart>& part : _parts)
    if (part) part->Show(isTransient);
  UIPurchasableScreenPage::Show(isTransient);
}

void UIBaseHomePage::Hide() {
  for (const Ref<HomePagePart>& part : _parts)
    if (part) part->Hide();
  UIPurchasableScreenPage::Hide();
}

void UIBaseHomePage::ApplyInteractable(bool isInteractable, bool /*wasInteractable*/) {
  // The shown event needs both conditions: a page made interactable while it is still sliding in
  // reports nothing, as `_isShown` is set only when the slide ends or in `OnShowed`.
  if (isInteractable && _isShown) _eventsListener->OnHomePageShown();
  ApplyOwnInteractable(isInteractable);
  for (const Ref<HomePagePart>& part : _parts)
    if (part) part->SetInteractable(isInteractable);
}

HomePageShow UIBaseHomePage::MakeShow(bool initialize) const {
  // The farm's first show in a run of the app is instant; later ones slide.
  return {.Initialize = initialize, .Immediately = !_launchSourceHelper->MainMenuShowed, .Args = _zovavodArgs};
}

// Runs without suspending, so every part has its starting look before the first show animation is
// created.
void UIBaseHomePage::PrepareParts(HomePageShow show) {
  for (const Ref<HomePagePart>& part : _parts)
    if (part) part->PrepareShow(show);
}

// The parts and the page's own animator are awaited together, so the show lasts as long as the
// slowest of them, not as long as their sum.
Task<> UIBaseHomePage::PlayPartsShowAnimation(HomePageShow show) {
  std::vector<Task<>> animations;
  for (const Ref<HomePagePart>& part : _parts)
    if (part) animations.push_back(part->PlayShowAnimation(show));
  animations.push_back(_pageAnimator->PlayShowAnimation(show.Immediately));
  co_await WhenAll(std::move(animations));
}

// Runs one step on the parts strictly one after another, in the order they were found. The call
// through the member pointer is still virtual: with `&HomePagePart::PlayProgress` the pass's part
// runs its own override. As in `Initialize`, a copy of the list is walked because the steps
// suspend.
Task<> UIBaseHomePage::PlayParts(Task<> (HomePagePart::*step)(HomePageShow), HomePageShow show) {
  const std::vector<Ref<HomePagePart>> parts = _parts;
  for (const Ref<HomePagePart>& part : parts) {
    if (part) co_await (part.Get()->*step)(show);
  }
}

// Plays only the parts whose `ProgressFollowsCampaign` equals the flag. One call with false and
// one with true thus split the parts into a group before a campaign and a group after it, with no
// part in both as long as its answer stays the same.
Task<> UIBaseHomePage::PlayProgress(HomePageShow show, bool followingCampaign) {
  const std::vector<Ref<HomePagePart>> parts = _parts;
  for (const Ref<HomePagePart>& part : parts) {
    if (part && part->ProgressFollowsCampaign() == followingCampaign) co_await part->PlayProgress(show);
  }
}

// The full sequence is for an initializing show; any other show ends after the slide. The back key
// and input are locked from the start, and an early return or an exception releases them through
// the two locals.
Task<> UIBaseHomePage::PlayShowAnimation(bool initialize) {
  Disposable backBlocker = _navigationStack->Block();
  Disposable inputBlocker = EventSystem::Current().Lock();
  const HomePageShow show = MakeShow(initialize);
  // Has to come before the animations, which start from the look the parts are given here.
  PrepareParts(show);
  RestoreLastRewardsTarget();
  co_await PlayPartsShowAnimation(show);
  _isShown = true;
  if (!initialize) co_return;
  // Not awaited: the offer request runs alongside the arrival steps.
  TriggerLto();
  co_await PlayBeforeArrival(show);
  co_await PlayParts(&HomePagePart::PlayArrival, show);
  OnArrived();
  // Released by hand because the steps below can last as long as a campaign does, and the player
  // has to be able to use the page and the campaign's popups meanwhile. A part that needs input
  // off takes its own lock, as the season pass's part does for its animation.
  inputBlocker = {};
  backBlocker = {};
  co_await PlayProgressAndHandedOverCampaign(show);
  // The parts' last step has to find no campaign running and no purchase reward still being
  // claimed, so the wait stands between the two.
  co_await WaitForEndOfCampaign();
  co_await PlayParts(&HomePagePart::PlayAfterCampaigns, show);
}

Task<> UIBaseHomePage::PlayProgressAndHandedOverCampaign(HomePageShow show) {
  co_await PlayParts(&HomePagePart::PlayProgress, show);
  // An empty spot name means that no campaign was handed over to this show.
  if (_zovavodArgs->TovrikSpotName.empty()) co_return;
  // The token ties the request to the page: `DeInitialize` cancels it.
  co_await _tovrik
      ->RequestCampaign(_zovavodArgs->TovrikSpotName, _zovavodArgs->TovrikParams, nullptr, _cancellationToken.Token())
      .UnlessCanceled();
}

Task<> UIBaseHomePage::PlayHideAnimation() {
  // Cleared before the slide, so that a change of interactability during it no longer reports the
  // page as shown.
  _isShown = false;
  std::vector<Task<>> animations;
  for (const Ref<HomePagePart>& part : _parts)
    if (part) animations.push_back(part->PlayHideAnimation());
  animations.push_back(_pageAnimator->PlayHideAnimation());
  co_await WhenAll(std::move(animations));
}

void UIBaseHomePage::OnShowed() {
  // Set before the base call, so that a change of interactability made in there already counts the
  // page as shown.
  _isShown = true;
  UIPurchasableScreenPage::OnShowed();
}

void UIBaseHomePage::OnNavigated() {
  UIPurchasableScreenPage::OnNavigated();
  RequestHomeOpenedCampaign();
}

// Starts both requests without waiting for either, so the caller goes on at once and cannot tell
// when they end.
void UIBaseHomePage::RequestHomeOpenedCampaign() {
  RequestHomeOpened().Forget();
  TriggerLto();
}

Task<> UIBaseHomePage::RequestHomeOpened() {
  Core::SpotParameters parameters;
  for (const auto& [key, number] : _levelsProgress->GetLevelsNumberParams(/*isRealLevelNumber=*/false))
    parameters[key] = number;
  // Awaited, so that the parameter below is removed only after the request has finished with it.
  co_await _tovrik->RequestCampaign("mainScreenOpened", parameters);
  // The link that led here was for this request alone.
  _campaigns->RemoveParam("mainScreenOpened", "newsFeed");
}

// A current event wins over space mode: with event "Winter" the result is "winter", even if space
// mode is on. Campaign parameters use this name; the text for players comes from
// `GetCurrentModeName`.
std::string UIBaseHomePage::GetModeName() const {
  const std::string& event = _tleProgress->CurrentEvent.Value();
  if (!event.empty()) return Strings::ToLower(event);
  return _spaceLeagueProgress->IsSpaceModeOn.Value() ? "space" : "default";
}

void UIBaseHomePage::TriggerLto() { RequestLtoTrigger().Forget(); }

// Suspends for the next level's type before the rest is collected, so the booster flags and level
// numbers are those at the end of that wait. Level numbers are written last and would replace an
// entry with the same key.
Task<> UIBaseHomePage::RequestLtoTrigger() {
  Core::SpotParameters parameters{{"mode", GetModeName()}};
  parameters["nextLevelType"] = std::string(NameOf(co_await _levelsProgress->GetLevelType(/*isNextLevel=*/true)));
  AddBoosterAvailability(parameters);
  parameters["deep_link"] =
      std::string(LaunchSourceHelper::AppKey) + std::string(LaunchSourceHelper::OpenSpotMainLto7Key);
  for (const auto& [key, number] : _levelsProgress->GetLevelsNumberParams(/*isRealLevelNumber=*/false))
    parameters[key] = number;
  _tovrik->RequestCampaign("mainScreenOpenedTrigger", parameters).Forget();
}

void UIBaseHomePage::OnResumedInternal() { TriggerLtoAfterOtherCampaigns().Forget(); }

Task<> UIBaseHomePage::TriggerLtoAfterOtherCampaigns() {
  // Waiting for the end of the frame lets campaigns requested elsewhere on the same resume go
  // first.
  co_await Yield(FramePhase::EndOfFrame);
  TriggerLto();
}

// Available means unlocked, not owned: a player with the hint unlocked but none left sends
// `hintAvailable` true here, while `PlayCurrentLevelAsync` sends a `hintQuantity` of 0.
void UIBaseHomePage::AddBoosterAvailability(Core::SpotParameters& parameters) const {
  parameters["hintAvailable"] = _gameModulesProfile->IsModuleUnlocked(GameModuleType::BoosterHint);
  parameters["shuffleAvailable"] = _gameModulesProfile->IsModuleUnlocked(GameModuleType::BoosterShuffle);
  parameters["lampAvailable"] = _gameModulesProfile->IsModuleUnlocked(GameModuleType::BoosterLamp);
  parameters["timerAvailable"] = _gameModulesProfile->IsModuleUnlocked(GameModuleType::BoosterClock);
  parameters["show_email_collector_lto"] = _ltoProfile->ShowEmailCollectorLto.Value();
}

// Timer levels use the Hard button, in line with the hard level text of `GetLevelDescriptionKey`.
// Any type not named here gets the Standard one.
HomePageLevelButtonType UIBaseHomePage::GetLevelButtonType(const LevelInfo& levelInfo) const {
  switch (levelInfo.LevelType) {
    case LevelType::Fun:
      return HomePageLevelButtonType::Fun;
    case LevelType::Timer:
      return HomePageLevelButtonType::Hard;
    default:
      return HomePageLevelButtonType::Standard;
  }
}

// No value means the level has no description of its own, which is different from an empty text
// key.
std::optional<std::string> UIBaseHomePage::GetLevelDescriptionKey(const LevelInfo& levelInfo) {
  switch (levelInfo.LevelType) {
    case LevelType::Timer:
      return "hard.levels.main.title.zovavod";
    case LevelType::Fun:
      return "fun.levels.main.title.zovavod";
    default:
      return std::nullopt;
  }
}

// Searches twice, first for the asked type and then for Standard. With only Standard and Fun
// buttons on the page, asking for Hard finds nothing in the first round and returns the Standard
// one in the second. The result is null only if neither type is there.
HomePageLevelButton* UIBaseHomePage::FindLevelButton(HomePageLevelButtonType type) const {
  for (const HomePageLevelButtonType wanted : {type, HomePageLevelButtonType::Standard}) {
    for (const Ref<HomePageLevelButton>& button : _levelButtons) {
      if (button->GetType() == wanted) return button.Get();
    }
  }
  return nullptr;
}

void UIBaseHomePage::HideLevelButtons() {
  for (const Ref<HomePageLevelButton>& button : _levelButtons) button->SetVisible(false);
}

// Makes one button the current one: its texts, its click and its shake all follow from here. Other
// buttons are not hidden, so call `HideLevelButtons` first when the type may have changed.
void UIBaseHomePage::ShowLevelButton(HomePageLevelButtonType type, std::string text, std::string description) {
  // The old click subscription goes first, so a button shown earlier no longer starts a level,
  // even if no new button is found.
  _levelButtonDisposable = {};
  HomePageLevelButton* button = FindLevelButton(type);
  if (!button) {
    _pointerTargets->UnsetTargetCustomAction(UiPointerTargetType::HomeLevelButton);
    return;
  }
  button->SetMainText(std::move(text));
  button->SetDescriptionText(std::move(description));
  button->SetVisible(true);
  _levelButtonDisposable = button->Clicked().Subscribe([this] { OnLevelButtonClick(LevelSource::MainScreen); });
  _currentLevelButton = button;
  _pointerTargets->SetTargetCustomAction(UiPointerTargetType::HomeLevelButton, UiPointerTargets::ShakeOf(*button));
  // Rewards flying to the level button make this same button shake when they arrive.
  SetRewardsTarget(_levelButtonTarget, UiPointerTargets::ShakeOf(*button));
}

void UIBaseHomePage::ShakeLevelButton() {
  // Null until `ShowLevelButton` has found a button, in which case nothing shakes.
  if (_currentLevelButton) _currentLevelButton->Shake();
}

void UIBaseHomePage::PlayCurrentLevel(LevelSource source) { PlayCurrentLevelAsync(source).Forget(); }

// Collects what the next campaign needs and finishes the token with it, so the request itself is
// left to whoever receives the result. The space flag, the mode and the level numbers are read
// before the wait for the level type, the booster quantities after it.
Task<> UIBaseHomePage::PlayCurrentLevelAsync(LevelSource source) {
  _audioService->StopAllSoundInCategory(Core::CategoryOf<AmbientMusicCategory>).Forget();
  const bool isSpace = _spaceLeagueProgress->IsSpaceModeOn.Value();
  const auto levelNumbers = _levelsProgress->GetLevelsNumberParams(/*isRealLevelNumber=*/false);
  Core::SpotParameters parameters{{"mode", GetModeName()}};
  parameters["nextLevelType"] = std::string(NameOf(co_await _levelsProgress->GetLevelType(/*isNextLevel=*/true)));
  parameters["hintQuantity"] = _boostersProfile->GetQuantity(BonusType::Hint);
  parameters["shuffleQuantity"] = _boostersProfile->GetQuantity(BonusType::Shuffle);
  parameters["lampQuantity"] = _boostersProfile->GetQuantity(BonusType::NightLamp);
  parameters["timerQuantity"] = _boostersProfile->GetQuantity(BonusType::TimerClock);
  parameters["cellQuantity"] = _boostersProfile->GetQuantity(BonusType::AdditionalCell);
  parameters["reviveQuantity"] = _boostersProfile->GetQuantity(BonusType::Revive);
  for (const auto& [key, number] : levelNumbers) parameters[key] = number;
  const MetaResult result{
      .Source = source,
      .ResultType = MetaResultType::PlayGame,
      .TovrikSpotName = isSpace ? "levelOpenedSpace" : "levelOpened",
      .TovrikParams = std::move(parameters),
  };
  _token->Finish(result, _tipsTagProvider->GetTipsTag());
}

// The order matters: rewards whose claiming began during the last campaign are still waited for,
// as the claimer is asked only after the campaigns have ended.
Task<> UIBaseHomePage::WaitForEndOfCampaign() {
  co_await WaitUntil([this] { return !_tovrik->AnyCampaignInProgress(); });
  co_await _rewardClaimer->AwaitCompletion();
}

// The name shown to players, found in three steps: the event's translated name, the bare event id
// if there is no setup or its name key is empty, and the main mode's text when no event is on.
std::string UIBaseHomePage::GetCurrentModeName() const {
  const std::string& event = _tleProgress->CurrentEvent.Value();
  if (!event.empty()) {
    const LocationPopupSetupsSource* popups = _locationsConfig->EventsLocationsPopupSource();
    const LocationPopupSetup* setup = popups ? popups->Get(event) : nullptr;
    if (setup && !setup->NameKey.empty()) return _localizer->Translate(setup->NameKey);
    return event;
  }
  return _localizer->Translate("zovavod.modes.main.mode.lower.case");
}

// Goes over all events and needs one that is available and one that is unfinished; they need not
// be the same. With event A available but finished and event B locked and unfinished, the result
// is true if the config enables the badge. An empty list gives false, because nothing is
// available.
bool UIBaseHomePage::IsTleActive() const {
  const int level = _levelsProgress->CommonLevelsPassed();
  bool anyAvailable = false;
  bool allFinished = true;
  // Each question is asked only until it is settled: one available event settles the first, one
  // unfinished event the second.
  for (const EventConfigItemData& item : _tleConfig->Events.Items) {
    if (!anyAvailable) anyAvailable = _tleConfig->IsModeAvailableByLevel(item.Id, level, *_wallet);
    if (allFinished) allFinished = _tleProgress->IsLocationFinished(item.Id);
  }
  return anyAvailable && !allFinished && _tleConfig->ChangeModeButtonDefaultScreen.ChangeModeBadgeEnabled;
}

// Watches the spot and sets its icon's state now, if the icon is already there. Watches are kept
// by spot name, so a later call for the same spot replaces the earlier one instead of adding to
// it.
void UIBaseHomePage::ChangeLtoState(Core::LimitedTimeOffersContainer& container, const std::string& spotName,
                                    bool state) {
  // The icon may be placed after this, so the watch does not wait for it.
  _ltoDisposables[spotName] = container.BadgeEnabled().Subscribe([this, spotName](const std::string& spot) {
    if (spot == spotName) OnLtoEnable(spot);
  });
  for (Core::LimitedTimeOfferDynamic* badge : container.Offers()) {
    // Only the first icon with this spot is switched; finding none is fine, as the watch above
    // picks it up later.
    if (badge->OfferSpot() != spotName) continue;
    badge->GetNode().SetActive(state);
    return;
  }
}

// `metaAudio` is captured by reference and has to live until `DeInitialize` drops the
// subscription. Going from one popup to two pauses again, and only a count of zero resumes.
void UIBaseHomePage::PauseLocationSoundsUnderPopups(const Core::PanelHelper& panels,
                                                    MetaAudioServiceWrapper& metaAudio) {
  _disposables += panels.Panels().OnCountChanged().Subscribe([this, &metaAudio](int count) {
    // A page that is not active leaves the sounds alone, so it does not interfere with the page
    // now in use.
    if (!GetNode().IsActive()) return;
    if (count > 0)
      metaAudio.PauseLocationSounds();
    else
      metaAudio.ResumeLocationSounds().Forget();
  });
}

// May return null, so callers have to check. Without an assigned button the children are searched
// on every call and the first match is taken.
TleButton* UIBaseHomePage::EventModeButton() const {
  if (TleButton* button = _tleButton.Get()) return button;
  // The page's own button, wherever its template puts it.
  const std::vector<TleButton*> buttons = GetNode().GetComponentsInChildren<TleButton>();
  return buttons.empty() ? nullptr : buttons.front();
}

// Each call adds another click handler, so call it once per `Initialize`; `DeInitialize` drops the
// handler with the other subscriptions. It also has to follow the creation of the cancellation
// source, whose token the button receives.
void UIBaseHomePage::SubscribeTleButtonEvent(bool hideFirst) {
  TleButton* button = EventModeButton();
  if (!button) return;
  if (hideFirst) button->SetVisible(false);
  button->SetCancellation(_cancellationToken.Token());
  button->SetupBubble(GetCurrentModeName());
  _disposables += button->Clicked().Subscribe([this] {
    if (!IsInteractable()) return;
    _tutorial->Reset();
    _audioService->PlaySound(UiSounds::Click).Forget();
    ShowEventsPage(OpeningTabSource::Button);
  });
}

// Works in one direction: once the button is on, later calls return early and do not ask
// `IsTleActive` again. Until then each call checks anew, so an event that becomes available later
// still brings the button up.
void UIBaseHomePage::TryShowTleButton() {
  TleButton* button = EventModeButton();
  if (_isTleButtonActive || !button) return;
  _isTleButtonActive = IsTleActive();
  button->SetVisible(_isTleButtonActive);
  // The button and the offer icon at its spot never show together.
  if (_timeOffersContainer) ChangeLtoState(*_timeOffersContainer, _disabledLtoName, !_isTleButtonActive);
}

// Answers the watch set in `ChangeLtoState`. When the container enables the icon while the event
// button is on, the state passed is false and the icon is hidden again.
void UIBaseHomePage::OnLtoEnable(const std::string& spotName) {
  if (spotName == _disabledLtoName && _timeOffersContainer)
    ChangeLtoState(*_timeOffersContainer, _disabledLtoName, !_isTleButtonActive);
}

Task<> UIBaseHomePage::ShowNewLocationEffect() {
  // Start and target are the same point, so the effect plays on the spot instead of travelling.
  const Vec3 place = _flyingElementsRoot->GetNode().Position();
  co_await _flyingElementsAnimator->PlayFly(&_flyingElementsRoot->GetNode(), FlyingElementType::NewLocation, place,
                                            place, 1, nullptr, nullptr, {});
}

}  // namespace Kelvane::Zovavod
