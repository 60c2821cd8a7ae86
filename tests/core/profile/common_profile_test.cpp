/*
 * Checks how a profile counts the time a player was away when the clock jumps, and that gift and
 * chest fields survive a save. Player holds one clock and one profile: leaving notes a pause, and
 * the next start turns it into seconds and clears it. Two starts with no leaving between them
 * therefore give no second answer.
 */
#include "core/profile/common_profile.hpp"

#include <gmock/gmock.h>

#include "engine/describe/json.hpp"

namespace Kelvane::Core {
namespace {

using namespace std::chrono_literals;

/// The starts and pauses of a player whose clock moves, and the time away that each start was told.
class Player {
 public:
  /// Starts the game `moved` after the last start or pause: the time away that it tells, in seconds.
  std::optional<int> StartAfter(TimeSpan moved) {
    _clock += moved;
    // Read before the pause is cleared and the moment is noted: without a pause there is no time
    // away to tell.
    const std::optional<int> away = _profile->SecondsAway(_clock);
    _profile->PauseTime.reset();
    _profile->SeeMoment(_clock);
    return away;
  }
  /// Plays a while and leaves.
  void PlayAndLeave() {
    _clock += 10min;
    _profile->Pause(_clock);
  }
  /// The section as the next start reads it back.
  void Reload() {
    // The new profile gets only what went through the JSON, so whatever prevents counting twice
    // has to be part of the save.
    const std::string saved = WriteJson(*_profile);
    _profile = std::make_unique<CommonProfile>();
    EXPECT_THAT(ReadJson(*_profile, saved, JsonMode::SaveReading), testing::IsEmpty());
  }

 private:
  std::unique_ptr<CommonProfile> _profile = std::make_unique<CommonProfile>();
  DateTime _clock = *DateTime::ParseIso8601("2026-06-01T12:00:00Z");
};

constexpr TimeSpan Year = std::chrono::days(365);

TEST(TimeAway, AClockTurnedBackAndForthCountsNoTimeAwayTwice) {
  for (const TimeSpan jump : {TimeSpan(3h), TimeSpan(std::chrono::days(8)), Year, 40 * Year}) {
    Player player;
    player.StartAfter({});
    player.PlayAndLeave();
    const int forward =
        static_cast<int>(std::min<int64_t>(std::chrono::duration_cast<std::chrono::seconds>(jump).count(), INT32_MAX));
    EXPECT_EQ(player.StartAfter(jump), forward) << "the first turn forwards is time away";
    player.PlayAndLeave();
    player.Reload();
    // With the 3 hour jump the player left at 15:20 and now starts at 12:10. The next start, at
    // 15:10, is still before 15:20 and counts 0 too; leaving at 15:20 then lets the following two
    // hours count in full.
    EXPECT_EQ(player.StartAfter(-jump - 10min), 0) << "turned back";
    player.PlayAndLeave();
    player.Reload();
    EXPECT_EQ(player.StartAfter(jump - 10min), 0) << "forwards again to where the clock had been";
    player.PlayAndLeave();
    EXPECT_EQ(player.StartAfter(2h), 7200) << "and time away counts again past it";
  }
}

TEST(TimeAway, DecadesAwayAreClampedAndNoPauseTellsNothing) {
  Player player;
  EXPECT_EQ(player.StartAfter({}), std::nullopt);
  player.PlayAndLeave();
  // 3,153,600,000 seconds exceed the largest int, which is told in their place.
  EXPECT_EQ(player.StartAfter(100 * Year), INT32_MAX);
  EXPECT_EQ(player.StartAfter(1h), std::nullopt) << "killed before a pause";
}

TEST(CommonProfileSave, TheDailyGiftAndTheProgressChestComeBackAsTheyWereSaved) {
  CommonProfile saved;
  const DateTime due = *DateTime::ParseIso8601("2027-01-02T03:04:05Z");
  saved.DailyGiftGrade.Set(3);
  saved.DailyGiftAvailableDate.Set(due);
  saved.ProgressChestGrade.Set(2);
  saved.ProgressChestPoints.Set(40);
  CommonProfile read;
  EXPECT_THAT(ReadJson(read, WriteJson(saved), JsonMode::SaveReading), testing::IsEmpty());
  EXPECT_EQ(read.DailyGiftGrade.Value(), 3);
  EXPECT_EQ(read.DailyGiftAvailableDate.Value(), due) << "a gift that is due stays due after a restart";
  EXPECT_EQ(read.ProgressChestGrade.Value(), 2);
  EXPECT_EQ(read.ProgressChestPoints.Value(), 40);
}

}  // namespace
}  // namespace Kelvane::Core
