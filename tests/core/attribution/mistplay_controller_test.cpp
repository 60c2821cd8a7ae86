/*
 * Follows a partner link from the attribution backend through AdjustController to
 * MistplayController, which marks the player in the profile and sends one event after 300 seconds
 * of active play. Recorded pointer input decides which seconds are active, and the tests find the
 * event in the attribution journal. The link makes a partner user in the first session only, but a
 * mark saved in the profile works in later ones.
 */
#include "core/attribution/mistplay_controller.hpp"

#include <regex>

#include "core/attribution/adjust_controller.hpp"
#include "core/attribution/attribution_config.hpp"
#include "core/common/user_info.hpp"
#include "core/network/network_service.hpp"
#include "core/profile/common_profile.hpp"
#include "engine/input/input.hpp"
#include "tests/support/host_test.hpp"

namespace Kelvane::Core {
namespace {

// Starts at session 1, the one in which a link counts; a test sets Number to move to a later
// session.
struct Sessions final : UserInfo::ISessionProvider {
  ReadOnlyReactiveProperty<int> Session() const override { return Number; }
  void CountSession() override { Number.Set(Number.Value() + 1); }
  ReactiveProperty<int> Number{1};
};

class MistplayTest : public HostTest {
 protected:
  MistplayTest() {
    _config.MistplayGPSToken = "partner";
    _network.Load().Forget();
    _adjust.Load().Forget();
  }

  // The attribution journal also holds other records; those with a token are the events.
  std::vector<nlohmann::ordered_json> Events() {
    std::vector<nlohmann::ordered_json> events;
    for (const auto& line : ReadJournal("attribution"))
      if (line.contains("token")) events.push_back(line);
    return events;
  }

  Sessions _sessions;
  CommonProfile _profile;
  UserInfo _user{nullptr, &_sessions};
  AttributionConfig _config;
  NetworkService _network;
  DesktopAttributionBackend _backend;
  AdjustController _adjust{_profile, _user, _config, _network, _backend, nullptr};
};

TEST_F(MistplayTest, APartnerLinkInTheFirstSessionCountsActivePlayOnceHoweverOftenItComes) {
  MistplayController partner{_adjust, _config, _profile, _user};
  partner.Load().Forget();
  _backend.DeliverDeferredDeepLink("https://example.com/?src=MISTPLAY_INSTALL");
  RunFrames(2);
  EXPECT_TRUE(_profile.MistplayUser.Value());
  // The same link again, in lower case and straight to the controller. It must not lead to a
  // second event.
  partner.OnDeeplink("https://example.com/?src=mistplay_install");

  // The finger is never lifted here, so every second counts: nothing at 299, one event by 301.
  Input::Record(PointerEvent{.Phase = PointerPhase::Down});
  RunSeconds(299);
  EXPECT_TRUE(Events().empty());
  RunSeconds(2);
  const auto events = Events();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0]["token"], "partner");
  EXPECT_EQ(events[0]["params"]["EventVersion"], "2");
  EXPECT_TRUE(std::regex_match(events[0]["params"]["Session"].get<std::string>(),
                               std::regex("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}")));
  // Seven digits of fraction and an offset with a colon are required; a trailing "Z" would not
  // match.
  EXPECT_TRUE(std::regex_match(events[0]["params"]["TimeStamp"].get<std::string>(),
                               std::regex(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{7}[+-]\d\d:\d\d)")));
  // The input state is static, so a finger left down would still be held in the next test.
  Input::Reset();
}

TEST_F(MistplayTest, OnlyAFirstSessionOrASavedMarkMakesAPartnerUser) {
  _sessions.Number.Set(2);
  MistplayController later{_adjust, _config, _profile, _user};
  later.Load().Forget();
  _backend.DeliverDeferredDeepLink("mistplay_install");
  RunFrames(2);
  EXPECT_FALSE(_profile.MistplayUser.Value());

  _profile.MistplayUser.Set(true);
  _config.MistplayGPSToken.clear();
  MistplayController noToken{_adjust, _config, _profile, _user};
  noToken.Load().Forget();
  RunSeconds(301);
  EXPECT_TRUE(Events().empty());

  _config.MistplayGPSToken = "partner";
  // The two earlier controllers are still alive, so the single event at the end also shows that
  // they send none.
  MistplayController marked{_adjust, _config, _profile, _user};
  marked.Load().Forget();
  RunSeconds(20);  // the clock is past its first half minute and nobody touches
  EXPECT_TRUE(Events().empty());

  // A held finger counts, and so do the 30 seconds after it is lifted.
  Input::Record(PointerEvent{.Phase = PointerPhase::Down});
  RunSeconds(260);
  Input::Record(PointerEvent{.Phase = PointerPhase::Up});
  // 260 seconds held and 30 after the lift make 290. The rest of this minute adds nothing, and 11
  // more seconds of touch then pass 300.
  RunSeconds(60);
  EXPECT_TRUE(Events().empty());
  Input::Record(PointerEvent{.Phase = PointerPhase::Down});
  RunSeconds(11);
  EXPECT_EQ(Events().size(), 1u);
  Input::Reset();
}

}  // namespace
}  // namespace Kelvane::Core
