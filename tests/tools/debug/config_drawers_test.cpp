#include "core/config/config_service.hpp"
#include "game/analytics/attribution_milestones.hpp"
#include "libs/utilities/prefs.hpp"
#include "tests/support/gui_test.hpp"
#include "tools/debug/configs/attribution_config_drawer.hpp"
#include "tools/debug/configs/locations_rewards_config_drawer.hpp"

namespace Kelvane::Tools {
namespace {

// The debug menu is in a development build only.
#if ZOVAVOD_DEVELOPMENT

using namespace Zovavod;

TEST_F(GuiTest, TheAttributionPageEditsItsOwnMilestonesAndThoseOfEveryOtherSectionInPlace) {
  Core::AttributionConfig attribution;
  CustomAnalyticsConfig custom;
  // Known by its class, as reading the section makes it.
  TypeOf<CustomAnalyticsConfig>();
  Core::ConfigService configs({&attribution, &custom});
  AttributionConfigDrawer drawer(configs);
  Utilities::Prefs prefs("Test");
  _draw = [&] { static_cast<IConfigSectionDrawer&>(drawer).DrawInternal(prefs, attribution); };

  EXPECT_EQ(All("AdjustAppGPS").size(), 1u);
  EXPECT_TRUE(All("SessionNumber5").empty()) << "a milestone is drawn under its title, not among the fields";
  const size_t own = Reflect(attribution).Type.Fields.size() - 7;
  EXPECT_EQ(All("TokenAndroid").size(), own + custom.Milestones().size());
  Type("TokenAndroid", "token");
  EXPECT_EQ(attribution.SessionNumber5.TokenAndroid, "token");
}

TEST_F(GuiTest, AnAreasChestRewardPicksItsKindFromEveryKindAndCardsBringTheirGenerator) {
  LocationsRewardsConfig config;
  config.Data.Items = {{.Number = 1, .LocationId = "hen_yard", .RewardChest = {.Rewards = {{.Amount = 5}}}}};
  LocationsRewardsConfigDrawer drawer;
  Utilities::Prefs prefs("Test");
  _draw = [&] { static_cast<IConfigSectionDrawer&>(drawer).DrawInternal(prefs, config); };

  EXPECT_EQ(All("LocationId").size(), 1u);
  EXPECT_TRUE(All("RewardChest").empty()) << "the chest is the list below the item's fields";
  EXPECT_TRUE(All("Collections generator id:").empty());
  Tap("CollectionCards");
  ChestRewardSetup& reward = config.Data.Items[0].RewardChest.Rewards[0];
  EXPECT_EQ(reward.BonusType, BonusType::CollectionCards);
  EXPECT_EQ(All("Collections generator id:").size(), 1u);
  Type("Amount", "12a");
  EXPECT_EQ(reward.Amount, 5);
  Type("Amount", "12");
  EXPECT_EQ(reward.Amount, 12);
  for (const char* control : {"Amount", "Iterations count:", "▲"})
    EXPECT_LE(Find(control).Area.Max.x, ImmediateGui::Width) << control << " is on the page";
}

#endif

}  // namespace
}  // namespace Kelvane::Tools
