/*
 * Checks when a banner may be shown and what background its description gives. The filter belongs
 * to a running game whose campaigns are exchanged by script, and the colour lookup is a plain
 * function tested alone.
 */
#include "core/campaigns/banner_filter_based_on_tovrik.hpp"
#include "core/campaigns/tovrik_campaigns.hpp"
#include "core/marketing/tovrik_config.hpp"
#include "game/campaigns/ad_banner_background_color.hpp"
#include "tests/support/game_test.hpp"

namespace Kelvane::Zovavod {
namespace {

using BannerFilterTest = GameTest;

TEST_F(BannerFilterTest, TheBannerIsAllowedOnlyWhileTheBannerSpotHasACampaignAndTheFilterIsReady) {
  Drive("restart --level 20\nuntil-farm 60");
  auto& filter = Resolve<Core::BannerFilterBasedOnTovrik>();
  // The interface must resolve to this very object; a second instance would have a readiness of
  // its own.
  EXPECT_EQ(&Resolve<Core::IBannerAdFilter>(), &filter);
  EXPECT_EQ(filter.FilterName(), "Tovrik");
  EXPECT_TRUE(filter.IsBannerAllowed());

  // The one campaign left sits at another spot, so the filter follows the current plan and not the
  // one it started with.
  Drive(R"(campaigns {"campaigns": [{"name": "only", "type": "Interstitial", "spots": ["levelOpened"]}]})");
  EXPECT_FALSE(filter.IsBannerAllowed());

  // One that has not started yet says no, whatever the campaigns.
  Drive("campaigns shipped");
  // Built by hand on the same configuration and campaigns, so that its not having started is the
  // one difference from the resolved filter.
  Core::BannerFilterBasedOnTovrik fresh(Resolve<Core::TovrikConfig>(), Resolve<Core::TovrikCampaigns>());
  EXPECT_FALSE(fresh.IsBannerAllowed());
  EXPECT_TRUE(filter.IsBannerAllowed());
}

TEST(AdBannerBackgroundColor, OnlyTheExactWordTransparentIsClear) {
  EXPECT_EQ(AdBannerBackgroundColor::GetColorByDescription("transparent"), (Color{0, 0, 0, 0}));
  // A capital letter is enough to miss, and even "black" gives opaque white.
  for (std::string_view other : {"white", "White", "black", "", "Transparent"})
    EXPECT_EQ(AdBannerBackgroundColor::GetColorByDescription(other), (Color{1, 1, 1, 1})) << other;
}

}  // namespace
}  // namespace Kelvane::Zovavod
