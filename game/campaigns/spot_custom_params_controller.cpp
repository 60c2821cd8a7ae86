/*
 * Values that campaigns can look at, such as the game mode, level numbers, unlocked boosters and
 * an active season pass, are written to campaign spots and kept current as the profiles change.
 * InitializeAsync works in stages: it waits for the profile sections a group of parameters reads,
 * writes the group and then subscribes to its changes. What depends on level data is written again
 * once that data has loaded. The waits for sections and levels take a token that the destructor
 * cancels.
 */
#include "game/campaigns/spot_custom_params_controller.hpp"

#include <array>

#include "core/battle_pass/battle_pass_profile.hpp"
#include "core/battle_pass/battle_pass_service.hpp"
#include "core/campaigns/tovrik_campaigns.hpp"
#include "core/levels/level_loading_service.hpp"
#include "core/levels/level_provider_service.hpp"
#include "core/profile/common_profile.hpp"
#include "engine/async/waits.hpp"
#include "engine/base/strings.hpp"
#include "game/data/boosters/boosters_profile.hpp"
#include "game/data/boosters/game_modules_profile.hpp"
#include "game/data/current/common_levels_progress.hpp"
#include "game/data/events/time_limited_events_progress.hpp"
#include "game/data/levels/balance_config.hpp"
#include "game/data/levels/level_info.hpp"
#include "game/data/space_league/space_league_progress.hpp"
#include "sdk/tovrik_manager.hpp"

namespace Kelvane::Zovavod {

namespace {

constexpr std::string_view SessionStartSpot = "session_start";
constexpr std::string_view HotSessionStartSpot = "hot_session_start";
constexpr std::string_view CampaignClosedSpot = "campaign_closed";
constexpr std::string_view OfferFinishedSpot = "offer_finished";
constexpr std::string_view CommonTrack = "common";
constexpr std::string_view PassActiveKey = "zovavod_pass_is_active";
constexpr std::string_view PassCompleteKey = "passComplete";

/// The spots whose campaigns look at whether a season pass runs, in the order they are written.
constexpr std::array<std::string_view, 13> PassSpots = {"session_start",
                                                        "hot_session_start",
                                                        "pause_screen_promo",
                                                        "victory_screen_promo",
                                                        "mainScreenOpened",
                                                        "victoryMainScreenOpened",
                                                        "loseMainScreenOpened",
                                                        "pauseMainScreenOpened",
                                                        "victoryMainScreenOpenedSpace",
                                                        "loseMainScreenOpenedSpace",
                                                        "pauseMainScreenOpenedSpace",
                                                        "taskCompleted",
                                                        "task_screen_promo"};

/// The parameter of each booster module whose unlock a campaign may look at.
std::optional<std::string> AvailableKey(GameModuleType module) {
  // The clock's key says timer, while the other three follow their module's name. Any other module
  // gives no key, which the unlock subscription relies on to ignore it.
  switch (module) {
    case GameModuleType::BoosterHint:
      return "hintAvailable";
    case GameModuleType::BoosterShuffle:
      return "shuffleAvailable";
    case GameModuleType::BoosterLamp:
      return "lampAvailable";
    case GameModuleType::BoosterClock:
      return "timerAvailable";
    default:
      return std::nullopt;
  }
}

void AddLevelNumbers(Core::SpotParameters& parameters, const OrderedMap<std::string, int>& numbers) {
  // A key that is already set is overwritten, so the order of filling the parameters decides which
  // value stays.
  for (const auto& [key, value] : numbers) parameters[key] = value;
}

}  // namespace

SpotCustomParamsController::SpotCustomParamsController(
    Core::TovrikCampaigns& campaigns, Core::CommonProfile& commonProfile, GameModulesProfile& modulesProfile,
    CommonLevelsProgress& levelsProgress, SpaceLeagueProgress& spaceLeagueProgress,
    TimeLimitedEventsProgress& tleProgress, BoostersProfile& boostersProfile, BalanceConfig& balanceConfig,
    Core::LevelProviderService& levelProvider, Core::LevelLoadingService& levelLoading,
    Core::BattlePassProfile& battlePassProfile)
    : _campaigns(campaigns),
      _commonProfile(commonProfile),
      _modulesProfile(modulesProfile),
      _commonLevelsProgress(levelsProgress),
      _spaceLeagueProgress(spaceLeagueProgress),
      _tleProgress(tleProgress),
      _boostersProfile(boostersProfile),
      _balanceConfig(balanceConfig),
      _levelsProviderService(levelProvider),
      _levelLoading(levelLoading),
      _battlePassProfile(battlePassProfile) {}

// Runs before the members are destroyed, so the tasks started with Forget are cancelled in their
// waits while the object is still whole.
SpotCustomParamsController::~SpotCustomParamsController() { _lifetime.Cancel(); }

void SpotCustomParamsController::Initialize() { InitializeAsync().Forget(); }

Task<> SpotCustomParamsController::InitializeAsync() {
  // UpdateCommonParams reads all three of these sections, for the passed levels, the space mode
  // and the current event, so none of them may be left out before the first write.
  co_await WithCancellation(_commonProfile.WaitForSection(), _lifetime.Token());
  co_await WithCancellation(_spaceLeagueProgress.WaitForSection(), _lifetime.Token());
  co_await WithCancellation(_tleProgress.WaitForSection(), _lifetime.Token());
  UpdateCommonParams();
  SubscribeCommonParams();
  // Not awaited, like SetLtoParams below: both wait for levels to load, and awaiting them would
  // hold up the parameters that need only a profile section.
  RefreshWhenLevelsAreLoaded().Forget();
  // SetLtoParams asks this profile which boosters are unlocked, so it must not start earlier.
  co_await WithCancellation(_modulesProfile.WaitForSection(), _lifetime.Token());
  SetLtoParams().Forget();
  SubscribeLtoParams();
  co_await WithCancellation(_battlePassProfile.WaitForSection(), _lifetime.Token());
  UpdateZovavodPassParams();
  SubscribeToZovavodPassParams();
}

Task<> SpotCustomParamsController::RefreshWhenLevelsAreLoaded() {
  // The common level is limited by the number of levels in this track, so it is worked out again
  // when the track is there.
  co_await WithCancellation(_levelLoading.WaitForTrack(std::string(CommonTrack)), _lifetime.Token());
  UpdateCommonParams();
}

std::string SpotCustomParamsController::GetTovrikGameMode() const {
  return GetTovrikGameMode(_spaceLeagueProgress.IsSpaceModeOn.Value());
}

std::string SpotCustomParamsController::GetTovrikGameMode(bool isSpaceLeague) const {
  const std::string& event = _tleProgress.CurrentEvent.Value();
  // A running event wins over the space mode: with the event "Winter" and the space mode on, the
  // result is "winter".
  if (!event.empty()) return Strings::ToLower(event);
  return isSpaceLeague ? "space" : "default";
}

int SpotCustomParamsController::GetCommonCurrentLevel() const {
  const auto& tracks = _commonProfile.LevelsInfo;
  // Without any track info this is only a placeholder iterator; the next line tests tracks first
  // and so never compares it.
  const auto found = tracks ? tracks->find(std::string(CommonTrack)) : decltype(tracks->end()){};
  const int passed = tracks && found != tracks->end() ? found->second.PassedLevels.Value() : 0;
  // The level to play is one past those passed, but no further than the last: 4 passed of 100
  // gives 5, 100 passed of 100 gives 100, and a track with no levels gives 0. The inner max keeps
  // the upper bound from going below the lower one, which std::clamp does not allow.
  return std::clamp(passed + 1, 0, std::max(0, _levelsProviderService.GetLevelsCount(std::string(CommonTrack))));
}

void SpotCustomParamsController::UpdateCommonParams() {
  const std::string mode = GetTovrikGameMode();
  const int levelNumber = _commonLevelsProgress.CurrentLevelNumber();
  const int commonLevel = GetCommonCurrentLevel();
  _campaigns.SetParam(std::string(HotSessionStartSpot), "mode", mode);
  _campaigns.SetParam(std::string(CampaignClosedSpot), "levelNumber", levelNumber);
  _campaigns.SetParam(std::string(CampaignClosedSpot), "mode", mode);
  _campaigns.SetParam(std::string(SessionStartSpot), "mode", mode);
  _campaigns.SetParam(std::string(OfferFinishedSpot), "mode", mode);
  // The newsfeed spots get the level of the common track even during an event or in the space
  // mode, while campaign_closed above gets the current level number.
  for (const std::string spot : {"newsfeed_space_open", "newsfeed_open"}) {
    _campaigns.SetParam(spot, "levelNumber", commonLevel);
    _campaigns.SetParam(spot, "mode", mode);
  }
  Core::SpotParameters numbers;
  AddLevelNumbers(numbers, _commonLevelsProgress.GetLevelsNumberParams(true));
  for (const std::string& spot :
       {std::string(HotSessionStartSpot), std::string(SessionStartSpot), std::string("task_screen_promo")})
    _campaigns.SetParams(spot, numbers);
}

void SpotCustomParamsController::SubscribeCommonParams() {
  // Takes any value type, so the same lambda serves the integer level counts and the boolean space
  // mode; the value is ignored because everything is read afresh.
  const auto update = [this](const auto&) { UpdateCommonParams(); };
  if (_commonProfile.LevelsInfo) {
    for (const std::string tag : {"common", "repeat"}) {
      const auto found = _commonProfile.LevelsInfo->find(tag);
      // A track with no entry at this moment gets no subscription.
      if (found != _commonProfile.LevelsInfo->end()) _disposables += found->second.PassedLevels.Subscribe(update);
    }
  }
  _disposables += _spaceLeagueProgress.IsSpaceModeOn.Subscribe(update);
  _disposables += _tleProgress.CurrentEvent.Subscribe([this](const std::string&) {
    // The previous event's level subscription goes first, so that only the current event's track
    // is followed. When the event has ended, SubscribeEventLevels adds nothing and the set stays
    // empty.
    _eventsDisposables.Clear();
    UpdateCommonParams();
    SubscribeEventLevels();
  });
}

void SpotCustomParamsController::SubscribeEventLevels() {
  const std::string& event = _tleProgress.CurrentEvent.Value();
  if (event.empty() || !_commonProfile.LevelsInfo) return;
  // The track is found by the event's own spelling, not by the lower-case form that
  // GetTovrikGameMode returns.
  const auto found = _commonProfile.LevelsInfo->find(event);
  if (found == _commonProfile.LevelsInfo->end()) return;
  _eventsDisposables += found->second.PassedLevels.Subscribe([this](int) { UpdateCommonParams(); });
}

Task<> SpotCustomParamsController::SetLtoParams() {
  // The offer spot is written twice. If the level provider is not ready, the first write goes out
  // at once with Standard as the next level's type, so the spot is not left without parameters
  // during loading; the second puts in the mode and type known after it.
  const bool ready = Core::IsReady(_levelsProviderService.State());
  Core::SpotParameters parameters;
  parameters["mode"] = GetTovrikGameMode();
  parameters["nextLevelType"] = static_cast<int>(ready ? co_await NextLevelType() : LevelType::Standard);
  // AvailableKey has a case for each of these four modules, so the dereference below always finds
  // a value. A module added to this list needs a case there too.
  for (const GameModuleType module : {GameModuleType::BoosterHint, GameModuleType::BoosterShuffle,
                                      GameModuleType::BoosterLamp, GameModuleType::BoosterClock})
    parameters[*AvailableKey(module)] = _modulesProfile.IsModuleUnlocked(module);
  AddLevelNumbers(parameters, _commonLevelsProgress.GetLevelsNumberParams(false));
  _campaigns.SetParams(std::string(OfferFinishedSpot), parameters);
  co_await WithCancellation(_levelsProviderService.LoadAwaiter(), _lifetime.Token());
  Core::SpotParameters later;
  // Read again, since an event or the space mode may have started or ended during the wait.
  later["mode"] = GetTovrikGameMode();
  later["nextLevelType"] = static_cast<int>(co_await NextLevelType());
  _campaigns.SetParams(std::string(OfferFinishedSpot), later);
}

Task<LevelType> SpotCustomParamsController::NextLevelType() {
  if (!_commonLevelsProgress.IsNextLevelAtHand()) {
    // An event's level comes with its track: the type waits for the track that is loading.
    co_await WithCancellation(_levelsProviderService.LoadAwaiter(), _lifetime.Token());
    // Read only after the wait, so that it names the event running now; outside an event there is
    // no further track to wait for.
    const std::string event = _commonLevelsProgress.CurrentEvent();
    if (!event.empty()) co_await WithCancellation(_levelLoading.WaitForTrack(event), _lifetime.Token());
  }
  // Reading a level that is still not on the device would download it, or rebuild its track, for a parameter.
  if (!_commonLevelsProgress.IsNextLevelAtHand()) co_return LevelType::Standard;
  co_return co_await _commonLevelsProgress.GetLevelType(true);
}

Task<> SpotCustomParamsController::UpdateLtoParams() {
  // Unlike SetLtoParams, this makes no early write: it waits for the levels and then sends the
  // whole set in one call. Each trigger starts its own run, which reads the state as it is after
  // the wait.
  co_await WithCancellation(_levelsProviderService.LoadAwaiter(), _lifetime.Token());
  Core::SpotParameters parameters;
  parameters["mode"] = GetTovrikGameMode();
  AddLevelNumbers(parameters, _commonLevelsProgress.GetLevelsNumberParams(false));
  parameters["nextLevelType"] = static_cast<int>(co_await NextLevelType());
  for (const GameModuleType module : {GameModuleType::BoosterHint, GameModuleType::BoosterShuffle,
                                      GameModuleType::BoosterLamp, GameModuleType::BoosterClock})
    parameters[*AvailableKey(module)] = _modulesProfile.IsModuleUnlocked(module);
  _campaigns.SetParams(std::string(OfferFinishedSpot), parameters);
}

void SpotCustomParamsController::SubscribeLtoParams() {
  // Later changes of the passed levels only; the mode's triggers also fire at once.
  if (_commonProfile.LevelsInfo) {
    // The common track comes first and the others follow, except "repeat", whose passed levels
    // refresh only the common parameters.
    std::vector<std::string> tags{std::string(CommonTrack)};
    for (const auto& [tag, info] : *_commonProfile.LevelsInfo)
      if (tag != CommonTrack && tag != "repeat") tags.push_back(tag);
    for (const std::string& tag : tags) {
      const auto found = _commonProfile.LevelsInfo->find(tag);
      if (found == _commonProfile.LevelsInfo->end()) continue;
      // Swallows the value delivered on subscribing: with 5 levels passed, that first 5 is ignored
      // and a later 6 starts an update. The lambda keeps its own copy, so each track skips its own
      // first value.
      bool first = true;
      _disposables += found->second.PassedLevels.Subscribe([this, first](int) mutable {
        if (!std::exchange(first, false)) UpdateLtoParams().Forget();
      });
    }
  }
  _disposables += _spaceLeagueProgress.IsSpaceModeOn.Subscribe([this](bool) { UpdateLtoParams().Forget(); });
  _disposables += _tleProgress.CurrentEvent.Subscribe([this](const std::string&) { UpdateLtoParams().Forget(); });
  _disposables += _modulesProfile.OnModuleUnlocked().Subscribe([this](GameModuleType module) {
    // An unlock changes a single parameter, so it is written alone, without waiting for levels as
    // a full update would.
    if (const std::optional<std::string> key = AvailableKey(module))
      _campaigns.SetParam(std::string(OfferFinishedSpot), *key, true);
  });
}

void SpotCustomParamsController::UpdateZovavodPassParams() {
  // One active pass is enough. With no passes at all, false is still written, so the spots carry a
  // definite value.
  bool active = false;
  for (const auto& [id, pass] : _battlePassProfile.PassEntries) active = active || pass.IsActive();
  for (const std::string_view spot : PassSpots)
    _campaigns.SetParam(std::string(spot), std::string(PassActiveKey), active);
}

void SpotCustomParamsController::SetZovavodPassCompleteParamOnVictoryOpened(bool isPassComplete) {
  // Both victory spots get the value, so the caller need not know whether the space mode is on.
  for (const std::string spot : {"victoryMainScreenOpened", "victoryMainScreenOpenedSpace"})
    _campaigns.SetParam(spot, std::string(PassCompleteKey), isPassComplete);
}

void SpotCustomParamsController::SubscribeToZovavodPassParams() {
  // Only the first pass offer that comes, and the first that goes, after the start refresh the parameter.
  _passOfferAdded =
      Tovrik::TovrikManager::Lto::OnAdded().Subscribe([this](const std::shared_ptr<Tovrik::LtoInfo>& offer) {
        // An offer that has nothing to do with a pass returns false and leaves the subscription in
        // place for the next one.
        if (offer && PassOfferChanged(*offer)) _passOfferAdded.Dispose();
      });
  _passOfferRemoved =
      Tovrik::TovrikManager::Lto::OnRemoved().Subscribe([this](const std::shared_ptr<Tovrik::LtoInfo>& offer) {
        if (offer && PassOfferChanged(*offer)) _passOfferRemoved.Dispose();
      });
}

bool SpotCustomParamsController::PassOfferChanged(const Tovrik::LtoInfo& offer) {
  // The offer is recognised by the campaign behind its spot: only one with a pass id schedules a
  // refresh, and the result tells the caller that it can stop listening.
  const std::shared_ptr<Tovrik::ICampaign> campaign = _campaigns.CampaignFor(offer.Spot, {}, /*silent=*/true);
  if (!Core::BattlePassService::PassIdOf(campaign.get())) return false;
  UpdateZovavodPassParamsAsync().Forget();
  return true;
}

Task<> SpotCustomParamsController::UpdateZovavodPassParamsAsync() {
  // Waits for the end of the frame, so the pass entries are read after the work done in the same
  // frame in answer to the offer.
  co_await Yield(FramePhase::EndOfFrame, _lifetime.Token());
  UpdateZovavodPassParams();
}

void SpotCustomParamsController::SetLimitedReviveParams() {
  const int limit = _balanceConfig.RevivesByRewardLimited.LevelLimit;
  // A limit below 1 means no limit. With a limit of 3, two used revives still give true and the
  // third turns it to false.
  const bool left = limit < 1 || _boostersProfile.GetRewardReviveUsed() < limit;
  _campaigns.SetParam("revivePromoClosed", "freeRevivesLeft", left);
  _campaigns.SetParam("lose_screen_revive", "freeRevivesLeft", left);
}

}  // namespace Kelvane::Zovavod
