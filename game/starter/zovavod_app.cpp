/*
 * Runs the app as an endless chain of screens: each step names a screen and its arguments, the
 * screen plays until it gives a result, and that result becomes the next step. PrepareFirstStep
 * loads the data, lets the restorer correct the progress and picks the first screen; from then on
 * the Play methods return the step to follow. A step that throws leads to a retry panel and is
 * then run again. Ordinary levels are chosen by the profile's passed count, read anew for each
 * step, so progress must be in the profile before a step is built. Construct has to come before
 * Run.
 */
#include "game/starter/zovavod_app.hpp"

#include "core/common/ads_mediator.hpp"
#include "core/levels/level_provider_service.hpp"
#include "core/panels/error_panel.hpp"
#include "core/profile/common_profile.hpp"
#include "core/system_view/system_view.hpp"
#include "engine/base/log.hpp"
#include "engine/host/host.hpp"
#include "game/analytics/analytics_helper.hpp"
#include "game/campaigns/ad_banner_background_color.hpp"
#include "game/data/boosters/game_modules_profile.hpp"
#include "game/data/current/common_levels_progress.hpp"
#include "game/data/current/daily_level.hpp"
#include "game/data/current/locations_config_provider.hpp"
#include "game/data/levels/balance_config.hpp"
#include "game/data/levels/level_info.hpp"
#include "game/data/levels/player_progress.hpp"
#include "game/data/meta/meta_currency.hpp"
#include "game/data/meta/meta_progress.hpp"
#include "game/data/rewards/currency_type.hpp"
#include "game/meta/assets/assets_provider.hpp"
#include "game/meta/assets/meta_assets_updater.hpp"
#include "game/notifications/user_actions_analysis_service.hpp"
#include "game/starter/progress_restorer.hpp"

namespace Kelvane::Zovavod {

void ZovavodApp::Describe(Type<ZovavodApp>& type) {
  type.Bases<BaseApp>();
  type.Field("_zovavodScene", &ZovavodApp::_zovavodScene);
  type.Field("_metaScene", &ZovavodApp::_metaScene);
}

// Keeps pointers to the services, which must outlive the app's run. Only preview and editor may be
// null: an editor makes the app start in the level editor, and a preview, without an editor, makes
// it start on that one document.
void ZovavodApp::Construct(PlayerProgress& player, BalanceConfig& balance, GameModulesProfile& modules,
                           Core::IAdsMediator& ads, MetaProgress& metaProgress, MetaCurrency& stars,
                           LocationsConfigProvider& locations, CommonLevelsProgress& levels,
                           Core::LevelProviderService& levelProvider, Core::CommonProfile& profile,
                           Core::SystemView& systemView, Core::IPanelOf<Core::ErrorPanel>& errorPanel,
                           AnalyticsHelper& analyticsHelper, AssetsProvider& metaAssets, MetaAssetsUpdater& metaUpdater,
                           ProgressRestorer& restorer, DailyLevelCourse& dailyLevels,
                           UserActionsAnalysisService& userActions, LevelPreview* preview, LevelEditorLaunch* editor) {
  _userActions = &userActions;
  _dailyLevels = &dailyLevels;
  _restorer = &restorer;
  _metaAssets = &metaAssets;
  _metaUpdater = &metaUpdater;
  _balance = &balance;
  _modules = &modules;
  _ads = &ads;
  _metaProgress = &metaProgress;
  _stars = &stars;
  _locations = &locations;
  _levels = &levels;
  _levelProvider = &levelProvider;
  _profile = &profile;
  _systemView = &systemView;
  _errorPanel = &errorPanel;
  _analyticsHelper = &analyticsHelper;
  _preview = preview;
  _editor = editor;

  // Limited to the first game, so that a later start does not overwrite the player's own setting
  // with the default.
  if (player.IsFirstGame) profile.Vibrations.Set(balance.HapticDefault);
  Host::Current().KeepScreenAwake(false);
}

// The level is the number of levels passed: with 12 passed, Level is 12. Other screens get 0. The
// result may be of any type that has the two spot fields, which lets level and meta results share
// this.
ZovavodApp::Step ZovavodApp::StepTo(Screen screen, LevelSource source, const auto& result) const {
  return {screen,
          {.Level = screen == Screen::Level ? PassedLevels() : 0,
           .Source = source,
           .TovrikSpotName = result.TovrikSpotName,
           .TovrikParams = result.TovrikParams}};
}

Task<> ZovavodApp::Run() {
  // The step lives outside the try block and is assigned only on success. A failed screen is
  // therefore tried again with the same arguments, while a failed preparation leaves it empty and
  // is repeated from the beginning.
  for (std::optional<Step> step;;) {
    try {
      if (!step) step = co_await PrepareFirstStep();
      step = co_await (step->Where == Screen::Level  ? PlayZovavod(step->Args)
                       : step->Where == Screen::Meta ? PlayMeta(step->Args)
                                                     : PlayLevelEditor(step->EditorArgs));
      // Skips the retry below. That call cannot move into the handler, because C++ forbids
      // co_await inside a catch block.
      continue;
    } catch (...) {
      Log::Exception(std::current_exception());
    }
    co_await OfferRetry();
  }
}

Task<ZovavodApp::Step> ZovavodApp::PrepareFirstStep() {
  if (_editor) {
    // The level editor works on what is shipped and on the designer's files: it downloads nothing, and puts back or
    // grants nothing to the player's progress. It reads the tracks and the locations, whose looks it shows.
    co_await _levels->Initialize();
    co_await _locations->InitializeAsync();
    co_return Step{.Where = Screen::LevelEditor, .Args = {}, .EditorArgs = {}};
  }
  // The farm's documents come down first; offline, the shipped ones stand.
  co_await _metaAssets->TryGetUpdates();
  co_await _metaUpdater->DownloadConfigs();
  co_await _metaUpdater->DownloadEventConfigs();
  // Needed before the restorer runs: its star estimate reads the locations and gives 0 while there
  // are none.
  co_await _locations->InitializeAsync();
  // Not awaited, so the first screen does not wait for the resources.
  _metaUpdater->TryDownloadResources();
  co_await _levels->Initialize();
  // Has to finish before the first screen is chosen, since both the choice and the level number
  // depend on the passed count that it may raise.
  co_await _restorer->Initialize();
  _userActions->ResetUserActions();
  if (_preview)
    co_return Step{Screen::Level,
                   {.Level = TokenArgs::Preview, .Source = LevelSource::AutoStart, .Json = _preview->Json}};
  // Placed after the preview check, so that trying out a document grants no stars.
  AddStarsIfNeeded();
  co_return co_await ChooseZovavodOrMeta(LevelSource::AutoStart, {});
}

Task<ZovavodApp::Step> ZovavodApp::PlayZovavod(TokenArgs args) {
  if (args.DailyDay) co_return co_await PlayDailyLevel(std::move(args));
  // Set up before the level plays, while the splash or loading panel that it watches is still up.
  const Disposable bannerRequest = RequestBannerWhenShown(args.Source);
  // Clears the request on every way out of this method, an exception included, so that the next
  // screen does not inherit the banner.
  const Disposable dropBanner([this] { _ads->IsBannerRequired().Set(false); });
  co_await _levelProvider->WaitForLevelLoad(Core::DefaultLevelsName::Common, args.Level);
  // The arguments are passed as a copy, because the end of a preview needs their document again.
  const ZovavodResult result = (co_await PlayModule<ZovavodToken>(_zovavodScene, args))->Result;

  switch (result.Type) {
    case ZovavodResultType::Win:
      co_return co_await ChooseZovavodOrMeta(LevelSource::WinScreen, result);
    case ZovavodResultType::RestartLose:
      // The count has not grown after a loss, so building the step from it leads back to the same
      // level.
      co_return StepTo(Screen::Level, LevelSource::RestartLost, result);
    case ZovavodResultType::RestartPause:
      co_return StepTo(Screen::Level, LevelSource::RestartPause, result);
    case ZovavodResultType::EndPreview:
      // The editor takes up the document that was tried, as it was.
      if (_editor) co_return Step{.Where = Screen::LevelEditor, .Args = {}, .EditorArgs = {.Json = args.Json}};
      // Without an editor to return to, the preview starts over with the same arguments.
      co_return Step{Screen::Level, args};
    case ZovavodResultType::Home:
      co_return StepTo(Screen::Meta, LevelSource::MainScreen, result);
  }
}

Task<ZovavodApp::Step> ZovavodApp::PlayDailyLevel(TokenArgs args) {
  const Disposable bannerRequest = RequestBannerWhenShown(args.Source);
  const Disposable dropBanner([this] { _ads->IsBannerRequired().Set(false); });
  // Read before the arguments are moved into the module below; the restart needs it afterwards.
  const DateTime day = *args.DailyDay;
  ZovavodResult result;
  {
    // The inner block ends the daily play as soon as the module returns, or throws, and before the
    // next step is built.
    const Disposable playing = _levels->PlayDailyLevel(day, _dailyLevels->LevelOf(day));
    result = (co_await PlayModule<ZovavodToken>(_zovavodScene, std::move(args)))->Result;
  }
  if (result.Type == ZovavodResultType::RestartLose || result.Type == ZovavodResultType::RestartPause) {
    const LevelSource source =
        result.Type == ZovavodResultType::RestartLose ? LevelSource::RestartLost : LevelSource::RestartPause;
    // Level stays at its default, as the day is what selects a daily level. The day is the one
    // that was played, even if the date has changed since.
    co_return Step{Screen::Level, {.Source = source, .DailyDay = day}};
  }
  // Every other result, a win among them, leads back to the daily challenge on the meta screen,
  // not to the next ordinary level.
  co_return Step{Screen::Meta,
                 {.Source = LevelSource::MainScreen,
                  .TovrikSpotName = result.TovrikSpotName,
                  .TovrikParams = result.TovrikParams,
                  .OpenDailyChallenge = true}};
}

Task<ZovavodApp::Step> ZovavodApp::PlayMeta(TokenArgs args) {
  const MetaResult result = (co_await PlayModule<MetaModuleToken>(_metaScene, args))->Result;
  // A chosen day takes precedence over the result type. Without one, anything but PlayGame opens
  // the meta screen again.
  if (result.DailyDay) co_return Step{Screen::Level, {.Source = result.Source, .DailyDay = result.DailyDay}};
  co_return StepTo(result.ResultType == MetaResultType::PlayGame ? Screen::Level : Screen::Meta, result.Source, result);
}

// Needs _editor to be set. That holds because the first editor step is made only when there is an
// editor, and later ones come from here or from the end of a preview with an editor.
Task<ZovavodApp::Step> ZovavodApp::PlayLevelEditor(LevelEditorArgs args) {
  LevelEditorOutcome outcome = (co_await PlayModule<LevelEditorToken>(_editor->Scene, std::move(args)))->Result;
  switch (outcome.Result) {
    case LevelEditorResult::LevelEditor:
      co_return Step{.Where = Screen::LevelEditor, .Args = {}, .EditorArgs = {}};
    // Empty arguments open the editor without a document, unlike the cases below that hand one
    // back.
    case LevelEditorResult::TestLevel:
      co_return Step{.Where = Screen::Level,
                     .Args = {.Level = TokenArgs::Preview, .Source = LevelSource::AutoStart, .Json = outcome.Args.Json},
                     .EditorArgs = {}};
    case LevelEditorResult::Exit:
      // Leaves for the player's ordinary level. A default result serves to fill the spot fields
      // with their defaults.
      co_return StepTo(Screen::Level, TokenArgs{}.Source, ZovavodResult{});
    case LevelEditorResult::EditLoadedLevel:
      co_return Step{.Where = Screen::LevelEditor, .Args = {}, .EditorArgs = {.Json = outcome.Args.Json}};
    case LevelEditorResult::TakeScreenshots:
      // The editor comes back to the level that it had open.
      co_await TakeScreenshots(std::move(outcome.Args.ScreenshotRequests));
      co_return Step{.Where = Screen::LevelEditor, .Args = {}, .EditorArgs = {.Json = std::move(outcome.Args.Json)}};
  }
  co_return Step{.Where = Screen::LevelEditor, .Args = {}, .EditorArgs = {}};
}

Task<> ZovavodApp::TakeScreenshots(std::vector<LevelEditorScreenshotRequest> requests) {
  _systemView->InstantLoading = true;
  // Plays the requests one after another as preview levels, each with a path for its screenshot,
  // and ignores their results. An exception ends the series and reaches the loop in Run.
  for (LevelEditorScreenshotRequest& request : requests) {
    co_await PlayModule<ZovavodToken>(_zovavodScene, TokenArgs{.Level = TokenArgs::Preview,
                                                               .Source = LevelSource::AutoStart,
                                                               .Json = std::move(request.Json),
                                                               .ScreenshotPath = std::move(request.ScreenshotPath)});
  }
}

Task<> ZovavodApp::OfferRetry() {
  // The failed module goes before the panel appears, so that the step repeated after Retry starts
  // from a clean state.
  co_await DiscardFailedModule();
  const Ref<Core::ErrorPanel> panel = co_await _errorPanel->LoadPanel();
  // There is nothing behind the panel to go back to, so Retry is the only way out of it.
  co_await panel->ShowAndWaitForHideAsync(Core::ErrorPanel::ErrorModel{
      .Type = Core::ErrorPanel::ErrorType::Failed,
      .DescriptionKey = Core::ErrorPanel::SomethingWentWrongKey,
      .ActionButtonEnabled = true,
      .ActionButtonKey = "retry",
      .CloseButtonEnabled = false,
  });
}

Task<ZovavodApp::Step> ZovavodApp::ChooseZovavodOrMeta(LevelSource source, ZovavodResult result) {
  // Keeps new players going from level to level. If LevelsBeforeHomeOpen is 5, a player with 4
  // passed gets the next level and one with 5 gets the meta screen; event levels skip this test.
  if (!_levels->IsEventLevel() && PassedLevels() < _balance->LevelsBeforeHomeOpen)
    co_return StepTo(Screen::Level, source, result);

  Step meta{Screen::Meta, {.Source = source}};
  // Only this spot of the win screen is translated into one for the meta screen. Any other spot
  // name is dropped here, along with its parameters.
  if (result.TovrikSpotName == "win_screen_next_level") {
    meta.Args.TovrikSpotName = _levels->IsSpaceLeague() ? "victoryMainScreenOpenedSpace" : "victoryMainScreenOpened";
    meta.Args.TovrikParams = co_await VictoryParameters();
  }
  co_return meta;
}

Task<Core::SpotParameters> ZovavodApp::VictoryParameters() {
  const LevelType nextLevelType = co_await _levels->GetLevelType(/*isNextLevel=*/true);
  Core::SpotParameters parameters{
      {"mode", _analyticsHelper->GetLevelMode()},
      {"nextLevelType", NameOf(nextLevelType)},
      {"hintAvailable", _modules->IsModuleUnlocked(GameModuleType::BoosterHint)},
      {"shuffleAvailable", _modules->IsModuleUnlocked(GameModuleType::BoosterShuffle)},
      {"lampAvailable", _modules->IsModuleUnlocked(GameModuleType::BoosterLamp)},
      {"timerAvailable", _modules->IsModuleUnlocked(GameModuleType::BoosterClock)},
  };
  // Merged last, so a number overwrites an earlier parameter that has the same key.
  for (const auto& [key, number] : _levels->GetLevelsNumberParams(/*isRealLevelNumber=*/false))
    parameters[key] = number;
  co_return parameters;
}

// Requires LevelsInfo to be present, since value() throws when it is empty. A missing common track
// is added by the lookup and read with its default count.
int ZovavodApp::PassedLevels() const {
  return _profile->LevelsInfo.value()[Core::DefaultLevelsName::Common].PassedLevels.Value();
}

// Pays one star for each level already passed, once per save: 12 passed levels give 12 stars.
// During an event level nothing is marked, so a later start can still pay.
void ZovavodApp::AddStarsIfNeeded() {
  if (_levels->IsEventLevel() || _metaProgress->IsEarnStarsShown) return;
  // Stars that the wallet has already seen were paid for these levels, even when the record of it has been lost.
  const bool paid = _profile->UsedCurrencies.contains(WireNameOf(CurrencyType::Star));
  if (const int passed = _levels->LevelsPassed().Value(); passed > 0 && !paid) {
    _stars->AddStars(passed, "default");
    // Marked only once the stars are on disk; the wallet's record of them keeps a later start from paying again.
    if (!_profile->SaveNow()) return;
  }
  // Also reached when there was nothing to pay, either because no level is passed or because the
  // wallet knows stars already; the question is then settled for good.
  _metaProgress->IsEarnStarsShown = true;
  _metaProgress->Save();
}

// Returns the subscription, which the caller must hold for as long as the level plays; letting it
// go cancels a request not yet made. With no cover on screen there is nothing to wait for and no
// request follows.
Disposable ZovavodApp::RequestBannerWhenShown(LevelSource source) {
  const bool atStart = source == LevelSource::AutoStart;
  const Core::Panel* cover = (atStart ? _systemView->AppSplash : _systemView->Loading).CurrentPanel();
  if (!cover) return {};
  // The splash gives the signal when it begins to hide, the loading panel when it reaches Hide.
  const Core::PanelState leaving = atStart ? Core::PanelState::Hiding : Core::PanelState::Hide;
  // Take(1) limits this to one request per level, even if the same panel passes through that state
  // again.
  return cover->State().Where([leaving](Core::PanelState state) { return state == leaving; }).Take(1).Subscribe([this] {
    RequestBanner();
  });
}

void ZovavodApp::RequestBanner() {
  // With ShowBannerFromLevel at 10, level 9 has no banner unless it belongs to the space league,
  // and ShowBanner switched off rules it out in both cases.
  const bool required = _balance->ShowBanner &&
                        (_levels->CurrentLevelNumber() >= _balance->ShowBannerFromLevel || _levels->IsSpaceLeague());
  // The colour is set before the flag goes up, so that a banner shown in response already has it.
  if (required)
    _ads->SetBannerBackgroundColor(AdBannerBackgroundColor::GetColorByDescription(_balance->BannerBackgroundColor));
  _ads->IsBannerRequired().Set(required);
}

}  // namespace Kelvane::Zovavod
