/*
 * Checks a collection tile's progress bar: how its label moves between two counts along a
 * configured curve, and which picture and amount it shows for a reward. The fixture builds the bar
 * from a layout string whose "#" entries tie the component's fields to child nodes. The tests then
 * drive the component and read the label and the sprite address back from those nodes.
 */
#include "engine/ui/graphics/image.hpp"
#include "engine/ui/graphics/text.hpp"
#include "game/meta/album/components.hpp"
#include "game/meta/album/ui_collection_item.hpp"
#include "tests/support/interface_test.hpp"

namespace Kelvane::Zovavod {
namespace {

/// A tile's bar as the album's template has it, with a curve that stands still for its first half.
class TileProgressTest : public InterfaceTest {
 protected:
  TileProgressTest() {
    RegisterAlbumComponents(_world.Registry());
    Node& root = Show(R"({"name": "Bar", "size": [300, 80], "components": {"UICollectionItemProgressBar": {
        "_fill": "#Track/Fill", "_fillContainer": "#Track", "_label": "#Value", "_rewardImage": "#Reward",
        "_rewardAmountText": "#Reward/Amount", "_rewardIcons": "rewards/sprites",
        "_chestIcons": {"Icons": {"Red": "sprites/chests/icon#2"}},
        "_progressParams": {"Curve": [[0, 0], [0.5, 0, "Linear"], [1, 1, "Linear"]], "Duration": 2}}},
      "children": [{"name": "Track", "size": [200, 40], "children": [{"name": "Fill", "size": [0, 40], "components": {"Image": {}}}]},
                   {"name": "Value", "size": [100, 40], "components": {"Text": {}}},
                   {"name": "Reward", "size": [60, 60], "components": {"Image": {}},
                    "children": [{"name": "Amount", "size": [60, 30], "components": {"Text": {}}}]}]})");
    // This may be null, and gtest's ASSERT macros cannot be used in a constructor, so the tests
    // assert it before use.
    _bar = root.GetComponent<UICollectionItemProgressBar>();
  }

  std::string Label() const { return _canvas->Find("Bar/Value")->RequireComponent<Text>().PlainText(); }
  std::string RewardSprite() const { return _canvas->Find("Bar/Reward")->RequireComponent<Image>().SpriteAddress(); }

  UICollectionItemProgressBar* _bar = nullptr;
};

TEST_F(TileProgressTest, TheBarMovesByTheCurveSetOnItsView) {
  ASSERT_TRUE(_bar);
  // The instant call sets the starting count of 3 from which the next call animates.
  _bar->SetProgress({3, 9}, /*instantly=*/true).Forget();
  EXPECT_EQ(Label(), "3/9");
  _bar->SetProgress({7, 9}, /*instantly=*/false).Forget();
  // With a duration of 2 seconds, 0.9 seconds is 0.45 of the time, still on the flat half of the
  // curve.
  RunSeconds(0.9f);
  EXPECT_EQ(Label(), "3/9") << "the curve stands still for its first half";
  // Now 1.4 of 2 seconds have passed, or 0.7 of the time. The curve gives (0.7 - 0.5) / 0.5 = 0.4,
  // the count is 3 + 0.4 * 4 = 4.6, and the label rounds it to 5.
  RunSeconds(0.5f);
  EXPECT_EQ(Label(), "5/9") << "four tenths of the way at seven tenths of the time";
  RunSeconds(1);
  EXPECT_EQ(Label(), "7/9");
}

TEST_F(TileProgressTest, TheRewardsPictureComesFromTheViewsSettings) {
  ASSERT_TRUE(_bar);
  // Two rewards together are shown as a chest, a single one as its own picture with its amount.
  _bar->SetupReward({{BonusType::Hint, 2}, {BonusType::Shuffle, 1}});
  EXPECT_EQ(RewardSprite(), "sprites/chests/icon#2");
  _bar->SetupReward({{BonusType::Hint, 5}});
  EXPECT_NE(RewardSprite(), "sprites/chests/icon#2");
  EXPECT_FALSE(RewardSprite().empty());
  EXPECT_EQ(_canvas->Find("Bar/Reward/Amount")->RequireComponent<Text>().PlainText(), "x5");
}

}  // namespace
}  // namespace Kelvane::Zovavod
