/*
 * Checks how a deep link is held, filtered and turned into a campaign. The service keeps one link
 * at a time, from the host or from a direct call, until it is used or focus is lost.
 * TryGetCampaign wraps the campaign it is given in a DeepLinkCampaign or, for an excluded link,
 * returns it as it is, and uses the link up in both cases.
 */
#include "core/deep_links/deep_link_campaigns_service.hpp"

#include "core/marketing/app_campaigns.hpp"
#include "core/marketing/tovrik_config.hpp"
#include "tests/support/fake_engine_events.hpp"
#include "tests/support/host_test.hpp"

namespace Kelvane::Core {
namespace {

class DeepLinkCampaignsTest : public HostTest {
 protected:
  TovrikConfig _config;
  FakeEngineEvents _facade;
  DeepLinkCampaignsService _service{_config, _facade};
};

TEST_F(DeepLinkCampaignsTest, TheLaunchLinkAndLaterOnesWaitUntilUsedOrUntilTheAppLosesFocus) {
  // Opened before Load, as a link that starts the app is, so Load has to fetch it from the host.
  _host.OpenDeepLink("zovavod://start");
  _service.Load().Forget();
  EXPECT_EQ(_service.ActualDeepLink().Value(), "zovavod://start");

  _host.OpenDeepLink("");
  EXPECT_EQ(_service.ActualDeepLink().Value(), "zovavod://start");
  _host.OpenDeepLink("zovavod://later");
  EXPECT_EQ(_service.ProcessDeepLink(), "zovavod://later");
  EXPECT_EQ(_service.ProcessDeepLink(), "");

  _service.OnDeepLinkActivated("zovavod://push");
  _facade.Events.OnNext(EngineEventType::FocusLost);
  EXPECT_EQ(_service.ActualDeepLink().Value(), "");
}

TEST_F(DeepLinkCampaignsTest, ExclusionByWholeLinkOrPrefixAndEverythingUntilTheListComes) {
  EXPECT_TRUE(_service.IsExclude("zovavod://gift"));
  // A trailing star makes an entry a prefix, and a doubled star works alike. Without one the whole
  // link must match, so exact2 is let through.
  _config.DeepLinkExcludeList = std::set<std::string>{"zovavod://exact", "https://ads*", "zovavod://promo**"};
  struct Case {
    std::string Link;
    bool Excluded;
  };
  for (const auto& [link, excluded] : {Case{"", true}, Case{"zovavod://exact", true}, Case{"zovavod://exact2", false},
                                       Case{"https://ads.example/x", true}, Case{"zovavod://promo/7", true},
                                       Case{"zovavod://promo", true}, Case{"zovavod://gift", false}}) {
    EXPECT_EQ(_service.IsExclude(link), excluded) << link;
  }
}

TEST_F(DeepLinkCampaignsTest, AnIncludedLinkWrapsTheCampaignAndAnyLinkIsUsedUp) {
  auto bonus = std::make_shared<Tovrik::BonusCampaign>();
  bonus->Name = "gift";
  auto inter = std::make_shared<Tovrik::InterstitialCampaign>();

  // No list is set yet, which excludes the link: the campaign comes back unwrapped, but the link
  // is gone all the same.
  _service.OnDeepLinkActivated("zovavod://gift");
  EXPECT_EQ(_service.TryGetCampaign(bonus, "session_start"), bonus);
  EXPECT_EQ(_service.ActualDeepLink().Value(), "");

  // An empty list, unlike a missing one, lets the gift link through.
  _config.DeepLinkExcludeList.emplace();
  EXPECT_EQ(_service.TryGetCampaign(bonus, "session_start"), bonus);
  _service.OnDeepLinkActivated("zovavod://gift");
  const auto wrapped = std::dynamic_pointer_cast<DeepLinkCampaign>(_service.TryGetCampaign(bonus, "session_start"));
  ASSERT_TRUE(wrapped);
  EXPECT_EQ(wrapped->Origin, bonus);
  EXPECT_EQ(wrapped->Name, "gift");
  _service.OnDeepLinkActivated("zovavod://gift");
  // For this interstitial the wrapper carries the link without an origin.
  const auto empty = std::dynamic_pointer_cast<DeepLinkCampaign>(_service.TryGetCampaign(inter, "hot_session_start"));
  ASSERT_TRUE(empty);
  EXPECT_EQ(empty->Origin, nullptr);
  EXPECT_EQ(empty->Deeplink, "zovavod://gift");
  // A link is enough for a campaign even when there is none to wrap.
  _service.OnDeepLinkActivated("zovavod://none");
  EXPECT_TRUE(std::dynamic_pointer_cast<DeepLinkCampaign>(_service.TryGetCampaign(nullptr, "session_start")));
}

}  // namespace
}  // namespace Kelvane::Core
