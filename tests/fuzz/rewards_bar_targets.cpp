/*
 * Feeds arbitrary bytes to the rewards progress bar's configuration and to its saved profile, and
 * throws std::logic_error when the result breaks a rule. The configuration reader starts from the
 * shipped document, lays the input over it, and then asks for the bar's window at fixed moments.
 * The profile reader goes from input to save and back, compares the two saves, and then changes
 * the counts. Both work on local objects, so one input leaves nothing in them for the next.
 */
#include <stdexcept>

#include "engine/describe/json.hpp"
#include "game/data/rewards_bar/rewards_progress_bar_config.hpp"
#include "game/data/rewards_bar/rewards_progress_bar_profile.hpp"
#include "game/data/rewards_bar/rewards_progress_bar_schedule.hpp"
#include "tests/fuzz/fuzz_target.hpp"

namespace Kelvane::Fuzz {
namespace {

using namespace Zovavod;
using namespace std::chrono_literals;
using Texts = std::vector<std::string>;

constexpr const char* ConfigFile = "Configs/RewardsProgressBarConfig.json";

/// The first byte chooses the document: the shipped configuration, or the served "progress_bar_config".
Texts ConfigSeeds() {
  // The leading char is the selector that ReadConfig strips with substr(1). The second seed's
  // start hour of 30 lies outside the 0 to 23 that the schedule check works with, and the third
  // has a target of 0 and no rewards.
  return {char(0) + ShippedDocument(ConfigFile),
          char(1) + std::string(R"({"DayOfWeekToStartTimer": "Monday", "TimeToStartTimerHours": 30, "EventTime": 3600,
              "ProgressBarStages": [{"ProgressBarTaskType": "PigsAmount", "StageTargetAmount": 5, "ChestColor": "Red",
              "StageRewards": [{"RewardType": "hint", "RewardAmount": 1}, {"RewardType": "collection_cards",
              "CollectionsGenerator": {"GeneratorId": "collection_generator_general", "Amount": 2}}]}]})"),
          char(1) + std::string(R"({"ProgressBarStages": [{"StageTargetAmount": 0, "StageRewards": []}]})")};
}

/// Whatever is served, the bar keeps a model it can run, and its schedule gives a countdown within a week and the
/// window's length.
void ReadConfig(std::string_view bytes) {
  if (bytes.empty()) return;
  RewardsProgressBarConfig config;
  ReadJson(config, ShippedDocument(ConfigFile), JsonMode::Config);
  config.OnConfigLoaded();
  // Only parity counts, and comparing with 0 works for a signed char too: 0xFF read as -1 leaves
  // -1, which is not 0, and so picks the served document.
  if (bytes.front() % 2 == 0) {
    ReadJson(config, bytes.substr(1), JsonMode::Config);
    // An unusable model ends the run quietly here, while the served branch must always come out
    // with a usable one.
    if (!config.ConfigData.IsUsable()) return;
  } else {
    try {
      ReadJson(config.ConfigData, bytes.substr(1), {.Replace = true});
    } catch (const Error&) {
      // Drops whatever was read before the error, so that OnConfigUpdated meets a default model
      // and not a half-filled one.
      config.ConfigData = {};
    }
    // Runs after a good read and a failed one alike, and has to leave a usable model in both
    // cases.
    config.OnConfigUpdated();
    if (!config.ConfigData.IsUsable()) throw std::logic_error("a served model that the bar cannot run is kept");
  }
  const RewardsProgressBarConfigModel& model = config.ConfigData;
  if (model.TimeToStartTimerHours < 0 || model.TimeToStartTimerHours > 23) return;
  for (const TimeSpan since : {TimeSpan(0), TimeSpan(11h), TimeSpan(std::chrono::days(3) + 17h)}) {
    // A fixed date keeps results repeatable. 4 October 2024 is a Friday, so the moments are Friday
    // 0:00, Friday 11:00 and Monday 17:00.
    const DateTime now = DateTime(std::chrono::year(2024) / 10 / 4, DateTimeKind::Local) + since;
    for (const bool completed : {false, true}) {
      const RewardsProgressBarWindow window = ComputeRewardsProgressBarWindow(model, completed, now);
      if (window.Seconds < 0) throw std::logic_error("a countdown below 0");
      // With an EventTime of 3600, a running window may have 3600 seconds left but not 3601, and a
      // completed bar may not run at all.
      if (window.IsRunning && (completed || window.Seconds > model.EventTime))
        throw std::logic_error("a window runs longer than it lasts, or for a completed bar");
      if (!window.IsRunning && window.Seconds > 7 * 86400) throw std::logic_error("the next opening is beyond a week");
    }
  }
}

Texts ProgressSeeds() {
  RewardsProgressBarProfile profile;
  profile.IsActive = true;
  // Progress of 95 with 20 pending makes 115, past the stage's target of 100.
  profile.CurrentProgress = 95;
  profile.AmountToAdd = 20;
  profile.CurrentStageIndex = 3;
  profile.CurrentTimerEventTime = 604000;
  profile.CurrentProgressBarStage = RewardsProgressBarStage{
      .StageTargetAmount = 100, .StageRewards = {{.RewardType = "hint", .RewardAmount = 2}}, .ChestColor = "red"};
  profile.CurrentTimerData =
      RewardsProgressBarTimerSaveData{.TimerState = RewardsProgressBarTimerState::Running, .ExpiringTime = 1728648000};
  profile.UnsettledGrant = RewardsProgressBarUnsettledGrant{.Amounts = {{"hint", 2}}, .Count = 1};
  return {WriteJson(profile, JsonMode::Save)};
}

/// As the profile reads it: a value that does not read costs only itself, what is read saves and reads again the
/// same, and the bar's counts stay where adding them cannot overflow.
void ReadProgress(std::string_view bytes) {
  RewardsProgressBarProfile profile;
  ReadJson(profile, bytes, JsonMode::SaveReading);
  const std::string saved = WriteJson(profile, JsonMode::Save);
  RewardsProgressBarProfile again;
  // A failure here means that the code cannot read its own save, so it is rethrown as a broken
  // rule; an Error from the first read leaves unchanged.
  try {
    ReadJson(again, saved, JsonMode::SaveReading);
  } catch (const Error& error) {
    throw std::logic_error(error.what());
  }
  // Compares save with save, since the input may hold values that were dropped on reading.
  if (WriteJson(again, JsonMode::Save) != saved) throw std::logic_error("a save changes as it is read back");
  if (profile.CurrentProgress < 0 || profile.AmountToAdd < 0 || profile.CurrentStageIndex < 0 ||
      profile.CurrentTimerEventTime < 0)
    throw std::logic_error("a count is out of its range");
  // Comes after the range check, so both counts are known to be 0 or more and a negative progress
  // can only come from this call.
  profile.IncreaseCurrentProgress();
  if (profile.CurrentProgress < 0) throw std::logic_error("the progress overflows");
  profile.SetAmountToAdd(-5);
  if (profile.AmountToAdd != 0) throw std::logic_error("a pending amount below 0");
}

}  // namespace

const Target RewardsBarConfigs{"rewards-bar-configs", ConfigSeeds, ReadConfig};
const Target RewardsBarSaves{"rewards-bar-saves", ProgressSeeds, ReadProgress};

}  // namespace Kelvane::Fuzz
