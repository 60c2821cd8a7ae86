/*
 * Runs the daily challenge calendar, its reports, its monthly chests and the wallet together over
 * a profile folder on disk, with a set clock and campaigns whose results the tests choose. Start
 * builds the services from the saves and Kill drops them unsaved, so a Start after a Kill acts as
 * a restart of the app. Chest tests serve a configuration, pass days and let PayChest take a
 * campaign's steps in order. Monthly lists have two slots, index 0 for the current month and 1 for
 * the previous one. What outlives a kill rests on two files, the calendar's and the wallet's, and
 * some tests make either unwritable.
 */
#include <gmock/gmock.h>

#include "core/app/bindings.hpp"
#include "core/common/build_info.hpp"
#include "core/config/common_config.hpp"
#include "core/daily/daily_challenge_event_service.hpp"
#include "core/daily/daily_challenge_processor.hpp"
#include "core/daily/daily_challenge_profile.hpp"
#include "core/daily/daily_challenge_service.hpp"
#include "core/marketing/product_def.hpp"
#include "core/modules/module_history.hpp"
#include "core/saves/profile_service.hpp"
#include "core/wallet/wallet.hpp"
#include "engine/describe/json.hpp"
#include "engine/host/files.hpp"
#include "tests/core/daily/daily_world.hpp"

namespace Kelvane::Core {
namespace {

using namespace std::chrono;
using testing::ElementsAre;
using testing::IsEmpty;
using Month = DailyChallengeService::Month;

DateTime Day(int year, int month, int day) { return DateTime(std::chrono::year(year) / month / day); }

// Count is the number of levels before they repeat. A date's level is (day of the year - 1) %
// Count + 1: 1 February is day 32, and 31 % 30 + 1 = 2.
class Instruction final : public IDailyChallengeInstruction {
 public:
  int DailyChallengeLevelsCount() const override { return Count; }
  int Count = 30;
};

class DailyChallengeTest : public DailyTest {
 protected:
  DailyChallengeTest() {
    SetToday(2027, 3, 5);
    for (const char* name : {"hint", "timer", "dailyChallengePaidChests"}) {
      _walletConfig.Currencies.emplace_back();
      _walletConfig.Currencies.back().Name = name;
    }
  }

  ~DailyChallengeTest() override { Kill(); }

  /// Ends the app's services at once, writing nothing more.
  void Kill() {
    // Subscriptions go first, then each service before the ones it refers to, and last the
    // container that owns the profile sections. _profile dangles from here until the next Start.
    _dayChanges.Dispose(), _monthChanges.Dispose();
    _processor.reset(), _wallet.reset(), _service.reset(), _reports.reset(), _container.reset();
  }
  /// The saves as a restart finds them, with `saved` as the calendar's file, and the service started on them.
  void Start(const std::string& saved = "") {
    // Whatever is not yet on disk is lost here, which makes a second Start in a test a restart
    // after a kill.
    Kill();
    if (!saved.empty()) {
      std::filesystem::create_directories(ProfileService::ProfilesDirectory());
      Files::WriteAtomically(ProfileService::ProfilesDirectory() / "DailyChallengeProfile.json", saved);
    }
    _container.emplace();
    _container->BindValue(ModuleHistory()).WithBases();
    BindProfileSection<DailyChallengeProfile, CommonProfile>(*_container);
    BindService<ProfileService>(*_container);
    _container->Start();
    // The load fills the sections and the services made below work on them, so the frames have to
    // run first.
    _container->Resolve<ProfileService>().Load().Forget();
    RunFrames();
    _profile = &_container->Resolve<DailyChallengeProfile>();
    _reports.emplace(_common, _campaigns, _analytics, *_profile, &_instruction);
    _service.emplace(*_profile, *_reports, _campaigns, _engineEvents);
    _wallet.emplace(_walletConfig, Common(), _remote, std::vector<WalletEnumeration*>());
    _processor.emplace(_campaigns, _remote, *_profile, *_service, *_reports, _errorPanel, Common(), *_wallet);
    _service->Load().Forget();
    _dayChanges = _service->OnDayChanged().Subscribe([this] { ++_days; });
    _monthChanges = _service->OnMonthChanged().Subscribe([this](bool next) { _months.push_back(next); });
    // The wallet is loaded before the processor starts, as a start compares unsettled chest
    // records with the wallet's count.
    _wallet->Load().Forget();
    _processor->Initialize();
    RunFrames();
  }
  // Reads the file on disk, not the section in memory; a missing file gives a JSON null.
  static Json File(std::string_view name = "DailyChallengeProfile") {
    return Json::parse(
        Files::ReadText(ProfileService::ProfilesDirectory() / fmt::format("{}.json", name)).value_or("null"));
  }
  /// The wallet's section, which the processor pays into.
  CommonProfile& Common() { return _container->Resolve<CommonProfile>(); }
  int Hints() { return _wallet->Currencies.Get("hint").Value(); }
  // Days go straight into the profile, so no completed level is reported for them. Start has to
  // come first, as _profile is null until then.
  void PassDays(std::initializer_list<int> days, int slot = DailyChallengeProfile::CurrentSlot) {
    for (const int day : days) _profile->PassedDays(slot).Add(day);
  }
  void Configure(const std::string& grades) { _values.Values[DailyChallengeProcessor::ConfigFeatureId] = grades; }
  /// A month whose first chest opens after one day and pays two hints, with that day passed.
  void StartAtAChestOfTwoHints() {
    Configure(R"([{"daily_challenge_month": 0, "daily_challenge_capacity": 1, "items": [{"bonus": "hint", "count": 2}]},
                 {"daily_challenge_month": 0, "daily_challenge_capacity": 9, "items": []}])");
    Start();
    PassDays({1});
  }
  /// A chest's campaign as the runner plays it: prepared, shown, its plain or doubled product paid and applied.
  std::vector<ProductDef> PayChest(bool rolloverWhileShown = false, bool doubled = false) {
    // These payouts are only starting values: ModifyProducts puts the open chest's items in their
    // place, doubled for the video, so one lamp becomes two there.
    std::vector<ProductDef> products{
        ProductDef("chest", Tovrik::ProductType::Consumable, ProductSource::Bonus, std::vector<PayoutDef>(), {}),
        ProductDef("chest_video", Tovrik::ProductType::Consumable, ProductSource::RewardedVideo,
                   std::vector<PayoutDef>{{"old", 1}}, {})};
    EXPECT_TRUE(_processor->IsAvailable());
    _processor->ModifyProducts(products);
    _processor->PreprocessShow();
    // The rollover falls between PreprocessShow and ProcessPurchase, as when midnight passes with
    // the chest still on the screen.
    if (rolloverWhileShown) {
      SetToday(2027, 4, 1);
      _service->CheckNewDate();
    }
    const std::vector<PayoutDef> paid = products[doubled ? 1 : 0].Payout.value_or(std::vector<PayoutDef>());
    std::vector<Wallet::Amount> amounts;
    for (const PayoutDef& payout : paid) amounts.push_back({payout.Type, payout.Quantity});
    // The wallet is paid before the purchase is processed, so ProcessPurchase adds the chest's
    // bookkeeping and not the amounts.
    _wallet->Change("Bonus", amounts);
    // Not awaited, so a caller can look at what is on disk before another frame runs.
    _processor->ProcessPurchase(CampaignResult::Applied, paid).Forget();
    return products;
  }

  Disposable _build = BuildInfo::Override({.Version = "5.0.0.0"});
  Task<> _remoteLoaded = _remote.Load();
  std::optional<Container> _container;
  DailyChallengeProfile* _profile = nullptr;
  Instruction _instruction;
  std::optional<DailyChallengeEventService> _reports;
  std::optional<DailyChallengeService> _service;
  CommonConfig _walletConfig;
  std::optional<Wallet> _wallet;
  std::optional<DailyChallengeProcessor> _processor;
  int _days = 0;
  // One entry for each month change: true when the new month directly follows the old one, false
  // for any other jump.
  std::vector<bool> _months;
  Disposable _dayChanges, _monthChanges;
};

TEST_F(DailyChallengeTest, AFreshCalendarSelectsTodayAndHasNoChestProgress) {
  Start();
  EXPECT_EQ(_profile->SelectedDay, Day(2027, 3, 5));
  EXPECT_EQ(*_profile->LastChestProgress, (std::vector<int>{0, 0}));
  EXPECT_THAT(_profile->ReceivedMonthChest.Items(), ElementsAre(0, 0));
  EXPECT_TRUE(_service->IsMonthPlayable());
}

// A rollover announces either a day change or a month change, not both. Going on by one month
// shifts the current slot into the previous one; a longer jump or a step back empties both.
TEST_F(DailyChallengeTest, TheClockRollsDaysAndMonthsOver) {
  Start();
  struct Case {
    const char* Name;
    DateTime Stored;
    DateTime Now;
    int DayChanges;
    std::vector<bool> MonthChanges;
    std::vector<int> Previous;
  };
  // The year counts as well: January 2026 to January 2027 is a jump although the month's number is
  // the same, while December to January is a step of one.
  const std::vector<Case> cases{
      {"midnight inside the month", Day(2027, 1, 30), Day(2027, 1, 31), 1, {}, {}},
      {"into the next month", Day(2027, 1, 31), Day(2027, 2, 1), 0, {true}, {3, 4}},
      {"into a new year", Day(2026, 12, 31), Day(2027, 1, 1), 0, {true}, {3, 4}},
      {"a month skipped", Day(2027, 1, 20), Day(2027, 3, 2), 0, {false}, {}},
      {"the same month a year later", Day(2026, 1, 20), Day(2027, 1, 21), 0, {false}, {}},
      {"the clock turned back a month", Day(2027, 2, 3), Day(2027, 1, 28), 0, {false}, {}},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.Name);
    DailyChallengeProfile profile;
    profile.CurrentDay.Set(each.Stored);
    for (const int day : {3, 4}) profile.CurrentMonthPassedDays.Add(day);
    // This 9, and the 1 at index 1 of the lists below, must be gone after a month change, as their
    // slot is overwritten or emptied.
    profile.PrevMonthPassedDays.Add(9);
    profile.MonthsGarde = {2, 1};
    profile.ReceivedMonthChest.Set(0, 2);
    profile.LastChestProgress = {2, 1};
    profile.RewardedDays = {{1, 2}};
    DailyChallengeService service{profile, *_reports, _campaigns, _engineEvents};
    int days = 0;
    std::vector<bool> months;
    const Disposable onDay = service.OnDayChanged().Subscribe([&days] { ++days; });
    const Disposable onMonth = service.OnMonthChanged().Subscribe([&months](bool next) { months.push_back(next); });
    // An hour past midnight, yet CurrentDay is expected at midnight: the stored date drops the
    // time.
    _clock.SetUtc(each.Now + hours(1));
    service.CheckNewDate();

    EXPECT_EQ(days, each.DayChanges);
    EXPECT_EQ(months, each.MonthChanges);
    EXPECT_EQ(profile.CurrentDay.Value(), each.Now);
    EXPECT_THAT(profile.RewardedDays, IsEmpty());
    if (each.MonthChanges.empty()) {
      EXPECT_THAT(profile.CurrentMonthPassedDays.Items(), ElementsAre(3, 4));
      continue;
    }
    EXPECT_THAT(profile.CurrentMonthPassedDays.Items(), IsEmpty());
    EXPECT_EQ(profile.PrevMonthPassedDays.Items(), each.Previous);
    const bool next = each.MonthChanges.front();
    EXPECT_EQ(profile.MonthsGarde, (std::vector<int>{0, next ? 2 : 0}));
    EXPECT_THAT(profile.ReceivedMonthChest.Items(), ElementsAre(0, next ? 2 : 0));
    EXPECT_EQ(*profile.LastChestProgress, (std::vector<int>{0, next ? 2 : 0}));
  }
}

TEST_F(DailyChallengeTest, TheIntervalAndTheReturnToTheAppRollTheDayOver) {
  // 23:00 plus the two hours below is 01:00 on the 6th, so the interval finds a new day in the
  // same month, and the passed day 5 stays.
  SetToday(2027, 3, 5, 23);
  Start();
  _profile->RewardedDays = {{3, 2}};
  PassDays({5});
  EXPECT_TRUE(_profile->FirstDailyOpen.Value());
  _clock.Advance(hours(2));
  RunSeconds(1.5f);
  EXPECT_EQ(_days, 1);
  EXPECT_THAT(_months, IsEmpty());
  EXPECT_FALSE(_profile->FirstDailyOpen.Value());
  EXPECT_THAT(_profile->RewardedDays, IsEmpty());
  EXPECT_THAT(_profile->CurrentMonthPassedDays.Items(), ElementsAre(5));

  SetToday(2027, 3, 7);
  // No frame runs after the clock is set: regaining focus makes the check at once.
  _engineEvents.Events.OnNext(EngineEventType::FocusGain);
  EXPECT_EQ(_days, 2);
}

TEST_F(DailyChallengeTest, TheLastNotPassedDayIsTheLatestOpenOne) {
  Start();
  PassDays({1, 2, 4, 5});
  // With 1, 2, 4 and 5 passed, day 3 is the open one. Once 3 is passed too, no day up to today is
  // open, and today is returned.
  EXPECT_EQ(_profile->GetLastNotPassedDay(true), Day(2027, 3, 3));
  PassDays({3});
  EXPECT_EQ(_profile->GetLastNotPassedDay(true), Day(2027, 3, 5));
  EXPECT_FALSE(_service->IsMonthPlayable());

  // The previous month is then February 2028 with 29 days, so 28 passed days leave one to play.
  SetToday(2028, 3, 1);
  for (int day = 1; day <= 28; ++day) _profile->PrevMonthPassedDays.Add(day);
  EXPECT_EQ(_profile->GetLastNotPassedDay(false), Day(2028, 2, 29));
  _service->SelectedMonth.Set(Month::Previous);
  EXPECT_TRUE(_service->IsMonthPlayable());
  _profile->PrevMonthPassedDays.Add(29);
  EXPECT_FALSE(_service->IsMonthPlayable());
}

TEST_F(DailyChallengeTest, OldSavesMoveToTheirNewKeysAndBadValuesCostOnlyThemselves) {
  // In the list 1, 40, 1, 2 the 40 is no day of a month and the second 1 is a duplicate, so 1 and
  // 2 stay. Of the grades, -3 becomes 0 and the third has no slot.
  Start(R"({"MonthReceivedChest": [1, 2], "PassedPrevMonthDays": [4, 5], "PassedCurrentMonthDays": [1, 40, 1, 2],
            "MonthsGarde": [-3, 1, 7], "TotalPassedDays": {"Value": 7}})");
  EXPECT_THAT(_profile->ReceivedMonthChest.Items(), ElementsAre(1, 2));
  EXPECT_THAT(_profile->PrevMonthPassedDays.Items(), ElementsAre(4, 5));
  EXPECT_THAT(_profile->CurrentMonthPassedDays.Items(), ElementsAre(1, 2));
  EXPECT_EQ(_profile->MonthsGarde, (std::vector<int>{0, 1}));
  EXPECT_FALSE(_profile->MonthReceivedChest);
  EXPECT_EQ(_profile->TotalPassedDays.Value(), 7);
  const Json saved = ParseJson(WriteJson(*_profile));
  EXPECT_FALSE(saved.contains("PassedPrevMonthDays"));
  EXPECT_TRUE(saved.contains("MonthsGarde"));
}

TEST_F(DailyChallengeTest, APastDayAsksForItsVideoOnceADayAndACancelledVideoStillStarts) {
  Start();
  _campaigns.Results[DailyChallengeEventService::StartSpot] = CampaignResult::Canceled;
  std::vector<DateTime> started;
  const Disposable onStart = _service->OnLevelStarted().Subscribe([&](DateTime day) { started.push_back(day); });

  _service->OnPlayButtonClicked(true);
  EXPECT_THAT(_campaigns.Ran, IsEmpty());

  _profile->SelectedDay = Day(2027, 3, 2);
  EXPECT_TRUE(_service->IsPreviousDayFeeExist());
  // The cancelled video starts the level but leaves the fee due, so the next press asks for a
  // video again.
  _service->OnPlayButtonClicked(true);
  EXPECT_THAT(_campaigns.Ran, ElementsAre("daily_challenge_start"));
  EXPECT_TRUE(_service->IsDayRewardable(3, 2));

  _campaigns.Results[DailyChallengeEventService::StartSpot] = CampaignResult::Applied;
  _service->OnPlayButtonClicked(true);
  EXPECT_FALSE(_service->IsDayRewardable(3, 2));
  _service->OnPlayButtonClicked(true);
  EXPECT_EQ(_campaigns.Ran.size(), 2);
  EXPECT_THAT(started, ElementsAre(Day(2027, 3, 5), Day(2027, 3, 2), Day(2027, 3, 2), Day(2027, 3, 2)));
  // Four starts but two events, as many as the campaigns run. level_date is day and month, so
  // 02.03 is 2 March.
  EXPECT_THAT(Events(), ElementsAre("daily_challenge_start mode=daily_challenge level_number=1 level_id=1 "
                                    "level_date=02.03",
                                    "daily_challenge_start mode=daily_challenge level_number=1 level_id=1 "
                                    "level_date=02.03"));

  // A new date clears RewardedDays, so the same past day costs a video again.
  SetToday(2027, 3, 6);
  _service->CheckNewDate();
  EXPECT_TRUE(_service->IsDayRewardable(3, 2));
}

TEST_F(DailyChallengeTest, ACompletedLevelPassesItsDayOnce) {
  SetToday(2027, 1, 2);
  Start();
  _profile->SelectedDay = Day(2026, 12, 31);
  _reports->LevelCompleted();
  // The second completion is reported too, but adds neither a day nor to the total.
  _reports->LevelCompleted();
  EXPECT_THAT(_profile->PrevMonthPassedDays.Items(), ElementsAre(31));
  EXPECT_EQ(_profile->TotalPassedDays.Value(), 1);

  // October is in neither slot, so no day is passed and the selection returns to today.
  _profile->SelectedDay = Day(2026, 10, 3);
  _reports->PassSelectedMonthDay(_profile->SelectedDay);
  EXPECT_EQ(_profile->SelectedDay, Day(2027, 1, 2));
  EXPECT_EQ(_profile->TotalPassedDays.Value(), 1);
  // 31 December is day 365, and 364 % 30 + 1 = 5.
  EXPECT_THAT(Events(), ElementsAre("level_completed mode=daily_challenge level_number=1 level_id=5 level_date=31.12",
                                    "level_completed mode=daily_challenge level_number=2 level_id=5 level_date=31.12"));
}

TEST_F(DailyChallengeTest, DailyLevelsRepeatThroughTheYear) {
  Start();
  EXPECT_EQ(_reports->GetLevelNumber(Day(2027, 2, 1)), 2);
  EXPECT_EQ(_reports->GetLevelNumber(Day(2028, 12, 31)), 6);
  // Without an instruction the number comes out as with 30 levels. With a count of 0, below, it is
  // 1, as no remainder can be taken.
  DailyChallengeEventService unbound{_common, _campaigns, _analytics, *_profile, nullptr};
  EXPECT_EQ(unbound.GetLevelNumber(Day(2027, 2, 1)), 2);
  _instruction.Count = 0;
  EXPECT_EQ(_reports->GetLevelNumber(Day(2027, 2, 1)), 1);
}

TEST_F(DailyChallengeTest, AMonthsChestsOpenAtTheirCapacitiesAndPayOnce) {
  // Served out of order: the chests are taken by rising capacity, so the first is the lamp at 7
  // days.
  Configure(R"([{"daily_challenge_month": 0, "daily_challenge_capacity": 14, "items": [{"bonus": "hint", "count": 2}]},
               {"daily_challenge_month": 0, "daily_challenge_capacity": 7, "items": [{"bonus": "lamp", "count": 1}]},
               {"daily_challenge_month": 0, "daily_challenge_capacity": 21, "items": [{"bonus": "coins", "count": 50}]}])");
  SetToday(2027, 3, 25);
  Start();
  PassDays({1, 2, 3, 4, 5, 6});
  EXPECT_FALSE(_processor->IsAvailable());
  PassDays({7});
  const std::vector<ProductDef> products = PayChest();
  EXPECT_EQ(products[0].ToString(), "chest (Consumable - Bonus). Payout: lamp=(1); ");
  EXPECT_EQ(products[1].ToString(), "chest_video (Consumable - RewardedVideo). Payout: lamp=(2); ");
  EXPECT_EQ(_profile->MonthsGarde[0], 1);
  EXPECT_THAT(_profile->ReceivedMonthChest.Items(), ElementsAre(1, 0));
  EXPECT_FALSE(_processor->IsAvailable());

  for (int day = 8; day <= 21; ++day) _profile->CurrentMonthPassedDays.Add(day);
  PayChest();
  PayChest();
  // The grade is the index of the next chest and stops at the last one, 2, while the received
  // count goes on to 3. Only the count can tell that no chest is left.
  EXPECT_EQ(_profile->MonthsGarde[0], 2);
  EXPECT_THAT(_profile->ReceivedMonthChest.Items(), ElementsAre(3, 0));
  EXPECT_FALSE(_processor->IsAvailable());
}

TEST_F(DailyChallengeTest, TwelveGroupsGiveEachMonthItsOwnChests) {
  std::string grades = "[";
  // Key n serves month n + 1 with a capacity of n + 2: March is key 2 and opens at 4 days,
  // February is key 1 and opens at 3.
  for (int key = 0; key < 12; ++key)
    grades += fmt::format(R"({}{{"daily_challenge_month": {}, "daily_challenge_capacity": {}, "items": []}})",
                          key ? "," : "", key, key + 2);
  Configure(grades + "]");
  Start();
  EXPECT_EQ(_processor->GetModels(3)->front().Capacity, 4);
  _service->SelectedMonth.Set(Month::Previous);
  EXPECT_EQ(_processor->GetCurrentModels()->front().Capacity, 3);
  PassDays({1, 2}, DailyChallengeProfile::PreviousSlot);
  EXPECT_FALSE(_processor->IsPrevAvailable());
  PassDays({3}, DailyChallengeProfile::PreviousSlot);
  EXPECT_TRUE(_processor->IsPrevAvailable());
  EXPECT_TRUE(_processor->IsSelectedAvailable());
}

TEST_F(DailyChallengeTest, AChestOpensOnTheLastDayOfAShortMonth) {
  // 31 days cannot be passed in April, so the capacity is cut to the month's 30: 29 passed days
  // are too few, and the 30th opens the chest.
  Configure(R"([{"daily_challenge_month": 0, "daily_challenge_capacity": 31, "items": []}])");
  SetToday(2027, 4, 30);
  Start();
  for (int day = 1; day <= 29; ++day) _profile->CurrentMonthPassedDays.Add(day);
  EXPECT_FALSE(_processor->IsCurrentAvailable());
  PassDays({30});
  EXPECT_TRUE(_processor->IsCurrentAvailable());
}

TEST_F(DailyChallengeTest, BothMonthsReadyPayTheCurrentFirstAndARolloverWhileShownRecordsNothing) {
  Configure(R"([{"daily_challenge_month": 0, "daily_challenge_capacity": 2, "items": [{"bonus": "hint", "count": 1}]},
               {"daily_challenge_month": 0, "daily_challenge_capacity": 4, "items": [{"bonus": "hint", "count": 2}]}])");
  Start();
  PassDays({1, 2});
  PassDays({1, 2}, DailyChallengeProfile::PreviousSlot);
  PayChest();
  EXPECT_THAT(_profile->ReceivedMonthChest.Items(), ElementsAre(1, 0));
  PayChest();
  EXPECT_THAT(_profile->ReceivedMonthChest.Items(), ElementsAre(1, 1));
  EXPECT_EQ(_profile->MonthsGarde, (std::vector<int>{1, 1}));

  // February's second chest is on the screen when March ends: February has left the calendar, and its chest is not
  // recorded against March.
  PassDays({3, 4}, DailyChallengeProfile::PreviousSlot);
  // March moves to the previous slot with its one received chest, and that 1 stays 1: the purchase
  // processed after the rollover adds nothing to it.
  PayChest(/*rolloverWhileShown=*/true);
  EXPECT_THAT(_profile->ReceivedMonthChest.Items(), ElementsAre(0, 1));
  EXPECT_EQ(_profile->MonthsGarde, (std::vector<int>{0, 1}));
}

TEST_F(DailyChallengeTest, AChestWhoseMarkAKillLostIsCountedFromItsReceipt) {
  Configure(R"([{"daily_challenge_month": 0, "daily_challenge_capacity": 1, "items": []},
               {"daily_challenge_month": 0, "daily_challenge_capacity": 2, "items": []}])");
  Start();
  PassDays({1, 2});
  // Paid and its receipt written with the wallet, but the calendar's mark not.
  Common().ReceivedMonthChests = {"2027-03/0", "2027-03/1", "2027-02/0", "2026-11/0"};
  // A receipt is the year and month, then the chest's index. March has 0 and 1, so two chests, and
  // February has one; November is in neither slot, and its receipt is dropped.
  _processor->CountReceivedChests();
  EXPECT_THAT(_profile->ReceivedMonthChest.Items(), ElementsAre(2, 1));
  EXPECT_EQ(_profile->MonthsGarde, (std::vector<int>{1, 1}));
  EXPECT_FALSE(_processor->IsCurrentAvailable());
  EXPECT_EQ(Common().ReceivedMonthChests, (CommonProfile::Names{"2027-02/0", "2027-03/0", "2027-03/1"}));
  // Counted once: a second look changes nothing.
  _processor->CountReceivedChests();
  EXPECT_THAT(_profile->ReceivedMonthChest.Items(), ElementsAre(2, 1));
}

TEST_F(DailyChallengeTest, AnAppliedChestIsOnDiskBeforeTheFrameEnds) {
  Configure(R"([{"daily_challenge_month": 0, "daily_challenge_capacity": 1, "items": []},
               {"daily_challenge_month": 0, "daily_challenge_capacity": 2, "items": []}])");
  Start();
  PassDays({1});
  // No frame runs after this, so what the files hold was written within the call.
  PayChest();
  EXPECT_TRUE(Common().ReceivedMonthChests.contains("2027-03/0"));
  EXPECT_EQ(File()["MonthsGarde"], Json::parse("[1, 0]"));
  EXPECT_EQ(File()["ReceivedMonthChest"], Json::parse("[1, 0]"));
}

TEST_F(DailyChallengeTest, AChestIsCountedWhereTheConfigurationLeavesItsCounterOut) {
  std::erase_if(_walletConfig.Currencies, [](const CurrencySettings& settings) {
    return settings.Name == DailyChallengeProcessor::PaidChestsCounter;
  });
  StartAtAChestOfTwoHints();
  PayChest();
  RunFrames();
  EXPECT_EQ(Hints(), 2);
  EXPECT_EQ(File("Common").value("/Wallet/dailyChallengePaidChests/Value"_json_pointer, 0), 1);
  EXPECT_THAT(_profile->UnsettledChests, IsEmpty());
  Start();
  EXPECT_EQ(Hints(), 2) << "paid once";
  EXPECT_FALSE(_processor->IsCurrentAvailable());
}

TEST_F(DailyChallengeTest, AChestsRecordIsOnDiskAtOnceWhileTheWalletCannotBeWritten) {
  StartAtAChestOfTwoHints();
  // A section is written through a draft named temp_ and the section's name; a directory of that
  // name makes the write fail.
  const auto blocked = ProfileService::ProfilesDirectory() / "temp_Common.json";
  std::filesystem::create_directories(blocked);
  PayChest();
  // Before the frame ends: a kill now finds the record, and the next start pays the chest.
  EXPECT_EQ(File()["UnsettledChests"].size(), 1u);
  // Killed before the directory is removed, so the running services cannot write the wallet late.
  Kill();
  std::filesystem::remove(blocked);
  Start();
  EXPECT_EQ(Hints(), 2);
  EXPECT_FALSE(_processor->IsCurrentAvailable());
  TakeErrors();
}

TEST_F(DailyChallengeTest, AStartPaysAChestsRecordOnlyWhereTheWalletLacksItAndKeepsTheRecordUntilTheWalletHoldsIt) {
  StartAtAChestOfTwoHints();
  PayChest();
  RunFrames();
  ASSERT_EQ(Hints(), 2);
  // Count is the number of paid chests once this one is in the wallet. A counter of 1 has reached
  // it, so the record is only dropped; with a counter of 0 the chest still has to be paid.
  const Json record = {{"Receipt", "2027-03/0"}, {"Count", 1}, {"Amounts", {{"hint", 2}}}};
  // Edits the file directly, so it is used between Kill and Start; a running section could write
  // over it.
  const auto leave = [](const Json& records) {
    Json calendar = File();
    calendar["UnsettledChests"] = records;
    Files::WriteAtomically(ProfileService::ProfilesDirectory() / "DailyChallengeProfile.json", calendar.dump());
  };
  // Killed after the wallet's write and before the record's drop: the wallet's count has reached the record's.
  Kill();
  leave(Json::array({record}));
  Start();
  EXPECT_EQ(Hints(), 2) << "not paid twice";
  EXPECT_THAT(_profile->UnsettledChests, IsEmpty());

  // Killed before the wallet's write, and at the next start the wallet still cannot be written: the record stays.
  Kill();
  Json wallet = File("Common");
  // Hints and counter go back together, as when a single write of the wallet is lost.
  wallet["Wallet"]["hint"]["Value"] = 0;
  wallet["Wallet"]["dailyChallengePaidChests"]["Value"] = 0;
  Files::WriteAtomically(ProfileService::ProfilesDirectory() / "Common.json", wallet.dump());
  leave(Json::array({record}));
  const auto blocked = ProfileService::ProfilesDirectory() / "temp_Common.json";
  std::filesystem::create_directories(blocked);
  // The wallet cannot be written during this start, so dropping the record now would lose the
  // chest at the next kill.
  Start();
  EXPECT_EQ(File()["UnsettledChests"].size(), 1u) << "the record outlives a wallet that could not be written";
  Kill();
  std::filesystem::remove(blocked);
  Start();
  EXPECT_EQ(Hints(), 2);
  EXPECT_THAT(_profile->UnsettledChests, IsEmpty());
  Start();
  EXPECT_EQ(Hints(), 2);
  TakeErrors();
}

TEST_F(DailyChallengeTest, AServedConfigurationThatDoesNotReadHasNoChests) {
  Start();
  PassDays({1, 2, 3});
  // In turn: nothing, broken JSON, an object in place of the list, a list without chests, and a
  // chest with a capacity of 0. None of them gives models, and the product keeps the payout it
  // came with.
  for (const char* served : {"", "{", R"({"daily_challenge_capacity": 1})", "[]",
                             R"([{"daily_challenge_month": 0, "daily_challenge_capacity": 0, "items": []}])"}) {
    SCOPED_TRACE(served);
    Configure(served);
    std::vector<ProductDef> products{ProductDef("chest", Tovrik::ProductType::Consumable, ProductSource::Bonus,
                                                std::vector<PayoutDef>{{"x", 1}}, {})};
    _processor->ModifyProducts(products);
    EXPECT_FALSE(_processor->IsAvailable());
    EXPECT_FALSE(_processor->GetCurrentModels());
    EXPECT_EQ(products[0].Payout->size(), 1);
  }
}

TEST_F(DailyChallengeTest, TheChestFlowWaitsForTheBarsFillAndTheSession) {
  Configure(R"([{"daily_challenge_month": 0, "daily_challenge_capacity": 2, "items": []}])");
  Start();
  _campaigns.Results[DailyChallengeEventService::ChestSpot] = CampaignResult::Declined;
  PassDays({1, 2});
  (*_profile->LastChestProgress)[0] = 1;
  // The bar stands at 1 of two passed days and no session has started, so there are two reasons to
  // wait. Once the bar is at 3, the session alone holds the flow back.
  _campaigns.Started = false;
  _processor->GetGiftIfAvailable().Forget();
  RunFrames(3);
  EXPECT_THAT(_campaigns.Ran, IsEmpty());
  // A fill that stopped past the count has caught up too.
  (*_profile->LastChestProgress)[0] = 3;
  RunFrames(2);
  EXPECT_THAT(_campaigns.Ran, IsEmpty());
  _campaigns.Started = true;
  RunFrames(2);
  EXPECT_THAT(_campaigns.Ran, ElementsAre("daily_challenge_chest"));
}

TEST_F(DailyChallengeTest, AClaimedChestReportsItsMonthsDateAndGrade) {
  Start();
  PassDays({3, 4});
  PassDays({20}, DailyChallengeProfile::PreviousSlot);
  // Grades count from 0 and chest_level from 1, so 1 and 2 are reported as 2 and 3. The date is
  // the month's last passed day: 4 March is day 63, and 62 % 30 + 1 = 3.
  _profile->MonthsGarde = {1, 2};
  _reports->DailyChallengeRewardClaimed(true);
  _reports->DailyChallengeRewardDoubled(false);
  EXPECT_THAT(Events(), ElementsAre("daily_challenge_reward_claimed mode=daily_challenge level_number=1 level_id=3 "
                                    "level_date=04.03 chest_level=2",
                                    "daily_challenge_reward_doubled mode=daily_challenge level_number=1 level_id=21 "
                                    "level_date=20.02 chest_level=3"));
}

TEST_F(DailyChallengeTest, AChestTakenWhileASectionCannotBeWrittenIsPaidOnceAfterAKill) {
  Configure(R"([{"daily_challenge_month": 0, "daily_challenge_capacity": 1,
                 "items": [{"bonus": "hint", "count": 2}, {"bonus": "timer", "count": 1}]},
               {"daily_challenge_month": 0, "daily_challenge_capacity": 2, "items": [{"bonus": "hint", "count": 5}]}])");
  struct Case {
    const char* Name;
    std::vector<std::string> Blocked;
    bool Doubled;
    /// Whether the chest counts as taken after the kill; else it is offered again.
    bool Taken;
  };
  // Either file is enough to keep the chest: the calendar's holds a record that the next start
  // pays, the wallet's holds the balance and the receipt. With both blocked nothing is kept, so
  // the chest is offered again and its hints are gone.
  const Case cases[] = {
      {"the wallet's section", {"Common"}, false, true},
      {"the wallet's section, doubled by a video", {"Common"}, true, true},
      {"the calendar's section", {"DailyChallengeProfile"}, false, true},
      {"both", {"Common", "DailyChallengeProfile"}, false, false},
      {"neither", {}, true, true},
  };
  const std::filesystem::path profiles = ProfileService::ProfilesDirectory();
  for (const Case& sample : cases) {
    SCOPED_TRACE(sample.Name);
    // The Start that follows ends the last case's services without saving, so they do not bring
    // the old files back.
    std::filesystem::remove_all(profiles);
    Start();
    PassDays({1});
    // The passed day has to be on disk before the writes are blocked, or the chest would not be
    // open again after the kill.
    ASSERT_TRUE(_profile->SaveNow() && Common().SaveNow());
    // As on a full disk: the section's draft cannot be written, until the game is killed.
    for (const std::string& name : sample.Blocked)
      std::filesystem::create_directories(profiles / fmt::format("temp_{}.json", name));
    PayChest(/*rolloverWhileShown=*/false, sample.Doubled);
    RunFrames(3);
    EXPECT_EQ(Hints(), sample.Doubled ? 4 : 2);
    Kill();
    for (const std::string& name : sample.Blocked)
      std::filesystem::remove(profiles / fmt::format("temp_{}.json", name));

    // The second start finds what the first one settled and must not pay again.
    for (int start = 0; start < 2; ++start) {
      SCOPED_TRACE(start == 0 ? "the first start after the kill" : "the next one");
      Start();
      const int times = sample.Taken ? (sample.Doubled ? 2 : 1) : 0;
      EXPECT_EQ(Hints(), 2 * times);
      EXPECT_EQ(_wallet->Currencies.Get("timer").Value(), times);
      EXPECT_THAT(_profile->ReceivedMonthChest.Items(), ElementsAre(sample.Taken ? 1 : 0, 0));
      EXPECT_EQ(_processor->IsCurrentAvailable(), !sample.Taken);
      EXPECT_THAT(_profile->UnsettledChests, IsEmpty());
      // Counts chests, not payouts, so a doubled chest is 1 as well.
      EXPECT_EQ(File("Common").value("/Wallet/dailyChallengePaidChests/Value"_json_pointer, 0), sample.Taken ? 1 : 0);
    }
  }
  TakeErrors();
}

}  // namespace
}  // namespace Kelvane::Core
