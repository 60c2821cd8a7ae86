/*
 * Opens the leaderboard popup on a running farm and checks what its buttons, chests and rows do
 * and which result its task ends with. SetUp puts a fake board and a fake timer into the
 * container, so each test decides the rows and the state of the round; the popups controller, the
 * boosters profile and the applied rewards are the game's own. A test sets the board and the timer
 * first, then calls Show, acts by taps, and waits for the task to complete. One test near the end
 * goes without the fakes and follows the other popups as space mode comes on.
 */
#include "game/meta/space_league/leaderboard/leaderboard_popup.hpp"

#include <set>

#include "core/panels/panel_helper.hpp"
#include "engine/base/errors.hpp"
#include "engine/host/screen.hpp"
#include "engine/ui/controls/button.hpp"
#include "engine/ui/controls/scroll_view.hpp"
#include "engine/ui/graphics/text.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/campaigns/applied_rewards_provider.hpp"
#include "game/data/boosters/boosters_profile.hpp"
#include "game/data/space_league/space_league_progress.hpp"
#include "game/meta/space_league/leaderboard/leaderboard_rows.hpp"
#include "game/popups/popups_controller.hpp"
#include "tests/support/level_test.hpp"

namespace Kelvane::Zovavod {
namespace {

using enum LeaderboardResult;
using Result = PopupResult<LeaderboardResult>;

/// A board that answers as it is told, and counts the rounds it ends.
class FakeLeaderboard final : public ILeaderboardProgress {
 public:
  // Counts the reads, so a test can tell that one showing asks for the board once.
  LeaderboardProgressData GetLeaderboardProgress() override {
    ++Looks;
    return Data;
  }
  int GetPlayerPlaceOnBoard() const override { return Data.PlaceOnBoard; }
  void UpdateMissedEvents() override {}
  void ResetProgress(bool isExit) override { Resets.push_back(isExit); }
  // A refused claim returns before anything is recorded or paid, so the test can see that it left
  // no trace. A granted one pays, ends the round and returns true; Boosters must be set by then.
  bool ClaimPrize(std::vector<BonusRewardData>& prize, bool isExit) override {
    if (!Claimable) return false;
    Claims.push_back(prize);
    // As the league pays it: the boosters to the wallet, with the round's end.
    Boosters->CollectReward(prize, "LeaderboardBonus");
    // Goes through the same method as an end without a prize, so Resets has one entry for each
    // ended round on either way.
    ResetProgress(isExit);
    return true;
  }

  LeaderboardProgressData Data;
  int Looks = 0;
  std::vector<bool> Resets;
  std::vector<std::vector<BonusRewardData>> Claims;
  bool Claimable = true;
  // Not owned; SetUp points it at the profile of the running game.
  BoostersProfile* Boosters = nullptr;
};

// A timer that moves only when a test moves it: the commands do nothing. Setting State before the
// popup opens gives it a finished round from the start, while Tick changes the round under an open
// popup.
class FakeTimer final : public ISpaceLeagueTimer {
 public:
  SpaceLeagueTimerState CurrentState() const override { return State; }
  int64_t CurrentValue() const override { return Seconds; }
  Observable<SpaceLeagueTimerData> OnChanged() const override { return Changed; }
  void StartTimer() override {}
  void RestartTimer() override {}
  void StopTimer(bool) override {}
  void FinishTimer() override {}
  bool IsExpired() const override { return State == SpaceLeagueTimerState::Finished; }

  // The fields are set before the notice goes out, so a listener that asks the timer back reads
  // the same state it was told.
  void Tick(int64_t seconds, SpaceLeagueTimerState state) {
    Seconds = seconds;
    State = state;
    Changed.OnNext({seconds, state});
  }

  SpaceLeagueTimerState State = SpaceLeagueTimerState::Running;
  int64_t Seconds = 3 * 3600 + 25;
  Subject<SpaceLeagueTimerData> Changed;
};

/// Ten places: chests for the first three, boosters for the next three, nothing below.
LeaderboardProgressData TenRows(int playerPlace) {
  LeaderboardProgressData data{.PlaceOnBoard = playerPlace};
  for (int place = 1; place <= 10; ++place) {
    // Points fall by ten a place, from 90 for the first down to 0 for the tenth.
    LeaderboardItemData row{.Place = place, .Points = (10 - place) * 10, .HasChest = place <= 3};
    // Hints fall from six for place 1 to one for place 6, each with one shuffle. Place 5, for
    // example, gets 7 - 5 = 2 hints and a shuffle, three boosters in all.
    if (place <= 6) row.Rewards = {{BonusType::Hint, 7 - place}, {BonusType::Shuffle, 1}};
    data.Items.push_back(row);
  }
  return data;
}

/// On the farm in space mode, with the league's board and timer in the meta screen's hands.
class LeaderboardPopupTest : public LevelTest {
 protected:
  // The game has to be up before the rest, as the container and the profile are resolved from it.
  // Each service is unbound before its fake takes its place.
  void SetUp() override {
    Drive("restart --level 24\nuntil Play");
    Resolve<SpaceLeagueProgress>().IsSpaceModeOn.Set(true);
    auto& container = Resolve<Container>();
    container.Unbind<ILeaderboardProgress>();
    container.BindInstance<ILeaderboardProgress>(_board);
    container.Unbind<ISpaceLeagueTimer>();
    container.BindInstance<ISpaceLeagueTimer>(_timer);
    _board.Boosters = &Resolve<BoostersProfile>();
  }

  PopupsController& Popups() { return Resolve<PopupsController>(); }
  // Returns a task that is still pending, with the popup ready to be tapped. The state of the
  // timer must be set before the call, since it decides which button is waited for. The chest's
  // colour is collected for the tests, its position dropped.
  Task<Result> Show(bool leave = false) {
    Task<Result> shown = Popups().ShowLeaderboardPopup(
        leave, [this](std::pair<Vec2, ChestColor> chest) { _chestColors.push_back(chest.second); });
    // Until it has sprung in; the board of a finished round can only be claimed.
    Drive(_timer.State == SpaceLeagueTimerState::Finished ? "until LeaderboardPopup/Claim 5\nwait 1"
                                                          : "until LeaderboardPopup/Close 5\nwait 1");
    return shown;
  }
  Ref<LeaderboardPopup> Shown() {
    return Resolve<Core::IPanelOf<LeaderboardPopup>>(SpacePopupsKeys::Leaderboard).GetPanel();
  }
  // Gives an empty text for a missing node, so a check against a wording fails in the ordinary way
  // instead of on a null node.
  std::string TextOf(std::string_view path) {
    Node* node = Shown()->GetNode().Find(path);
    return node ? node->RequireComponent<Text>().PlainText() : "";
  }
  std::string ClaimText() { return TextOf("Claim/Label"); }
  // Adds up the two kinds that TenRows hands out, so any payment from those rows changes the sum.
  int Boosters() {
    auto& boosters = Resolve<BoostersProfile>();
    return boosters.GetBoosterAmount(BonusType::Hint) + boosters.GetBoosterAmount(BonusType::Shuffle);
  }
  /// A tap at the middle of a node of the driver's `ui`, wherever it may be by then.
  static std::string TapOn(const Json& node) {
    // The rect holds the left edge, the top, the width and the height; [100, 40, 60, 20] gives a
    // tap at 130 50.
    const Json& rect = node["rect"];
    return fmt::format("tap {} {}\n", rect[0].get<float>() + rect[2].get<float>() / 2,
                       rect[1].get<float>() + rect[3].get<float>() / 2);
  }
  // Serves a running round only: a finished one cannot be closed this way and must be claimed.
  void Close(Task<Result>& shown) {
    Drive("tap LeaderboardPopup/Close");
    ASSERT_TRUE(RunUntil([&] { return shown.IsCompleted(); }));
  }

  FakeLeaderboard _board;
  FakeTimer _timer;
  std::vector<ChestColor> _chestColors;
};

TEST_F(LeaderboardPopupTest, LookingAtARunningRoundPaysNothingAndRegistersNoPrize) {
  _board.Data = TenRows(2);
  const int before = Boosters();
  // Opened several times, since a payment or a read made at each showing would add up.
  for (int look = 0; look < 5; ++look) {
    Task<Result> shown = Show();
    Close(shown);
    EXPECT_EQ(shown.Result().Result, LeaderboardResult::Close);
  }
  EXPECT_EQ(_board.Looks, 5);
  EXPECT_EQ(Boosters(), before);
  EXPECT_TRUE(Resolve<AppliedRewardsProvider>().GetRewards(AppliedRewardSource::SpaceLeagueLeaderBoard).empty());
  EXPECT_TRUE(_board.Resets.empty());
  // A chest shows what it holds, and only a chest: a row of boosters has no tooltip.
  Task<Result> shown = Show();
  const Json ui = Drive("ui");
  std::vector<Json> chests;
  for (const Json& node : ui["nodes"]) {
    // The defaults pass over nodes that lack a path or the tappable mark. A row of boosters may
    // also have a Prize node, but it is not tappable.
    if (node.value("path", "").ends_with("/Prize") && node.value("tappable", false)) chests.push_back(node);
  }
  // The first three places win chests.
  ASSERT_EQ(chests.size(), 3u);
  // The second place's chest is shown whole; the first place's row stands partly under the header.
  Drive(TapOn(chests[1]) + "until ChestRewardsTooltip 5");
  // A tap elsewhere in the popup puts the tooltip away.
  Drive("tap LeaderboardPopup/Title\nwait 1");
  // The default of true makes an answer without the field fail the check instead of passing it.
  EXPECT_FALSE(Drive("visible ChestRewardsTooltip").value("visible", true));
  Close(shown);
  EXPECT_EQ(Boosters(), before);
  // The player's chest is told each time, in the colour of place 2.
  EXPECT_THAT(_chestColors, testing::Each(ChestColor::Green));
}

TEST_F(LeaderboardPopupTest, AChestScrolledPartlyOutOfTheListOpensNothing) {
  _board.Data = TenRows(2);
  Task<Result> shown = Show();
  Node& popup = Shown()->GetNode();
  auto& list = popup.Find("Board/List")->RequireComponent<ScrollView>();
  const Rect viewport = list.GetNode().RequireComponent<RectTransform>().ScreenBounds();
  const auto boundsOf = [](Node& node) { return node.RequireComponent<RectTransform>().ScreenBounds(); };
  // Compares heights alone, as the list scrolls up and down.
  const auto inside = [&](const Rect& rect) { return rect.Min.y >= viewport.Min.y && rect.Max.y <= viewport.Max.y; };
  // A chest shown whole.
  Node* chest = nullptr;
  // Judged by the pin, where the tooltip is attached, and not by the middle of the chest.
  for (auto* button : popup.GetComponentsInChildren<LeaderboardChestRewardsPanelOpenButton>())
    if (!chest && inside(boundsOf(*button->GetNode().Find("Pin")))) chest = &button->GetNode();
  ASSERT_TRUE(chest);
  // Screen bounds count up from the bottom, the driver's taps down from the top, so y is turned
  // over: on a screen 1920 high, 500 becomes 1420. The tap on the title afterwards closes any
  // tooltip, so the next call starts without one.
  const auto tap = [&](Vec2 at) {
    Drive(fmt::format("tap {} {}\nwait 0.5", at.x, float(Screen::Size().y) - at.y));
    const bool opened = Drive("visible ChestRewardsTooltip")["visible"].get<bool>();
    Drive("tap LeaderboardPopup/Title\nwait 0.5");
    return opened;
  };
  // Proves that the tap reaches this chest, without which the later check that nothing opens would
  // mean little.
  EXPECT_TRUE(tap(boundsOf(*chest).Center())) << "shown whole, it opens";
  // Scrolled until the chest's top, where its tooltip is pinned, has left the list, while its middle shows.
  const float start = list.Offset();
  bool cut = false;
  // Searches outward from the start in steps of 4, to both sides, so the test need not know which
  // way brings the pin out of the list.
  for (int step = 1; step < 100 && !cut; ++step) {
    for (const float direction : {1.f, -1.f}) {
      // Stops at once when the place is found, since another scroll would move the chest away from
      // it.
      if (cut) break;
      list.ScrollTo(start + direction * float(step) * 4);
      Drive("wait 0.02");
      // The middle must still lie within the list, or the tap would miss the chest and prove
      // nothing.
      cut = !inside(boundsOf(*chest->Find("Pin"))) && viewport.Contains(boundsOf(*chest).Center());
    }
  }
  ASSERT_TRUE(cut) << "the chest's pin leaves the list while its middle still shows";
  EXPECT_FALSE(tap(boundsOf(*chest).Center()));
  Close(shown);
}

TEST_F(LeaderboardPopupTest, EachPrizeOfARowShowsApartAsItWasGivenAlsoTwoOfAKind) {
  _board.Data = TenRows(2);
  // Index 4 is place 5. The two hint prizes must not be added into one, and the large count must
  // be written out in full.
  _board.Data.Items[4].Rewards = {{BonusType::Hint, 40}, {BonusType::Shuffle, 41}, {BonusType::Hint, 1'000'000'000}};
  Task<Result> shown = Show();
  std::vector<std::string> counts;
  for (Text* text : Shown()->GetNode().GetComponentsInChildren<Text>()) {
    const std::string plain = text->PlainText();
    // Picks out counts that no other row can show, since TenRows gives at most six of a kind.
    if (plain == "x40" || plain == "x41" || plain.starts_with("x1000")) counts.push_back(plain);
  }
  EXPECT_THAT(counts, testing::ElementsAre("x40", "x41", "x1000000000"));
  Close(shown);
  EXPECT_EQ(shown.Result().Result, LeaderboardResult::Close);
}

TEST_F(LeaderboardPopupTest, ADoubleTapOnTheClaimPaysThePrizeOnceAndEndsTheRoundOnce) {
  _board.Data = TenRows(5);
  // Set before Show, which then waits for the claim button.
  _timer.State = SpaceLeagueTimerState::Finished;
  _timer.Seconds = 0;
  const int before = Boosters();
  Task<Result> shown = Show();
  // Where the button was stays tapped as the popup goes.
  const Json ui = Drive("ui");
  const auto claim =
      std::ranges::find_if(ui["nodes"], [](const Json& node) { return node.value("path", "").ends_with("/Claim"); });
  ASSERT_NE(claim, ui["nodes"].end());
  const Json& rect = (*claim)["rect"];
  // Taps by position and not by path, so the later taps still land on the same spot when the
  // button is gone.
  const std::string tap = fmt::format("tap {} {}\n", rect[0].get<float>() + rect[2].get<float>() / 2,
                                      rect[1].get<float>() + rect[3].get<float>() / 2);
  // Two taps in a row, then one more a second later, while or after the popup goes away.
  Drive(tap + tap + "wait 1\n" + tap);
  ASSERT_TRUE(RunUntil([&] { return shown.IsCompleted(); }));
  EXPECT_EQ(shown.Result().Result, GetReward);
  // Place 5 wins two hints and a shuffle.
  EXPECT_EQ(Boosters(), before + 3);
  // One entry is one ended round; false means that the player stays in space mode.
  EXPECT_EQ(_board.Resets, std::vector<bool>{false});
  EXPECT_EQ(Events("space_prize_claimed").size(), 1u);
  // The rank is sent as text, not as a number.
  EXPECT_EQ(Events("space_mission_finished"), std::vector<Json>{Json::parse(R"({"rank": "5"})")});
  const std::vector<BonusRewardData> shownRewards =
      Resolve<AppliedRewardsProvider>().GetRewards(AppliedRewardSource::SpaceLeagueLeaderBoard);
  ASSERT_EQ(shownRewards.size(), 2u);
  EXPECT_EQ(shownRewards[0].Type, BonusType::Hint);
  EXPECT_EQ(shownRewards[0].Amount, 2);
}

TEST_F(LeaderboardPopupTest, AClaimThatCannotBeSavedPaysNothingAndLeavesTheButtonToTryAgain) {
  _board.Data = TenRows(2);
  _timer.State = SpaceLeagueTimerState::Finished;
  _board.Claimable = false;
  Task<Result> shown = Show();
  // The board refuses, so the popup has to stay open with its task pending, and neither a reward
  // nor an event may be left behind.
  Drive("tap LeaderboardPopup/Claim\nwait 1");
  EXPECT_FALSE(shown.IsCompleted());
  EXPECT_TRUE(Resolve<AppliedRewardsProvider>().GetRewards(AppliedRewardSource::SpaceLeagueLeaderBoard).empty());
  EXPECT_TRUE(Events("space_prize_claimed").empty());
  _board.Claimable = true;
  Drive("tap LeaderboardPopup/Claim");
  ASSERT_TRUE(RunUntil([&] { return shown.IsCompleted(); }));
  EXPECT_EQ(shown.Result().Result, GetChest);
  // The refused attempt is not in the list, so one entry means that only the second tap was paid.
  ASSERT_EQ(_board.Claims.size(), 1u);
  EXPECT_EQ(_board.Claims[0].size(), 2u);
}

// One end of a round: Leave goes into Show and must come back as the board's reset flag, Claims
// tells whether the button reads "Claim" or "Continue".
struct ResultCase {
  int Place;
  bool Leave;
  LeaderboardResult Expected;
  bool Claims;
};

TEST_F(LeaderboardPopupTest, ThePlayersRowDecidesWhatTheEndOfTheRoundGivesAndEveryEndStartsTheNextRound) {
  // A player below every row (place 0) has no prize, and goes on to a new round rather than closing on the old one.
  const ResultCase cases[] = {
      {1, false, GetChest, true},  {3, true, GetChestAndLeaveSpaceMode, true},
      {4, false, GetReward, true}, {6, true, GetRewardAndLeaveSpaceMode, true},
      {9, false, Continue, false}, {10, true, ContinueAndLeaveSpaceMode, false},
      {0, false, Continue, false},
  };
  _timer.State = SpaceLeagueTimerState::Finished;
  std::set<float> listHeights;
  for (const ResultCase& test : cases) {
    SCOPED_TRACE(test.Place);
    _board.Data = TenRows(test.Place);
    // The same fake board serves every case, so the resets of the case before are dropped.
    _board.Resets.clear();
    Task<Result> shown = Show(test.Leave);
    EXPECT_EQ(ClaimText(), test.Claims ? "Claim" : "Continue");
    // Each showing gives the button the same room under the rows.
    listHeights.insert(Shown()->GetNode().Find("List")->RequireComponent<RectTransform>().Size().y);
    Drive("tap LeaderboardPopup/Claim");
    ASSERT_TRUE(RunUntil([&] { return shown.IsCompleted(); }));
    EXPECT_EQ(shown.Result().Result, test.Expected);
    // Holds for the cases without a prize too: going on ends the old round just as a claim does.
    EXPECT_EQ(_board.Resets, std::vector<bool>{test.Leave});
    Resolve<AppliedRewardsProvider>().GetRewards(AppliedRewardSource::SpaceLeagueLeaderBoard);
    Drive("wait 1");
  }
  // A set keeps equal heights once, so a single entry means that all cases gave the list the same
  // height.
  EXPECT_EQ(listHeights.size(), 1u);
}

TEST_F(LeaderboardPopupTest, TheBoardScrollsToThePlayersRowAndABoardOfOneRowToItsTop) {
  // Position 1 is the top of the list and 0 its bottom. Place 4 of 10 has three of the nine steps
  // above it, hence 1 - 3/9. One row or none leaves no steps to divide by and must give the top.
  const std::pair<LeaderboardProgressData, float> cases[] = {
      {TenRows(1), 1.f},
      {TenRows(10), 0.f},
      {TenRows(4), 1.f - 3.f / 9.f},
      {{.PlaceOnBoard = 1, .Items = {{.Place = 1, .Points = 0}}}, 1.f},
      {{.PlaceOnBoard = 0, .Items = {}}, 1.f},
  };
  for (const auto& [data, position] : cases) {
    _board.Data = data;
    Task<Result> shown = Show();
    EXPECT_FLOAT_EQ(Shown()->PlayerRowPosition(), position);
    // The player's row is in sight.
    auto& list = Shown()->GetNode().Find("List")->RequireComponent<ScrollView>();
    // The height that can be scrolled away, at least 0 when all rows fit.
    const float range = std::max(list.GetNode().Find("Content")->RequireComponent<RectTransform>().Size().y -
                                     list.GetNode().RequireComponent<RectTransform>().Size().y,
                                 0.f);
    // The offset counts from the top, opposite to the position: with a range of 600, place 4
    // stands at 200.
    EXPECT_NEAR(list.Offset(), (1 - position) * range, 1) << position;
    Close(shown);
  }
}

TEST_F(LeaderboardPopupTest, ARoundThatEndsWhileTheBoardIsOpenTurnsItIntoTheResults) {
  _board.Data = TenRows(7);
  Task<Result> shown = Show();
  EXPECT_FALSE(TextOf("Timer/Value").empty());
  // Arrives while the popup is open, unlike in the other tests, which set the finished state
  // before it opens.
  _timer.Tick(-4, SpaceLeagueTimerState::Finished);
  // An overdue round shows no negative time.
  EXPECT_EQ(TextOf("Timer/Value"), "00:00");
  Drive("until LeaderboardPopup/Claim 5");
  // The round's end can only be taken, not closed on.
  Drive("tap LeaderboardPopup/Close\nwait 1");
  EXPECT_FALSE(shown.IsCompleted());
  EXPECT_EQ(ClaimText(), "Continue");
  Drive("tap LeaderboardPopup/Claim");
  ASSERT_TRUE(RunUntil([&] { return shown.IsCompleted(); }));
  EXPECT_EQ(shown.Result().Result, Continue);
  // The end of the round is reported even though place 7 wins nothing; only the event for a
  // claimed prize stays out.
  EXPECT_EQ(Events("space_mission_finished"), std::vector<Json>{Json::parse(R"({"rank": "7"})")});
  EXPECT_TRUE(Events("space_prize_claimed").empty());
}

using SpacePopupsTest = LevelTest;

TEST_F(SpacePopupsTest, TheFarmOffersTheWayInAndTurnsToTheSpaceLookWhenSpaceModeComesOn) {
  Drive("restart --level 24\nuntil Play");
  auto& popups = Resolve<PopupsController>();
  // Space mode is still off, so the task is complete at once and holds an error that Result
  // throws.
  const Task<PopupResult<LeaderboardResult>> early = popups.ShowLeaderboardPopup(false, {});
  ASSERT_TRUE(early.IsCompleted());
  EXPECT_THROW(early.Result(), NullReferenceError);
  // Taking the errors here also empties the list, so the check at the end sees only what comes
  // after.
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("No such type Leaderboard in switch")));

  // Every level played with areas unbuilt: Continue leads on to the tasks, which the farm opens on Ok.
  for (const auto& [button, result] :
       {std::pair{"Continue", Core::Popup::Result::Ok}, {"Close", Core::Popup::Result::Close}}) {
    // Opened anew for each button, as either one ends the popup.
    Task<PopupResult<Core::Popup::Result>> almost = popups.ShowCompleteAllAreasPopup();
    Drive(fmt::format("until CompleteAllAreasPopup/{0} 5\nwait 1\ntap CompleteAllAreasPopup/{0}", button));
    ASSERT_TRUE(RunUntil([&] { return almost.IsCompleted(); }));
    EXPECT_EQ(almost.Result().Result, result);
    Drive("wait 1");
  }

  bool loaded = false;
  Task<PopupResult<Core::Popup::Result>> enter = popups.ShowEnterSpacePopup([&loaded] { loaded = true; });
  Drive("until EnterSpacePopup/Enter 5");
  // The callback has run by the time the button is there, before the player has answered.
  EXPECT_TRUE(loaded);
  EXPECT_EQ(Drive("visible EnterSpacePopup/Close").value("visible", true), false);
  Drive("tap EnterSpacePopup/Enter");
  ASSERT_TRUE(RunUntil([&] { return enter.IsCompleted(); }));
  EXPECT_EQ(enter.Result().Result, Core::Popup::Result::Ok);

  // Space mode comes on under the open farm: its popups turn to the space look, and the farm's own go.
  Resolve<SpaceLeagueProgress>().IsSpaceModeOn.Set(true);
  Task<PopupResult<Core::Popup::Result>> offer = popups.ShowNewLocationsPopup();
  Drive("until NewLocationsPopup/Ok 5\ntap NewLocationsPopup/Ok");
  ASSERT_TRUE(RunUntil([&] { return offer.IsCompleted(); }));
  EXPECT_EQ(offer.Result().Result, Core::Popup::Result::Ok);
  // The opposite of the first step: with space mode on, a popup of the farm alone now fails in the
  // same way.
  const Task<PopupResult<Core::Popup::Result>> newArea = popups.ShowNewAreaPopup("location_2");
  ASSERT_TRUE(newArea.IsCompleted());
  EXPECT_THROW(newArea.Result(), NullReferenceError);
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("No such type NewArea in switch")));
}

TEST_F(LeaderboardPopupTest, ThePanelsKnowThatTheBoardIsUpWhenSpaceModeCameOnUnderTheOpenFarm) {
  // Checked before as well, so that the later answer can only come from the popup opened in
  // between.
  EXPECT_FALSE(Resolve<Core::PanelHelper>().IsAnyPopupShown());
  Drive("popup SpaceLeaderboard\nwait 1");
  EXPECT_TRUE(Resolve<Core::PanelHelper>().IsAnyPopupShown());
}

}  // namespace
}  // namespace Kelvane::Zovavod
