/*
 * Checks how lost level progress is put back from three sources: a remote list of users, an
 * encrypted deep link and the state of the farm. The first tests cover the link encryption and
 * each source by its own getter, where a level of 0 means that the source has nothing to offer.
 * Later ones run Initialize() and look at the saved levels, the reported event and the parameter
 * given to the session's start spot. Start() gives these tests a common ground: 29 levels passed,
 * no stars and no task bought.
 */
#include "game/starter/progress_restorer.hpp"

#include "core/campaigns/tovrik_campaigns.hpp"
#include "core/common/user_info.hpp"
#include "core/config/remote_config_service.hpp"
#include "core/levels/level_provider_service.hpp"
#include "core/marketing/tovrik_config.hpp"
#include "core/profile/common_profile.hpp"
#include "core/profile/levels_info.hpp"
#include "core/wallet/wallet.hpp"
#include "engine/base/strings.hpp"
#include "game/data/boosters/paid_counter_type.hpp"
#include "game/data/current/locations_config_provider.hpp"
#include "game/data/launch/launch_source_helper.hpp"
#include "game/data/levels/player_progress.hpp"
#include "game/data/meta/locations_source.hpp"
#include "game/data/meta/meta_progress.hpp"
#include "game/data/rewards/currency_type.hpp"
#include "tests/support/fake_remote_config.hpp"
#include "tests/support/game_test.hpp"

namespace Kelvane::Zovavod {
namespace {

/// Secrets made up for the tests; the shipped game has none.
const LinkSecrets TestSecrets{
    .Password = "Test123abc", .Salt = {1, 2, 3, 4, 5, 6, 7, 8}, .Iv = {9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 1, 2, 3, 4, 5, 6}};

TEST(EncryptionUtils, ALinkReadsBackOnlyWithItsSecretsAndItsTextIsUrlSafe) {
  const std::string link = EncryptionUtils::EncryptString("lv=40&id=Ünïcode 🐄", TestSecrets);
  EXPECT_EQ(link.find_first_of("+/="), std::string::npos) << link;
  EXPECT_EQ(EncryptionUtils::DecryptString(link, TestSecrets), "lv=40&id=Ünïcode 🐄");

  LinkSecrets other = TestSecrets;
  other.Password = "Other12345";
  // Reading with a wrong password or with no secrets gives an empty text instead of throwing.
  for (const LinkSecrets& wrong : {other, LinkSecrets{}}) EXPECT_EQ(EncryptionUtils::DecryptString(link, wrong), "");
  for (const std::string_view bad : {"", "not base64!", "QUJD"})
    EXPECT_EQ(EncryptionUtils::DecryptString(bad, TestSecrets), "") << bad;
  // Writing differs from reading here: without secrets it throws, so no unreadable link is handed
  // out.
  EXPECT_THROW(EncryptionUtils::EncryptString("lv=1", LinkSecrets{}), std::exception);
  // The mapping goes one to one, + to -, / to _ and = to ~, so the padding survives and the way
  // back is exact.
  EXPECT_EQ(EncryptionUtils::Base64ToUrlSafeString("a+b/c=="), "a-b_c~~");
  EXPECT_EQ(EncryptionUtils::UrlSafeToBase64String("a-b_c~~"), "a+b/c==");
}

class Restore : public GameTest {
 protected:
  /// The farm at level thirty, with no stars and the first area just begun.
  void Start() {
    Drive("restart --level 30\nuntil Play");
    // The farm's level is worked out from the stars in the wallet, so any left by the restart
    // would shift the expected numbers.
    Resolve<Core::Wallet>().Set(CurrencyType::Star, 0, "test");
    const LocationSetup& first = Resolve<LocationsConfigProvider>().LocationsSource()->Locations.front();
    // No completed tasks are given, so no star counts as spent yet.
    Resolve<MetaProgress>().SetLocationProgress({.Id = first.Id, .State = LocationState::InProgress});
  }

  ProgressRestorer& Restorer() { return Resolve<ProgressRestorer>(); }
  /// What the session's start spot tells its campaigns.
  std::optional<Core::SpotValue> ProgressReturned() {
    const Core::SpotParameters params =
        Resolve<Core::TovrikCampaigns>().CombineParams(Resolve<Core::TovrikConfig>().SessionStartedEvent, {});
    const auto found = params.find("progress_returned");
    // An absent parameter gives nullopt, which the tests can tell from a parameter that is present
    // and false.
    return found == params.end() ? std::nullopt : std::optional(found->second);
  }
  // With the game restarted at level 30 this reads 29, as the current level is not passed yet.
  int Passed() { return (*Resolve<Core::CommonProfile>().LevelsInfo)["common"].PassedLevels.Value(); }
  // A reference, so that a test can plant a link and then see whether it was used up.
  std::string& PendingLink() { return Resolve<LaunchSourceHelper>().LastDeepLinkParam; }
  std::string UserId() { return Resolve<Core::UserInfo>().Id; }

  void SetSecrets() {
    auto& config = Resolve<RestorerConfig>();
    config.LevelProgressLinkPassword = TestSecrets.Password;
    // Salt and vector are written as hex, two digits a byte, and hold the same bytes as
    // TestSecrets; LinkFor encrypts with those, so the two must stay equal.
    config.LevelProgressLinkSalt = "0102030405060708";
    config.LevelProgressLinkIv = "09080706050403020100010203040506";
  }
  std::string LinkFor(std::string_view query) {
    return "levelprogress?" + EncryptionUtils::EncryptString(query, TestSecrets);
  }
};

TEST_F(Restore, TheRemoteListMatchesTheUserIgnoringCase) {
  const RestoreInfo info{.Items = std::vector<RestoreItem>{{"someone", 7}, {"ABC", 40}}};
  EXPECT_EQ(ProgressRestorer::GetLevelByClientId(info, "abc"), 40);
  EXPECT_EQ(ProgressRestorer::GetLevelByClientId(info, "abd"), 0);
  EXPECT_EQ(ProgressRestorer::GetLevelByClientId(RestoreInfo{}, "abc"), 0);
  EXPECT_EQ(ProgressRestorer::GetLevelByClientId(std::nullopt, "abc"), 0);
}

TEST_F(Restore, TheFarmCountsTheStarsLeftToSpendAgainstEveryLevel) {
  Start();
  // Every task is still to buy, and they cost exactly the levels.
  EXPECT_EQ(Restorer().GetLevelByLocation(), 0);
  Resolve<Core::Wallet>().Set(CurrencyType::Star, 5, "test");
  EXPECT_EQ(Restorer().GetLevelByLocation(), 5);
  Resolve<Core::Wallet>().Set(CurrencyType::Star, 500, "test");
  // 500 stars would count for 500 levels, but the result stops at the number of levels there are.
  EXPECT_EQ(Restorer().GetLevelByLocation(), Resolve<Core::LevelProviderService>().GetLevelsCount("common"));
}

TEST_F(Restore, APurchaseCutShortBeforeItsStarsWereTakenCountsNoLevelMore) {
  Start();
  auto& progress = Resolve<MetaProgress>();
  const LocationSetup& first = Resolve<LocationsConfigProvider>().LocationsSource()->Locations.front();
  const TaskSetup& task = first.Tasks.front();
  Resolve<Core::Wallet>().Set(CurrencyType::Star, 5, "test");
  LocationProgressModel bought = progress.CurrentLocation;
  bought.CompletedTasks.push_back(task.Id);
  progress.SetLocationProgress(bought);
  // The task is marked as bought while its price is still in the wallet. Counting both would give
  // 5 plus the cost, so the cost of the unsettled purchase is left out and the result stays 5.
  progress.Unsettled = {.TaskId = task.Id, .Count = 1, .Cost = task.CostInStars};
  EXPECT_EQ(Restorer().GetLevelByLocation(), 5) << "the stars are still to be taken";

  // Once the wallet counts the purchase, it was paid and its record is only late to go, whatever the balance did since.
  Resolve<Core::Wallet>().Set(PaidCounterType::TaskPurchases, 1, "test");
  // The wallet's counter has now reached the record's Count of 1, so the cost counts as spent: 5
  // minus the cost in the wallet plus the cost of the task makes 5 again.
  Resolve<Core::Wallet>().Set(CurrencyType::Star, 5 - task.CostInStars.Stars(), "test");
  EXPECT_EQ(Restorer().GetLevelByLocation(), 5);
  Resolve<Core::Wallet>().Set(CurrencyType::Star, 5, "test");
  // The record no longer holds anything back: five stars in hand and the cost of the bought task
  // add up.
  EXPECT_EQ(Restorer().GetLevelByLocation(), 5 + task.CostInStars.Stars());
}

TEST_F(Restore, TheFarmPutsBackOnlyLevelsThatTheSaveHasLost) {
  Start();
  // Thirty-nine stars: twenty-nine of the levels won and ten bought, which win no level.
  Resolve<Core::Wallet>().Set(CurrencyType::Star, 39, "test");
  Restorer().Initialize().Forget();
  Drive("wait 0.1");
  // The farm alone would give 39, yet the save keeps its 29 levels, because stars can also be
  // bought.
  EXPECT_EQ(Passed(), 29);
  EXPECT_TRUE(Events("progress_restored").empty());

  (*Resolve<Core::CommonProfile>().LevelsInfo)["common"].PassedLevels.Set(0);
  // With the passed levels at 0 the save counts as lost, and the same 39 stars are now taken as
  // levels.
  Restorer().Initialize().Forget();
  Drive("wait 0.1");
  EXPECT_EQ(Passed(), 39);
  EXPECT_THAT(Events("progress_restored"),
              testing::ElementsAre(Json{{"from_level", "0"}, {"to_level", "39"}, {"source", "area"}}));
}

TEST_F(Restore, TheShippedSettingsReadALinkMadeWithThem) {
  Start();
  const LinkSecrets shipped = Resolve<RestorerConfig>().GetLinkSecrets();
  EXPECT_EQ(shipped.Password.size(), 10u);
  EXPECT_EQ(shipped.Salt.size(), 8u);
  EXPECT_EQ(shipped.Iv.size(), 16u);
  // Encrypted with the secrets that the settings hand out, so this covers their parsing as well as
  // the reading.
  PendingLink() = "levelprogress?" + EncryptionUtils::EncryptString("lv=40&id=" + UserId(), shipped);
  EXPECT_EQ(Restorer().GetLevelByDeepLink(UserId()), 40);
}

TEST_F(Restore, ALevelProgressLinkCountsOnlyForItsUserAndIsUsedUpEitherWay) {
  Start();
  EXPECT_EQ(Restorer().GetLevelByDeepLink(UserId()), 0) << "no link";
  // A link of another kind gives no level and stays in place for whoever else reads it.
  PendingLink() = "areas";
  EXPECT_EQ(Restorer().GetLevelByDeepLink(UserId()), 0);
  EXPECT_EQ(PendingLink(), "areas");

  SetSecrets();
  struct Case {
    std::string Query;
    int Level;
  };
  // In turn: the id in capitals still matches, another user's link gives 0, and so do a level with
  // a stray letter, one too large for an int and a missing one.
  for (const Case& test : std::initializer_list<Case>{{"lv=40&id=" + Strings::ToUpper(UserId()), 40},
                                                      {"lv=40&id=someone-else", 0},
                                                      {"lv=4x&id=" + UserId(), 0},
                                                      {"lv=99999999999999&id=" + UserId(), 0},
                                                      {"id=" + UserId(), 0}}) {
    PendingLink() = LinkFor(test.Query);
    EXPECT_EQ(Restorer().GetLevelByDeepLink(UserId()), test.Level) << test.Query;
    // The link is emptied even when it is refused, so it is not tried a second time.
    EXPECT_EQ(PendingLink(), "") << test.Query;
  }

  Resolve<RestorerConfig>().LevelProgressLinkPassword.clear();
  // The link itself is well formed, as LinkFor uses the test's own secrets; just the settings lack
  // the password.
  PendingLink() = LinkFor("lv=40&id=" + UserId());
  EXPECT_EQ(Restorer().GetLevelByDeepLink(UserId()), 0) << "without secrets no link reads";
}

TEST_F(Restore, ARestoreAboveThePassedLevelsIsSavedAndReported) {
  Start();
  // 40 is above the 29 levels passed, which is what makes this a restore.
  Resolve<RestorerConfig>().RestoreInfo = RestoreInfo{.Items = std::vector<RestoreItem>{{UserId(), 40}}};
  Resolve<PlayerProgress>().AddedCell = true;
  Restorer().Initialize().Forget();
  // Initialize() was started without waiting for its result, so the game runs on a little before
  // the checks.
  Drive("wait 0.1");
  EXPECT_EQ(Passed(), 40);
  EXPECT_EQ((*Resolve<Core::CommonProfile>().LevelsInfo)["common"].CompletedLevelsCount.Value(), 40);
  EXPECT_FALSE(Resolve<PlayerProgress>().AddedCell) << "the unfinished level was of another number";
  EXPECT_THAT(Events("progress_restored"),
              testing::ElementsAre(Json{{"from_level", "29"}, {"to_level", "40"}, {"source", "config"}}));
  EXPECT_EQ(ProgressReturned(), Core::SpotValue(true));

  // The list still says 40, but 40 are passed by now: no second event is sent, and the parameter
  // turns to false instead of staying true.
  Restorer().Initialize().Forget();
  Drive("wait 0.1");
  EXPECT_EQ(Events("progress_restored").size(), 1u) << "nothing more to put back";
  EXPECT_EQ(ProgressReturned(), Core::SpotValue(false));
}

TEST_F(Restore, ARemoteLevelOutsideWhatASaveHoldsCostsOnlyItsOwnPlayer) {
  Start();
  auto& config = Resolve<RestorerConfig>();
  Core::FakeRemoteConfig remote;
  // -5 is below any level and 4000000000 exceeds 2147483647, the largest 32-bit signed integer.
  // Each bad entry costs one error and reads as 0, while the entry beside them keeps its 40.
  remote.Values = {{"restore_by_level", R"({"items": [{"id": "a", "lvl": -5}, {"id": "b", "lvl": 4000000000},
                                                      {"id": "c", "lvl": 40}]})"}};
  Core::RemoteConfigService(&remote, {&config}).Load().Forget();
  EXPECT_EQ(ProgressRestorer::GetLevelByClientId(config.RestoreInfo, "a"), 0);
  EXPECT_EQ(ProgressRestorer::GetLevelByClientId(config.RestoreInfo, "b"), 0);
  EXPECT_EQ(ProgressRestorer::GetLevelByClientId(config.RestoreInfo, "c"), 40);
  EXPECT_EQ(TakeErrors().size(), 2u);
}

#if ZOVAVOD_DEVELOPMENT
TEST_F(Restore, TheRemoteListServedWithTheCampaignsPutsBackItsPlayersLevelsAtTheNextStart) {
  Start();
  Json document = Drive("asset streaming/Tovrik/campaigns.json")["document"];
  // The feature's value is a string that itself holds JSON, hence the dump() inside the document.
  document["features"]["current"]["restore_by_level"] = Json{{"items", {{{"id", UserId()}, {"lvl", 40}}}}}.dump();
  // The changed campaigns are written before the quit, so that the next start finds them.
  Drive("write streaming/Tovrik/campaigns.json " + document.dump() + "\nquit\nuntil Play");
  EXPECT_EQ(Passed(), 40);
  EXPECT_EQ(Events("progress_restored").back()["source"], "config");
}
#endif

}  // namespace
}  // namespace Kelvane::Zovavod
