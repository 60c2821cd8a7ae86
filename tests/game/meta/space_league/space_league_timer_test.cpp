/*
 * Checks how a league round starts, counts down, ends and is saved. The timer takes the length of
 * a new round from the board, keeps the round's state and end as Unix time in the progress, and
 * sends its changes through OnChanged(). The tests let time pass or move the clock, then compare
 * the states sent, the timer's own value and the saved round, which may differ on purpose after a
 * stop. Ticks come once a second, and only after StartTimer().
 */
#include "game/meta/space_league/space_league_timer.hpp"

#include <gmock/gmock.h>

#include "engine/async/time.hpp"
#include "game/data/space_league/space_league_progress.hpp"
#include "tests/support/host_test.hpp"

namespace Kelvane::Zovavod {
namespace {

using State = SpaceLeagueTimerState;
using testing::ElementsAre;

// Stands in for the real provider so that tests can set the round length directly. Generating does
// nothing, which keeps the length a test has set; it is 100 s otherwise.
class FixedBoard final : public ISpaceLeagueConfigProvider {
 public:
  const LeaderboardData& LeaderboardConfig() const override { return Board; }
  void GenerateLeaderboardConfig() override {}

  LeaderboardData Board{.EventTime = 100, .Items = {{.Place = 1}}};
};

class SpaceLeagueTimerTest : public HostTest {
 protected:
  SpaceLeagueTimerTest() {
    // Subscribed before a test can start the timer, so the Started of the first start is recorded
    // too.
    _events = _timer.OnChanged().Subscribe([this](const SpaceLeagueTimerData& data) { _sent.push_back(data.State); });
  }

  // Whole seconds, rounded down, to match the unit of the saved end.
  int64_t Now() const { return std::chrono::floor<std::chrono::seconds>(Time::UtcNow().ToUnix()).count(); }
  // Changes the save without the timer taking part, as if an earlier run of the game had left it.
  void Saved(State state, int64_t expiry) { _progress.CurrentTimerData = {{.State = state, .ExpireUnixTime = expiry}}; }
  // Empties the list while returning it, so each check sees just the states sent since the last
  // one.
  std::vector<State> TakeSent() { return std::exchange(_sent, {}); }

  FixedBoard _board;
  SpaceLeagueProgress _progress;
  // Built from the board and the progress, so it has to be declared after both.
  SpaceLeagueTimer _timer{_board, _progress};
  std::vector<State> _sent;
  // Declared last and so destroyed first: the subscription ends while the timer and the list it
  // fills still exist.
  Disposable _events;
};

TEST_F(SpaceLeagueTimerTest, StartsARoundOfTheBoardsLengthOnceAndCountsItDownToItsEnd) {
  _timer.StartTimer();
  // A start while the round runs does nothing; otherwise Started and Running would be sent twice.
  _timer.StartTimer();
  EXPECT_THAT(TakeSent(), ElementsAre(State::Started, State::Running));
  EXPECT_EQ(_timer.CurrentValue(), 100);
  ASSERT_TRUE(_progress.CurrentTimerData);
  EXPECT_EQ(_progress.CurrentTimerData->State, State::Running);
  EXPECT_EQ(_progress.CurrentTimerData->ExpireUnixTime, Now() + 100);

  // The extra 0.05 s puts the check just after the third tick and well before the fourth, so 100
  // has become 97.
  RunSeconds(3.05f);
  EXPECT_THAT(TakeSent(), ElementsAre(State::Running, State::Running, State::Running));
  EXPECT_EQ(_timer.CurrentValue(), 97);
  EXPECT_FALSE(_timer.IsExpired());

  // The phone's date moved past the end: the next tick ends the round.
  _clock.SetUtc(Time::UtcNow() + std::chrono::seconds(200));
  // With 97 s left, a jump of 200 s puts the end more than 100 s into the past, which must show as
  // 0 and not as a negative time.
  RunSeconds(1.05f);
  EXPECT_THAT(TakeSent(), ElementsAre(State::Finished));
  EXPECT_EQ(_timer.CurrentState(), State::Finished);
  EXPECT_EQ(_timer.CurrentValue(), 0) << "an overdue round shows no time below 0";
  EXPECT_EQ(_progress.CurrentTimerData->State, State::Finished);
  EXPECT_TRUE(_timer.IsExpired());
  RunSeconds(2);
  EXPECT_TRUE(TakeSent().empty()) << "a finished round ticks no more";
}

TEST_F(SpaceLeagueTimerTest, TakesTheSavedRound) {
  // One saved round and what a start makes of it. Both expiries are in seconds from the moment of
  // the start, and an empty state means that nothing was saved.
  struct Case {
    std::optional<State> saved;
    int64_t expiryFromNow;
    State state;
    std::vector<State> sent;
    int64_t savedExpiryFromNow;
  };
  // A running round goes on to its saved end, or finishes at once if that is past. A finished one
  // stays finished and sends nothing, even with its end still 40 s ahead. With anything else a new
  // round of 100 s begins. An end 101 s away is the first that a round of 100 s cannot have.
  const Case cases[] = {
      {State::Running, 40, State::Running, {State::Started, State::Running}, 40},
      {State::Running, -30, State::Finished, {State::Finished}, -30},
      {State::Finished, 40, State::Finished, {}, 40},
      {State::Stopped, 40, State::Running, {State::Started, State::Running}, 100},
      {State::Started, 40, State::Running, {State::Started, State::Running}, 100},
      {std::nullopt, 0, State::Running, {State::Started, State::Running}, 100},
      // A saved end further off than a round lasts ends a round from now.
      {State::Running, 101, State::Running, {State::Started, State::Running}, 100},
      {State::Running, 253'402'300'799, State::Running, {State::Started, State::Running}, 100},
  };
  for (const Case& each : cases) {
    SpaceLeagueProgress progress;
    if (each.saved) progress.CurrentTimerData = {{.State = *each.saved, .ExpireUnixTime = Now() + each.expiryFromNow}};
    // Each case has its own timer and progress, since the fixture's would carry the state of one
    // case into the next.
    SpaceLeagueTimer timer(_board, progress);
    std::vector<State> sent;
    const Disposable events = timer.OnChanged().Subscribe([&](const SpaceLeagueTimerData& data) {
      sent.push_back(data.State);
      EXPECT_GE(data.Seconds, 0);
    });
    timer.StartTimer();
    const std::string name = each.saved ? std::to_string(int(*each.saved)) : "none";
    EXPECT_EQ(timer.CurrentState(), each.state) << name;
    EXPECT_EQ(sent, each.sent) << name;
    ASSERT_TRUE(progress.CurrentTimerData) << name;
    EXPECT_EQ(progress.CurrentTimerData->ExpireUnixTime, Now() + each.savedExpiryFromNow) << name;
    EXPECT_EQ(progress.CurrentTimerData->State, each.state) << name;
  }
}

TEST_F(SpaceLeagueTimerTest, AClockTurnedBackStretchesNoRoundAndOncePutRightEndsIt) {
  _timer.StartTimer();
  RunSeconds(30.05f);
  EXPECT_EQ(_timer.CurrentValue(), 70);
  // The end was 70 s away and is now 470 s away. The next tick cuts that back to the full 100 s
  // and moves the saved end with it.
  _clock.SetUtc(Time::UtcNow() - std::chrono::seconds(400));
  RunSeconds(1.05f);
  EXPECT_EQ(_timer.CurrentValue(), 100) << "no more than a round's length is left";
  EXPECT_EQ(_progress.CurrentTimerData->ExpireUnixTime, Now() + 100) << "and the save says so";
  EXPECT_THAT(TakeWarnings(), testing::Contains(testing::HasSubstr("more than a round of 100 s")));

  // The clock is 400 s ahead again, but the end was moved to 100 s from the earlier date, so it is
  // now about 300 s past and the round ends.
  _clock.SetUtc(Time::UtcNow() + std::chrono::seconds(400));
  RunSeconds(1.05f);
  EXPECT_EQ(_timer.CurrentState(), State::Finished);
  EXPECT_TRUE(_timer.IsExpired());
}

TEST_F(SpaceLeagueTimerTest, ARoundKeepsItsLengthWhenALaterBoardsRoundsAreShorter) {
  _timer.StartTimer();
  RunSeconds(10.05f);
  EXPECT_EQ(_timer.CurrentValue(), 90);
  // The designer serves shorter rounds: this one still ends when it was to, here and after a restart.
  _board.Board.EventTime = 20;
  RunSeconds(1.05f);
  EXPECT_EQ(_timer.CurrentValue(), 89);
  // A second timer on the same progress plays the part of a restarted game. It sees a board of 20
  // s, so the 100 s that limit it further down can only have come through the progress.
  SpaceLeagueTimer restarted(_board, _progress);
  // The old timer must stop first, or two timers would tick on one progress; passing false leaves
  // the saved round for the new one to take.
  _timer.StopTimer(false);
  restarted.StartTimer();
  EXPECT_EQ(restarted.CurrentValue(), 89);
  // A clock turned back still cannot stretch it past the length it began with.
  _clock.SetUtc(Time::UtcNow() - std::chrono::seconds(400));
  RunSeconds(1.05f);
  EXPECT_EQ(restarted.CurrentValue(), 100);
  TakeWarnings();
}

TEST_F(SpaceLeagueTimerTest, StopsWithOrWithoutSavingAndFinishesOnce) {
  _timer.StopTimer(true);
  EXPECT_TRUE(TakeSent().empty()) << "a stopped timer stops no more";
  _timer.StartTimer();
  TakeSent();
  _timer.StopTimer(false);
  EXPECT_THAT(TakeSent(), ElementsAre(State::Stopped));
  EXPECT_EQ(_progress.CurrentTimerData->State, State::Running) << "a stop without reset keeps the saved round";
  RunSeconds(2);
  EXPECT_TRUE(TakeSent().empty());

  // Starting after such a stop takes up the saved round again, so that there is a running round to
  // finish.
  _timer.StartTimer();
  TakeSent();
  _timer.FinishTimer();
  // The second call finds the round already finished and sends nothing.
  _timer.FinishTimer();
  EXPECT_THAT(TakeSent(), ElementsAre(State::Finished));
  RunSeconds(2);
  EXPECT_TRUE(TakeSent().empty());

  // The round reset: a new round from now, saved as running, with the timer itself stopped until the next start.
  RunSeconds(5);
  // Restarting a finished round sends Stopped before Started and Running; the last Stopped in the
  // list is from the separate stop after it.
  _timer.RestartTimer();
  _timer.StopTimer(false);
  EXPECT_THAT(TakeSent(), ElementsAre(State::Stopped, State::Started, State::Running, State::Stopped));
  EXPECT_EQ(_progress.CurrentTimerData->State, State::Running);
  EXPECT_EQ(_progress.CurrentTimerData->ExpireUnixTime, Now() + 100);
  EXPECT_EQ(_timer.CurrentState(), State::Stopped);
}

// The answer comes from the saved round alone, as no timer is started here. No saved round, or a
// stopped one, is not expired even if its end is past. A running one expires in the very second of
// its end, and a finished one counts as expired wherever its end lies.
TEST_F(SpaceLeagueTimerTest, CallsARoundThatNoTimerHasStartedNotExpired) {
  EXPECT_FALSE(_timer.IsExpired());
  Saved(State::Stopped, Now() - 10);
  EXPECT_FALSE(_timer.IsExpired());
  Saved(State::Running, Now() + 10);
  EXPECT_FALSE(_timer.IsExpired());
  Saved(State::Running, Now());
  EXPECT_TRUE(_timer.IsExpired());
  Saved(State::Finished, Now() + 10);
  EXPECT_TRUE(_timer.IsExpired());
}

// With a length of 0 the end is already reached at the start, so Finished is sent alone, without
// Started or Running before it.
TEST_F(SpaceLeagueTimerTest, EndsARoundOfNoLengthAtItsFirstStart) {
  _board.Board.EventTime = 0;
  _timer.StartTimer();
  EXPECT_THAT(TakeSent(), ElementsAre(State::Finished));
  EXPECT_EQ(_timer.CurrentValue(), 0);
}

}  // namespace
}  // namespace Kelvane::Zovavod
