#include "tools/debug/core_game/zovavod_session_entry.hpp"

#include "core/levels/level_provider_service.hpp"
#include "core/profile/common_profile.hpp"
#include "engine/async/scope.hpp"
#include "engine/async/waits.hpp"
#include "engine/scene/world.hpp"
#include "game/core_game/looks/sound_setups.hpp"
#include "game/core_game/rules/level_exit.hpp"
#include "game/core_game/rules/level_progress.hpp"
#include "game/core_game/rules/level_state.hpp"
#include "game/core_game/rules/level_timer.hpp"
#include "game/core_game/rules/runtime_manager.hpp"
#include "game/core_game/tutorials/tutor_progress.hpp"
#include "game/data/boosters/boosters_profile.hpp"
#include "game/data/current/common_levels_progress.hpp"
#include "game/data/events/time_limited_events_currency.hpp"
#include "game/data/levels/saved_level.hpp"
#include "game/data/meta/meta_currency.hpp"
#include "game/data/space_league/space_league_currency.hpp"
#include "game/data/space_league/space_league_progress.hpp"
#include "game/data/zovavod_pass/zovavod_pass_currency.hpp"
#include "game/data/zovavod_pass/zovavod_pass_extension.hpp"
#include "libs/utilities/collections.hpp"
#include "tools/debug/core_game/debug_profile.hpp"
#include "tools/debug/gui/gui_tools.hpp"

namespace Kelvane::Tools {
namespace {

using namespace GUITools;
using namespace Zovavod;

constexpr const char* Source = "debug";
constexpr std::array Boosters{BonusType::Hint,           BonusType::Shuffle,   BonusType::Revive,
                              BonusType::AdditionalCell, BonusType::NightLamp, BonusType::TimerClock};
const std::vector<std::string> BoosterButtons{"+1", "+5", "Clear"};

std::string NameOfLevel(int number, const LevelTags& tags) {
  return fmt::format("Lvl {}. {}{}{}{}{}", number, tags.AI ? "Ded " : "", tags.Timer ? "Timer " : "",
                     tags.Cart ? "Cart " : "", tags.ElectricFence ? "El fence " : "", tags.Bloodsucker ? "Wolf " : "");
}

void DrawSoundsToggle(const std::string& label, std::initializer_list<ElementState> states) {
  bool enabled = std::ranges::all_of(states, PropSoundsSetup::IsSoundEnabledForState);
  if (!DrawToggle(label, enabled)) return;
  for (const ElementState state : states) PropSoundsSetup::SetSoundsForStateEnabled(state, enabled);
}

}  // namespace

Task<> ZovavodSessionEntry::ResumeTheLevelSoon() {
  co_await Delay(1);
  for (const std::unique_ptr<Scene>& scene : World::Current().Scenes()) {
    if (scene->GetScope().IsEnded() || !scene->GetContainer()) continue;
    if (auto* runtime = scene->GetContainer()->TryResolve<RuntimeManager>()) runtime->Resume();
  }
}

ZovavodSessionEntry::ZovavodSessionEntry(Container& level, CommonLevelsProgress& levels, DebugProfile& profile)
    : _level(level), _levels(levels), _profile(profile) {
  SetState();
  auto& progress = level.Resolve<LevelProgress>();
  _fastMode = progress.OnAnimalEscaped().AsUnit().Merge(progress.OnAnimalsEscaped().AsUnit()).Subscribe([&] {
    if (profile.FastMode.Value()) progress.Complete();
  });
}

DebugEntryResult ZovavodSessionEntry::Draw(Utilities::Prefs&) {
  DrawLevels();
  DrawBoosters();
  DrawToggles();
  DrawButtons();
  return std::exchange(_result, DebugEntryResult::Nothing);
}

void ZovavodSessionEntry::DrawLevels() {
  const int count = _levels.GetLevelsCount();
  if (Button("Set", ShortLabelSize) && _customLevelNumber >= 1 && _customLevelNumber <= count)
    LoadLevel(int(_customLevelNumber) - 1);
  SameRow();
  DrawIntField("Set Level", _customLevelNumber, INT_MIN, INT_MAX, ShortLabelSize);

  if (_levelsState == LevelsState::Loading) {
    Label(fmt::format("Load Level Progress: {}%", _profile.AllLevels.size() * 100 / (count + 1)));
  } else if (_levelsState == LevelsState::NotLoaded) {
    if (Button("Tap to Load Levels List", ShareOfRow(1))) LoadAllLevelsAsync().Forget();
  } else {
    int index = _levels.CurrentLevelNumber() - 1;
    if (DrawDropdownList("Choose level:", index, _profile.AllLevels, ShortLabelSize)) LoadLevel(index);
    if (Button("Reload levels", ShareOfRow(1))) {
      _profile.AllLevels.clear();
      SetState();
    }
  }
}

void ZovavodSessionEntry::DrawBoosters() {
  {
    const Disposable id = BeginId("All");
    FieldLabel("All boosters:");
    const int pressed = ButtonRow(BoosterButtons);
    for (const BonusType booster : Boosters) ChangeBooster(booster, pressed);
  }
  DrawEnumField("Booster:", _pickedBooster);
  FieldLabel(" ");
  ChangeBooster(_pickedBooster, ButtonRow(BoosterButtons));
}

void ZovavodSessionEntry::DrawToggles() {
  DrawSoundsToggle("Idle Sounds", {ElementState::Idle});
  DrawSoundsToggle("Walk Sounds", {ElementState::Swiping, ElementState::OnRoad});
  DrawSoundsToggle("Stack Sounds", {ElementState::InStack});
  DrawToggle("Fast Mode", _profile.FastMode);

  const std::vector<std::string> speeds{"1", "2", "4", "8"};
  auto& timer = _level.Resolve<LevelTimer>();
  int doublings = std::countr_zero(unsigned(timer.TimeSpeed()));
  if (DrawDropdownList("Timer Speed:", doublings, speeds)) timer.SetTimeSpeed(1 << doublings);
}

void ZovavodSessionEntry::DrawButtons() {
  if (Button("Skip Level")) SkipLevel();
  SameRow();
  if (Button("Skip to Timer Level")) {
    const auto isTimer = [](const std::string& name) { return name.find("Timer") != std::string::npos; };
    if (const int index = Utilities::FindIndex(_profile.AllLevels, isTimer); index >= 0) LoadLevel(index);
  }
  SameRow();
  if (Button("Reset", ShareOfRow(1))) {
    SetPassedLevels(Core::DefaultLevelsName::Common, 0);
    SetPassedLevels(Core::DefaultLevelsName::Repeat, 0);
    RestartLevel();
  }
  const int pressed = ButtonRow({"Reset Revive", "Reset Tutors"});
  if (pressed == 0) _levels.GetSavedLevel().RevivedCurrentLevel = false;
  if (pressed == 1) {
    auto& tutors = _level.Resolve<TutorProgress>();
    tutors.CompletedTutors.clear();
    tutors.TutorProgresses.clear();
  }
}

Task<> ZovavodSessionEntry::LoadAllLevelsAsync() {
  constexpr int LevelsPerFrame = 5;
  _levelsState = LevelsState::Loading;
  _profile.AllLevels.clear();
  for (int number = 1; number <= _levels.GetLevelsCount(); ++number) {
    const auto loaded = co_await _levels.GetLevel({_levels.GetCurrentPackName(), number});
    _profile.AllLevels.push_back(NameOfLevel(number, loaded.Level ? loaded.Level->LevelTags() : LevelTags()));
    if (number % LevelsPerFrame == 0) co_await NextFrame();
  }
  _levelsState = LevelsState::Loaded;
}

void ZovavodSessionEntry::LoadLevel(int index) {
  GrantStars();
  SetPassedLevels(_levels.GetCurrentPackName(), index);
  RestartLevel();
}

void ZovavodSessionEntry::SkipLevel() {
  GrantStars();
  if (_levels.IsEventLevel()) {
    _level.Resolve<TimeLimitedEventsProgressController>().Increase();
  } else {
    _level.Resolve<Core::LevelProgressService>().Increase();
    _level.Resolve<BoostersProfile>().RewardReviveUsed();
  }
  RestartLevel();
}

void ZovavodSessionEntry::SetState() {
  // The cached list serves every track until it is reloaded; the league's levels are never listed.
  const bool space = _level.Resolve<SpaceLeagueProgress>().IsSpaceModeOn.Value();
  const int repeat = _level.Resolve<Core::LevelProviderService>().GetLevelsCount(Core::DefaultLevelsName::Repeat);
  _levelsState = !space && std::ssize(_profile.AllLevels) >= repeat ? LevelsState::Loaded : LevelsState::NotLoaded;
}

void ZovavodSessionEntry::SetPassedLevels(const std::string& track, int count) {
  _level.Resolve<Core::CommonProfile>().LevelsInfo->at(track).PassedLevels.Set(count);
}

void ZovavodSessionEntry::GrantStars() {
  if (_levels.IsEventLevel()) {
    _level.Resolve<TimeLimitedEventsCurrency>().AddStars(Source);
  } else if (_levels.IsSpaceLeague()) {
    _level.Resolve<SpaceLeagueCurrency>().AddStars(Source);
  } else {
    _level.Resolve<MetaCurrency>().AddStars(Source);
  }
  // The horseshoes of a win of the level played, as the win would bring them to the running season passes.
  const std::shared_ptr<LevelInfo>& level = _level.Resolve<LevelState>().CurrentLevel();
  const int horseshoes = ZovavodPassExtension::GetHorseshoeCount(
      _level.Resolve<SpaceLeagueProgress>().IsSpaceModeOn.Value(), _levels.IsEventLevel(),
      level ? level->LevelType : LevelType::Standard, _level.Resolve<ZovavodPassConfig>());
  _level.Resolve<ZovavodPassCurrency>().TryAdd(horseshoes, Source);
}

void ZovavodSessionEntry::ChangeBooster(BonusType booster, int pressed) {
  if (pressed < 0) return;
  auto& boosters = _level.Resolve<BoostersProfile>();
  const int amounts[]{1, 5, -boosters.GetBoosterAmount(booster)};
  boosters.AddBooster(booster, amounts[pressed], Source);
}

void ZovavodSessionEntry::RestartLevel() {
  _result = DebugEntryResult::Close;
  _levels.GetSavedLevel().ClearSavedLevel();
  _level.Resolve<LevelExit>().Finish({ZovavodResultType::RestartPause});
  // Outlives the level that ends here.
  const Scope::Entry app(Scope::Root());
  ResumeTheLevelSoon().Forget();
}

}  // namespace Kelvane::Tools
