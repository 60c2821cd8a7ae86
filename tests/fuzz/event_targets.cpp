#include "engine/assets/assets.hpp"
#include "engine/describe/json.hpp"
#include "game/data/events/time_limited_events_progress.hpp"
#include "tests/fuzz/fuzz_target.hpp"

namespace Kelvane::Fuzz {
namespace {

using namespace Zovavod;
using Texts = std::vector<std::string>;

std::string ShippedConfig() {
  const std::string file = "Configs/TimeLimitedEventsConfig.json";
  return Assets::Current().HasFile(file) ? Assets::Current().ReadFile(file) : std::string("{}");
}

/// The first byte chooses the document: the shipped configuration, or the remote list of modes that replaces its
/// list as a whole.
Texts ConfigSeeds() {
  return {char(0) + ShippedConfig(),
          char(1) + std::string(R"({"Items": [{"Id": "wildwest", "CurrencyType": 1, "LevelAvailable": 12,
              "ModesLevelsUnlocked": 3, "RewardChest": {"Rewards": [{"BonusType": 1, "Amount": 2}]}},
              {"Id": "christmas", "CurrencyType": "christmas_star", "limited_time_mode": true},
              {"Id": "dinos", "CurrencyType": 0}, {"Id": "cars", "IsActive": false}]})"),
          char(1) + std::string(R"({"Items": [{"Id": "wildwest", "CurrencyType": 0}, {"Id": "wildwest"}]})")};
}

void ReadConfig(std::string_view bytes) {
  if (bytes.empty()) return;
  TimeLimitedEventsConfig config;
  ReadJson(config, ShippedConfig(), JsonMode::Config);
  if (bytes.front() % 2 == 0) {
    ReadJson(config, bytes.substr(1), JsonMode::Config);
  } else {
    ReadJson(config.Events, bytes.substr(1), {.Replace = true});
  }
  for (const EventConfigItemData& item : config.Events.Items) {
    const bool isAvailable = config.IsModeAvailable(item.Id);
    const EventConfigItemData& first = config.Events.GetItem(item.Id);
    // Whatever the list says, only a mode that the game plays, with stars to pay, is ever offered.
    if (isAvailable && (!TimeLimitedEventTypeUtil::TryGetEventType(item.Id) || !first.IsActive ||
                        WireNameOf(first.CurrencyType).empty()))
      throw std::logic_error("a mode that cannot be played is offered: " + item.Id);
  }
  config.OnConfigUpdated();
}

Texts ProgressSeeds() {
  TimeLimitedEventsProgress progress;
  progress.AddEventProgress("wildwest", {.Id = "wildwest", .CurrencyType = EventCurrencyType::Wildwest}, true);
  progress.AddEventProgress("christmas", {.Id = "christmas", .CurrencyType = EventCurrencyType::Christmas}, false);
  progress.CurrentEvent.Set("wildwest");
  progress.SetLastBoughtTaskId("wildwest.saloon_1");
  progress.SetLastAvailableTaskIds({"wildwest.saloon_2", "wildwest.well_1"});
  progress.SetCompleted(TutorName::TUTOR_TIMER);
  progress.CurrentEventData().CurTimerValue = 40;
  progress.LastEventIds = {"wildwest"};
  progress.EventSourceType = EventSourceType::Tabbar;
  return {WriteJson(progress, JsonMode::Save)};
}

/// As the profile reads it: a value that does not read costs only itself, and what is read saves and reads again.
void ReadProgress(std::string_view bytes) {
  TimeLimitedEventsProgress progress;
  ReadJson(progress, bytes, JsonMode::SaveReading);
  const std::string saved = WriteJson(progress, JsonMode::Save);
  // A mode's item keeps the 0 of stars that it was never given, which reads back as that same 0.
  TimeLimitedEventsProgress again;
  try {
    ReadJson(again, saved, JsonMode::SaveReading);
  } catch (const Error& error) {
    throw std::logic_error(error.what());
  }
  if (WriteJson(again, JsonMode::Save) != saved) throw std::logic_error("a save changes as it is read back");
  for (const auto& [eventId, record] : progress.Progressions) {
    if (record.LevelAttempts < 1 || record.CurTimerValue < -1) throw std::logic_error("a counter is out of its range");
    progress.IsEventOpened(eventId);
    progress.IsLocationFinished(eventId);
  }
  if (!progress.HasEventProgress(progress.CurrentEvent.Value())) return;
  progress.LastBoughtTaskId();
  progress.LastAvailableTaskIds();
  progress.IsCompleted(TutorName::TUTOR_TIMER);
  progress.CurrentEventData().ClearSavedLevel();
}

}  // namespace

const Target EventConfigs{"event-configs", ConfigSeeds, ReadConfig};
const Target EventSaves{"event-saves", ProgressSeeds, ReadProgress};

}  // namespace Kelvane::Fuzz
