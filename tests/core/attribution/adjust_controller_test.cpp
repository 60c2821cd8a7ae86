/*
 * Follows profile counters and checks which attribution events go out, in what order and how
 * often, by reading the journal that the desktop backend writes. What was sent is remembered in
 * the profile, so several controllers over the same profile act as successive runs of the app. The
 * later tests cover the start of the library and the push token, which is asked for through
 * Firebase once there is a network and is asked for again, with growing waits, when the request
 * fails.
 */
#include "core/attribution/adjust_controller.hpp"

#include "core/attribution/attribution_config.hpp"
#include "core/common/user_info.hpp"
#include "core/network/network_service.hpp"
#include "core/profile/common_profile.hpp"
#include "core/profile/levels_info.hpp"
#include "core/vendors/firebase_services.hpp"
#include "engine/async/time.hpp"
#include "game/analytics/attribution_milestones.hpp"
#include "tests/support/host_test.hpp"

namespace Kelvane::Core {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AdjustControllerTest : public HostTest {
 protected:
  // A first open of now puts the install in its first day, which Day0 events require. LevelsInfo
  // starts out empty and has to be created before Passed() may dereference it.
  AdjustControllerTest() {
    _profile.FirstOpen = Time::UtcNow();
    _profile.LevelsInfo.emplace();
    (*_profile.LevelsInfo)[DefaultLevelsName::Common].LevelsCount = 300;
  }

  // The journal also holds calls such as "start" that carry no token; they are skipped here.
  std::vector<std::string> Tokens() {
    std::vector<std::string> tokens;
    for (const auto& line : ReadJournal("attribution"))
      if (line.contains("token")) tokens.push_back(line["token"]);
    return tokens;
  }
  ReactiveProperty<int>& Passed() { return (*_profile.LevelsInfo)[DefaultLevelsName::Common].PassedLevels; }
  // Sets the counts one at a time, so that followers of the property react to each value and not
  // just to the last.
  void PassTo(std::initializer_list<int> counts) {
    for (int count : counts) Passed().Set(count);
  }
  static AttributionEvent Milestone(std::string id, bool unique, int value, std::string token, bool day0 = false) {
    return {
        .Id = std::move(id), .Unique = unique, .DesiredValue = value, .Day0 = day0, .TokenAndroid = std::move(token)};
  }

  CommonProfile _profile;
  UserInfo _user{nullptr, nullptr};
  AttributionConfig _config;
  NetworkService _network;
  DesktopAttributionBackend _backend;
  AdjustController _controller{_profile, _user, _config, _network, _backend, nullptr};
};

// The repeatable "done" goes out only above the highest count reached so far: 2, 3, 4 and 6 send
// it, while the later 5, 1, 5 and 6 do not. The 5 and the 1 instead meet their unique milestones,
// once each. Two scenes are bound to the same controller, and still nothing goes out twice.
TEST_F(AdjustControllerTest, LevelMilestonesGoOutOnceEachAcrossScenesAndRestarts) {
  Zovavod::CustomAnalyticsConfig levels;
  levels.Level1Passed.TokenAndroid = "one";
  levels.Level3Passed.TokenAndroid = "";
  levels.Level5Passed.TokenAndroid = "five";
  levels.Level10Passed.TokenAndroid = "ten";
  levels.LevelPassed.TokenAndroid = "done";
  _controller.Load().Forget();
  Passed().Set(1);  // before any level scene: nothing is bound yet
  Zovavod::AdjustAnalytics firstScene(_profile, levels, _controller);
  Zovavod::AdjustAnalytics secondScene(_profile, levels, _controller);
  // Unique milestones need the exact count; a count set back (a debug reset) meets the one it skipped at first.
  PassTo({2, 3, 4, 6, 5, 1, 5, 6});
  EXPECT_THAT(Tokens(), ElementsAre("done", "done", "done", "done", "five", "one"));

  // The next run binds again from what was saved.
  AdjustController nextRun{_profile, _user, _config, _network, _backend, nullptr};
  nextRun.Load().Forget();
  Zovavod::AdjustAnalytics scene(_profile, levels, nextRun);
  // 5 and 1 are remembered from the first run and send nothing. 10 is both a new unique milestone
  // and a new highest count, so it sends "ten" and then "done".
  PassTo({5, 1, 10});
  EXPECT_THAT(Tokens(), ElementsAre("done", "done", "done", "done", "five", "one", "ten", "done"));
  // The ids are in text order, where "10_" comes before "1_".
  EXPECT_THAT(_profile.AdjustUniqueEventsSent, ElementsAre("10_level_passed", "1_level_passed", "5_level_passed"));
  // The value kept is the highest count reached, 10, not the number of times the event was sent,
  // which is 5.
  EXPECT_EQ(_profile.AdjustRepeatableEventsSent.at("level_completed"), 10);
}

TEST_F(AdjustControllerTest, TrackingRules) {
  struct Case {
    AttributionEvent Event;
    std::vector<int> Values;
    int Sent;
  };
  const DateTime twoDaysAgo = Time::UtcNow() - std::chrono::hours(49);
  // A unique event needs exactly its value: of 2, 3, 3, 4 only the first 3 counts. A repeatable
  // one fires on each new multiple: with a step of 5, the values 5, 10 and 15 send, 7 is no
  // multiple, and the second 5 and 10 are not new. A step of 0 never fires.
  for (const auto& [event, values, sent] : {
           Case{Milestone("u", true, 3, "t"), {2, 3, 3, 4}, 1},
           Case{Milestone("no_token", true, 3, ""), {3}, 0},
           Case{Milestone("r", false, 5, "t"), {0, 5, 7, 10, 5, 10, 15}, 3},
           Case{Milestone("step0", false, 0, "t"), {0, 1}, 0},
           Case{Milestone("d0", false, 5, "t", true), {5}, 1},
       }) {
    _profile.FirstOpen = Time::UtcNow();
    // The journal grows over the whole test, so each case is judged by the difference.
    const size_t before = Tokens().size();
    for (int value : values) _controller.TrackEvent(event, value);
    EXPECT_EQ(Tokens().size() - before, static_cast<size_t>(sent)) << event.Id;
  }
  // The event has an id of its own and is otherwise like "d0" above, so only the age of the
  // install can hold it back.
  _profile.FirstOpen = twoDaysAgo;
  const size_t before = Tokens().size();
  _controller.TrackEvent(Milestone("late_d0", false, 5, "t", true), 5);
  EXPECT_EQ(Tokens().size(), before);

  // "u" was used up in the loop. Forgetting it lets the same value send once more, and as it is
  // not a Day0 event, the old install does not matter.
  _controller.ResetEvent(Milestone("u", true, 3, "t"));
  _controller.TrackEvent(Milestone("u", true, 3, "t"), 3);
  EXPECT_EQ(Tokens().size(), before + 1);
}

TEST_F(AdjustControllerTest, StartsTheLibraryAndFollowsTheCountersOfAnInstallThatSupportsTheNewEvents) {
  _profile.Gdpr.Set(GdprState::Applied);
  _profile.AdjustSupportNewEvents = true;
  _config.AdImpression5.TokenAndroid = "imp5";
  _config.SessionTime5.TokenAndroid = "min5";
  _config.Rewarded5VideosD0.TokenAndroid = "rv5d0";
  // The network service is started before the controller that uses it.
  _network.Load().Forget();
  _controller.Load().Forget();
  EXPECT_FALSE(_controller.Attribution().Value());
  RunFrames(2);
  ASSERT_TRUE(_controller.Attribution().Value());
  EXPECT_EQ(_controller.Attribution().Value()->NetworkName, "Organic");

  // Impressions are the sum of both counters: 3 rewarded and 1 interstitial make 4, one short of
  // "imp5", and the second interstitial completes it. The fifth rewarded video then sends "rv5d0",
  // and 300 seconds of play are the five minutes of "min5".
  for (int shown = 1; shown <= 3; ++shown) _profile.RewardedVideoCounter.Set(shown);
  _profile.InterVideoCounter.Set(1);
  EXPECT_THAT(Tokens(), IsEmpty());
  _profile.InterVideoCounter.Set(2);
  _profile.RewardedVideoCounter.Set(4);
  _profile.RewardedVideoCounter.Set(5);
  _profile.TotalPlayTime.Set(299.9f);
  _profile.TotalPlayTime.Set(300.f);
  EXPECT_THAT(Tokens(), ElementsAre("imp5", "rv5d0", "min5"));

  // The order of the first three calls is part of the check: the start, then the client id, then
  // the offline switch.
  const auto journal = ReadJournal("attribution");
  EXPECT_EQ(journal.front()["call"], "start");
  EXPECT_EQ(journal.front()["read_advertising_id"], true);
  EXPECT_EQ(journal[1]["call"], "session_parameter");
  EXPECT_EQ(journal[1]["key"], "client_id");
  EXPECT_EQ(journal[2]["call"], "offline");
}

// Adds a second controller that is given Firebase; the one from the base class has none and is not
// loaded in these tests.
class PushTokenTest : public AdjustControllerTest {
 protected:
  /// Starts the controller after the network and the library family, as the app does.
  void Start(bool online) {
    _host.SetNetworkReachable(online);
    _network.Load().Forget();
    _firebase.Load().Forget();
    _pushing.Load().Forget();
  }
  int TokenRequests() {
    int count = 0;
    for (const auto& line : ReadJournal("firebase")) count += line["call"] == "getToken";
    return count;
  }
  int HandOvers() {
    int count = 0;
    // The default keeps lines without a "call" from throwing; they count as 0.
    for (const auto& line : ReadJournal("attribution")) count += line.value("call", "") == "push_token";
    return count;
  }

  DesktopFirebaseSdk _sdk;
  FirebaseInitializer _firebase{_sdk};
  AdjustController _pushing{_profile, _user, _config, _network, _backend, &_firebase};
};

TEST_F(PushTokenTest, TheTokenIsHandedOverOnceTheNetworkIsThere) {
  Start(/*online=*/false);
  RunSeconds(6);
  EXPECT_EQ(TokenRequests(), 0) << "it waits for the network";
  _host.SetNetworkReachable(true);
  RunSeconds(6);  // the network service looks again within five seconds
  EXPECT_EQ(TokenRequests(), 1);
  EXPECT_EQ(HandOvers(), 1);
}

// The waits follow 2^n - 0.5 from 0.5 up to 63.5 seconds and then stay at 64. Seven growing waits
// and three of 64 make ten, and with the first request that gives eleven.
TEST_F(PushTokenTest, ATokenThatNeverComesIsAskedForElevenTimesWithGrowingWaitsAndThenNoMore) {
  _sdk.TokenError = "SERVICE_NOT_AVAILABLE";
  Start(/*online=*/true);
  RunSeconds(0.2f);
  EXPECT_EQ(TokenRequests(), 1);
  RunSeconds(0.5f);
  EXPECT_EQ(TokenRequests(), 2) << "the second attempt after half a second";
  // The later waits: 1.5, 3.5, 7.5, 15.5, 31.5 and 63.5 seconds, then 64 three times; checked between two attempts.
  RunSeconds(1.5f + 3.5f + 7.5f + 15.5f + 31.5f + 63.5f + 30);
  // Two requests were made before, and six more waits have passed since. The extra 30 seconds fall
  // inside the first wait of 64, away from either request.
  EXPECT_EQ(TokenRequests(), 8);
  // The three waits of 64 bring the last requests; the further 200 seconds would be long enough
  // for a twelfth if there were one.
  RunSeconds(3 * 64 + 200);
  EXPECT_EQ(TokenRequests(), 11);
  EXPECT_EQ(HandOvers(), 0);
}

}  // namespace
}  // namespace Kelvane::Core
