/*
 * Feeds arbitrary bytes to the daily features: their remote settings and the saved calendar.
 * Settings go through a fake remote service into lists of grades, chests and gifts, whose payouts
 * are collected in products and checked at the end. A calendar is read, mended and checked, then
 * has to survive a second round through its own save unchanged. Long-lived objects such as clocks
 * and the host are static and shared by all inputs, while values, products and profiles are made
 * anew for each one.
 */
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "core/daily/daily_challenge_processor.hpp"
#include "core/daily/daily_challenge_profile.hpp"
#include "core/daily/daily_gift_processor.hpp"
#include "core/daily/progress_chest_processor.hpp"
#include "engine/async/clock.hpp"
#include "engine/async/frame_loop.hpp"
#include "engine/describe/json.hpp"
#include "engine/host/host.hpp"
#include "engine/host/temporary_folder.hpp"
#include "tests/fuzz/fuzz_target.hpp"
#include "tests/support/fake_remote_config.hpp"

namespace Kelvane::Fuzz {
namespace {

using Texts = std::vector<std::string>;

/// The first byte chooses the feature, the rest is its remote value: the shipped ones are the seeds.
Texts ConfigSeeds() {
  Texts seeds;
  // Parsing is set to throw nothing and to skip comments. A document that fails to parse is then
  // not an object, and only the seed written below remains.
  const Json document = Json::parse(ShippedDocument("streaming/Tovrik/campaigns.json"), nullptr, false, true);
  const Json current = document.is_object() ? document["features"]["current"] : Json::object();
  int index = 0;
  // The order of these keys must match the cases in ReadConfig: 0 for the challenge, 1 for the
  // gift, 2 for the chest.
  for (const char* key : {Core::DailyChallengeProcessor::ConfigFeatureId, Core::DailyGiftProcessor::ConfigFeatureId,
                          Core::ProgressChestProcessor::ConfigFeatureId}) {
    if (current.contains(key) && current[key].is_string())
      seeds.push_back(char(index) + current[key].get<std::string>());
    // Counted even when a key is absent, so that the features after it keep their numbers.
    ++index;
  }
  seeds.push_back(char(0) + std::string(R"([{"daily_challenge_month": 3, "daily_challenge_capacity": 31},
      {"daily_challenge_month": -1, "daily_challenge_capacity": 2, "items": [{"bonus": "hint", "count": 1e12}]}])"));
  return seeds;
}

/// Grades as a remote value serves them. Whatever they say, a chest or gift that exists opens at one point or day at
/// least, and pays counts that a save can hold, twice over for a video.
void ReadConfig(std::string_view bytes) {
  static ManualClock clock;
  // The loop is built on the clock, so the clock has to come first.
  static FrameLoop loop{clock};
  if (bytes.empty()) return;
  // The service is given the address of these values, so they are declared before it and outlive
  // it.
  Core::FakeRemoteConfig values;
  Core::RemoteConfigService remote{&values, {}};
  const std::string text(bytes.substr(1));
  std::vector<Core::ProductDef> products{
      Core::ProductDef("bonus", Tovrik::ProductType::Consumable, Core::ProductSource::Bonus, {}, {}),
      Core::ProductDef("video", Tovrik::ProductType::Consumable, Core::ProductSource::RewardedVideo, {}, {})};
  // The remainder picks the feature, so byte 4 means the gift, like byte 1.
  switch (bytes.front() % 3) {
    case 0: {
      values.Values[Core::DailyChallengeProcessor::ConfigFeatureId] = text;
      const std::optional<std::vector<Core::DailyChallengeModel>> grades =
          Core::ReadRemoteList<Core::DailyChallengeModel>(
              remote, Core::DailyChallengeProcessor::ConfigFeatureId,
              [](const Core::DailyChallengeModel& m) { return m.Capacity >= 1; });
      if (grades) {
        for (const Core::DailyChallengeModel& grade : *grades) {
          // The filter given to the reader should already have dropped such a grade. The rule is
          // checked again to catch a list that gets past it.
          if (grade.Capacity < 1) throw std::logic_error("a chest opens at no day");
          // Grades replace payouts and the gifts below add to them, so both ways of appending are
          // run.
          Core::AppendItemPayouts(products, grade.Items, /*replace=*/true);
        }
      }
      break;
    }
    case 1: {
      values.Values[Core::DailyGiftProcessor::ConfigFeatureId] = text;
      break;
    }
    default:
      values.Values[Core::ProgressChestProcessor::ConfigFeatureId] = text;
  }
  // Chests and gifts are read after every case, so the readers also meet features for which this
  // input set no value.
  const std::optional<std::vector<Core::ProgressChestModel>> chests =
      Core::ReadRemoteList<Core::ProgressChestModel>(remote, Core::ProgressChestProcessor::ConfigFeatureId,
                                                     [](const Core::ProgressChestModel& m) { return m.Capacity >= 1; });
  if (chests)
    for (const Core::ProgressChestModel& chest : *chests)
      if (chest.Capacity < 1) throw std::logic_error("a chest opens at no points");
  const std::optional<std::vector<Core::DailyGiftModel>> gifts = Core::ReadRemoteList<Core::DailyGiftModel>(
      remote, Core::DailyGiftProcessor::ConfigFeatureId, [](const Core::DailyGiftModel& m) { return m.Time >= 1; });
  if (gifts) {
    for (const Core::DailyGiftModel& gift : *gifts) {
      // Written as a negation so that NaN fails too, since "Time < 1" would be false for it. The
      // upper bound is 366 days, or 31,622,400 seconds.
      if (!(gift.Time >= 1) || gift.Time > 366.0f * 24 * 3600) throw std::logic_error("a gift waits an absurd time");
      Core::AppendItemPayouts(products, gift.Items, /*replace=*/false);
    }
  }
  // Checked only after all lists were added, so that sums built up over several items count as
  // well. A product without payouts gives an empty list.
  for (const Core::ProductDef& product : products)
    for (const Core::PayoutDef& payout : product.Payout.value_or(std::vector<Core::PayoutDef>()))
      if (!Core::IsPayableCount(payout.Quantity)) throw std::logic_error("a payout that no save can hold");
}

Texts SaveSeeds() {
  // The two documents spell some keys differently, such as ReceivedMonthChest and
  // MonthReceivedChest, so inputs grow from both forms.
  return {R"({"Version": "5.0.0", "TotalPassedDays": {"Value": 9}, "MonthsGarde": [1, 2], "LastChestProgress": [3, 5],
              "ReceivedMonthChest": [1, 3], "PrevMonthPassedDays": [1, 2, 3, 4, 5], "CurrentMonthPassedDays": [2, 3],
              "CurrentDay": {"Value": "2024-10-04T00:00:00"}, "SelectedDay": "2024-10-03T00:00:00",
              "RewardedDays": [{"Month": 10, "Day": 2}]})",
          R"({"MonthReceivedChest": [2, 1], "PassedPrevMonthDays": [3, 9], "PassedCurrentMonthDays": [1]})"};
}

/// As the profile reads and mends a calendar: a value that does not read costs only itself, and what is left has two
/// slots of counts, days of a month each once, and saves and reads back the same.
void ReadSave(std::string_view bytes) {
  // The folder comes before the host that is given its path, and as statics they are destroyed in
  // the opposite order.
  static TemporaryFolder data;
  static Host device{{.DataFolder = data.Path()}};
  static ManualClock clock;
  static FrameLoop loop{clock};
  Core::DailyChallengeProfile profile;
  ReadJson(profile, bytes, JsonMode::SaveReading);
  // Has to run before the check: a document may bring lists of any length and days of any value,
  // and the check expects them already mended.
  profile.Normalize();
  const auto check = [](const Core::DailyChallengeProfile& read) {
    if (read.MonthsGarde.size() != 2 || read.LastChestProgress->size() != 2 || read.ReceivedMonthChest.Count() != 2)
      throw std::logic_error("a calendar without its two slots");
    for (const auto* days : {&read.CurrentMonthPassedDays, &read.PrevMonthPassedDays})
      for (const int day : *days)
        if (day < 1 || day > 31) throw std::logic_error("a passed day outside a month");
    // The answers are not compared. Both forms of the question only have to cope with whatever
    // days are left.
    read.GetLastNotPassedDay(true);
    read.GetLastNotPassedDay(false);
  };
  check(profile);
  const std::string saved = WriteJson(profile, JsonMode::Save);
  Core::DailyChallengeProfile again;
  try {
    ReadJson(again, saved, JsonMode::SaveReading);
  } catch (const Error& error) {
    throw std::logic_error(error.what());
  }
  // The second copy goes through the same steps as the first. If mending changed an already mended
  // calendar, the texts would differ here.
  again.Normalize();
  check(again);
  if (WriteJson(again, JsonMode::Save) != saved) throw std::logic_error("a save changes as it is read back");
}

}  // namespace

const Target DailyConfigs{"daily-configs", ConfigSeeds, ReadConfig};
const Target DailySaves{"daily-saves", SaveSeeds, ReadSave};

}  // namespace Kelvane::Fuzz
