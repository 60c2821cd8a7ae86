/*
 * Exercises the per-event progress records: adding one twice under the same id, a round trip
 * through save JSON, and the task and tutorial state of the running event. CurrentEventData()
 * follows the id in CurrentEvent, so the tests add a record and set that id before they use it.
 */
#include "game/data/events/time_limited_events_progress.hpp"

#include <gmock/gmock.h>

#include "engine/describe/json.hpp"

namespace Kelvane::Zovavod {
namespace {

TEST(TimeLimitedEventsProgress, KeepsTheCurrentModeAndEachRecordAcrossASave) {
  TimeLimitedEventsProgress progress;
  progress.AddEventProgress("zoo", {.Id = "zoo", .CurrencyType = EventCurrencyType::Zoo}, true);
  // Same id as before: this item, with LevelAvailable 4, and its false flag replace the first
  // ones.
  progress.AddEventProgress("zoo", {.Id = "zoo", .CurrencyType = EventCurrencyType::Zoo, .LevelAvailable = 4}, false);
  EXPECT_FALSE(progress.IsEventOpened("zoo")) << "adding progress again can close a mode";
  EXPECT_EQ(progress.GetEventProgress("zoo").ConfigItemData->LevelAvailable, 4);
  progress.CurrentEvent.Set("zoo");

  TimeLimitedEventsProgress read;
  ReadJson(read, WriteJson(progress, JsonMode::Save), JsonMode::SaveReading);
  EXPECT_EQ(read.CurrentEvent.Value(), "zoo");
  EXPECT_EQ(read.CurrentEventData().ConfigItemData->CurrencyType, EventCurrencyType::Zoo);
  // Nothing was added for "cars", so its record throws while the finished check just answers
  // false.
  EXPECT_THROW(read.GetEventProgress("cars"), Error);
  EXPECT_FALSE(read.IsLocationFinished("cars"));
}

TEST(TimeLimitedEventsProgress, ClearsTheLastBoughtTaskToAnEmptyIdAndCountsTheFreeTutorialsAsDone) {
  TimeLimitedEventsProgress progress;
  progress.AddEventProgress("zoo", {}, false);
  progress.CurrentEvent.Set("zoo");
  EXPECT_FALSE(progress.CurrentEventData().LastBoughtTaskId.has_value());
  progress.SetLastBoughtTaskId("zoo.cage_1");
  progress.ClearLastBoughtTask();
  // Cleared differs from never bought: the optional now holds an empty string, so has_value()
  // alone cannot tell whether there is a task.
  EXPECT_EQ(progress.CurrentEventData().LastBoughtTaskId, "");

  EXPECT_TRUE(progress.IsCompleted(TutorName::NONE));
  EXPECT_TRUE(progress.IsCompleted(TutorName::TUTOR_ANIMAL_HINT));
  EXPECT_FALSE(progress.IsCompleted(TutorName::TUTOR_TIMER));
  progress.SetCompleted(TutorName::TUTOR_TIMER);
  // Completing twice must leave one entry.
  progress.SetCompleted(TutorName::TUTOR_TIMER);
  EXPECT_THAT(progress.CurrentEventData().CompletedTutorials, testing::ElementsAre(TutorName::TUTOR_TIMER));

  progress.SetNewAreaNotification(true);
  EXPECT_TRUE(progress.IsNewAreaNotification());
}

}  // namespace
}  // namespace Kelvane::Zovavod
