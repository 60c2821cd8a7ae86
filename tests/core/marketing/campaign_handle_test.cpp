/*
 * Checks that GetScreenIdFor gives the id of the campaign's screen, and an empty id for a campaign
 * without a screen, a handle without a campaign and a null handle.
 */
#include <gtest/gtest.h>

#include "core/marketing/campaign_runner.hpp"

namespace Kelvane::Core {
namespace {

TEST(CampaignHandle, NamesTheScreenOfItsCampaignWhereThereIsOne) {
  auto mixed = std::make_shared<Tovrik::MixedCampaign>();
  mixed->Screen.ScreenId = "wheel_offer";
  // The attribute differs from the id, so the result shows which of the two was read.
  mixed->Screen.Attributes = Tovrik::AttributeMap{{"screen_id", std::string("other")}};
  const CampaignHandle withScreen{.Placement = "spot", .Campaign = mixed, .Parameters = {}};
  EXPECT_EQ(GetScreenIdFor(&withScreen), "wheel_offer") << "the screen's own id, not its attribute";

  const CampaignHandle banner{
      .Placement = "spot", .Campaign = std::make_shared<Tovrik::BannerCampaign>(), .Parameters = {}};
  const CampaignHandle empty{.Placement = "spot", .Campaign = nullptr, .Parameters = {}};
  EXPECT_EQ(GetScreenIdFor(&banner), "");
  EXPECT_EQ(GetScreenIdFor(&empty), "");
  EXPECT_EQ(GetScreenIdFor(nullptr), "");
}

}  // namespace
}  // namespace Kelvane::Core
