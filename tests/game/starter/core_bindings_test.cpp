/*
 * Checks two things about the bindings of the framework: under which popup root each panel is
 * made, and that the banner background depends on the campaign service. LayerOf loads a panel
 * through its bound loader, climbs the node tree to find the root above it, and unloads it again.
 * The table test gathers these results and compares them with the expected rows in one go.
 */
#include "core/ads/banner_background_enabler.hpp"
#include "core/campaigns/tovrik_service.hpp"
#include "core/common/binding_ids.hpp"
#include "core/creatives/texture_creative_panel.hpp"
#include "core/marketing/tovrik_config.hpp"
#include "core/panels/panel_interface.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/rect_transform.hpp"
#include "tests/support/game_test.hpp"

namespace Kelvane::Core {
namespace {

/// The game on its farm, with every panel of the framework bound.
class CoreBindingsTest : public GameTest {
 protected:
  void SetUp() override { Drive("restart --level 2\nuntil Play"); }

  /// The id of the popup root under which the panel of that loader is made.
  template <class TPanel>
  std::string LayerOf(std::string_view id) {
    // The id picks the loader, since several loaders share one panel type.
    auto& loader = Resolve<IPanelOf<TPanel>>(id);
    const Ref<TPanel> panel = loader.LoadPanel().Result();
    std::string layer = "none";
    for (const std::string_view root :
         {std::string_view(Ids::GamePopupsRootId), std::string_view(Ids::SystemPopupsRootId),
          std::string_view(Ids::OverlayPopupsRootId)}) {
      // The climb starts at the panel's own node and ends after the topmost one, whose parent is
      // null. A panel under none of the three roots leaves the layer at "none", which then shows
      // up in the failed comparison.
      for (const Node* node = &panel->GetNode(); node; node = node->Parent()) {
        if (node == &Resolve<RectTransform>(root).GetNode()) layer = std::string(root);
      }
    }
    // The name was copied into a string, so it outlives the panel unloaded here.
    loader.UnloadPanel();
    return layer;
  }
};

TEST_F(CoreBindingsTest, TheFrameworksPanelsStandOnTheLayersOfTheirTable) {
  using Row = std::pair<std::string, std::string>;
  // A braced list is evaluated from left to right, so each panel is loaded and unloaded before the
  // next.
  const std::vector<Row> layers = {
      {TovrikConfig::RewardLoaderPanel, LayerOf<Panel>(TovrikConfig::RewardLoaderPanel)},
      {TovrikConfig::InterLoaderPanel, LayerOf<Panel>(TovrikConfig::InterLoaderPanel)},
      {std::string(Ids::BattlePassInfoId), LayerOf<Panel>(Ids::BattlePassInfoId)},
      {std::string(Ids::DailyGiftId), LayerOf<DoubleBonusPanel>(Ids::DailyGiftId)},
      {std::string(Ids::ProgressChestId), LayerOf<DoubleBonusPanel>(Ids::ProgressChestId)},
  };
  const std::string overlay(Ids::OverlayPopupsRootId), system(Ids::SystemPopupsRootId);
  const std::vector<Row> expected = {
      {TovrikConfig::RewardLoaderPanel, overlay},   {TovrikConfig::InterLoaderPanel, system},
      {std::string(Ids::BattlePassInfoId), system}, {std::string(Ids::DailyGiftId), system},
      {std::string(Ids::ProgressChestId), system},
  };
  // Rows are compared by position, so both tables must keep the same order.
  EXPECT_EQ(layers, expected);
}

TEST_F(CoreBindingsTest, TheBannerBackgroundStartsOnceTheCampaignRunnerHas) {
  EXPECT_NE(Resolve<BannerBackgroundEnabler>().Dependency<TovrikService>(), nullptr);
}

}  // namespace
}  // namespace Kelvane::Core
