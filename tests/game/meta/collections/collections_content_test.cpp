/*
 * Checks which sets of cards the game downloads and which it can show. The fixture replaces the
 * list of sets, the list of their sources and one art document, and the tests then restart at
 * chosen levels to move the limits. A set needs both an entry among the sources and a document
 * that can be loaded before its data is found; the lookups answer false, empty or null when
 * something is absent.
 */
#include <fmt/format.h>

#include "game/meta/collections/collections_manager.hpp"
#include "game/meta/collections/content_provider/collections_content_provider.hpp"
#include "tests/support/game_test.hpp"

namespace Kelvane::Zovavod {
namespace {

using testing::ElementsAre;

/// Five sets opening at 1, 1, 20, 22 and 40; the art of the first is a document, the third has no entry.
class CollectionsContent : public GameTest {
 protected:
  CollectionsContent() {
    Provide("Configs/CollectionsConfig.json", R"({"Collections": [
        {"collection_id": "farmland", "level_available": 1}, {"collection_id": "tools", "level_available": 1},
        {"collection_id": "garden", "level_available": 20}, {"collection_id": "windmill", "level_available": 22},
        {"collection_id": "oven", "level_available": 40}], "ShowCollectionsLevel": 10})");
    // Each entry fails in its own way apart from farmland: tools names a document that is not
    // provided, windmill has no source at all, and oven has an empty label.
    Provide("meta/CollectionsSourcesConfig.json", R"({"_sources": [
        {"Id": "farmland", "GroupLabel": "cards_farmland", "Source": "meta/collections/farmland"},
        {"Id": "tools", "GroupLabel": "cards_tools", "Source": "meta/collections/missing"},
        {"Id": "windmill", "GroupLabel": "cards_windmill"}, {"Id": "oven", "GroupLabel": ""}],
      "_lockedCollectionData": {}, "_frames": {"_datas": [{"Quality": "Legendary", "Frame": "frames/gold"}]},
      "_previewParticlesColors": []})");
    Provide("meta/collections/farmland.json", R"({"_data": {"DescriptionKey": "farmland.title"},
        "_cards": [{"Id": "card_1", "Source": {"DescriptionKey": "farmland.card_1"}}]})");
  }

  CollectionsContentProvider& Content() { return Resolve<CollectionsContentProvider>(); }
};

TEST_F(CollectionsContent, TheFirstTwoSetsAndThoseThatTheLevelReachesAreDownloaded) {
  Drive(fmt::format("{}\nrestart --level 18\nuntil Play", FarmTaught));
  EXPECT_TRUE(Content().IsCollectionsOpened());
  EXPECT_THAT(Content().GetKeysToDownload(false), ElementsAre("cards_farmland", "cards_tools"));
  // The flag asks for the sets ahead as well, up to three levels above the player's. At 18 that
  // reaches garden at 20, which has no label to offer.
  EXPECT_THAT(Content().GetKeysToDownload(true), ElementsAre("cards_farmland", "cards_tools"))
      << "the third set has no entry, and 18 + 3 does not reach the fourth";
  // Now 19 + 3 = 22 meets the opening level of windmill exactly, so the limit is inclusive.
  Drive("restart --level 19\nuntil Play");
  EXPECT_THAT(Content().GetKeysToDownload(true), ElementsAre("cards_farmland", "cards_tools", "cards_windmill"));

  CollectionSourceData set;
  EXPECT_TRUE(Content().TryGetCollectionData("farmland", set));
  EXPECT_EQ(set.DescriptionKey, "farmland.title");
  CollectionCardSourceData card;
  EXPECT_TRUE(Content().TryGetCardData("farmland", "card_1", card));
  EXPECT_FALSE(Content().TryGetCardData("farmland", "card_2", card));
  // The set is known to the configuration but not to the sources, so its data cannot be found.
  EXPECT_FALSE(Content().TryGetCollectionData("garden", set));
  EXPECT_TRUE(Content().GetCollectionCards("garden").empty());
  EXPECT_NE(Content().GetCardFrame(CardQualityType::Legendary), nullptr);
  // A quality without a row among the frames gives null, which a caller has to expect.
  EXPECT_EQ(Content().GetCardFrame(CardQualityType::Common), nullptr);
  // A source that names no document shows no set, which is said once.
  EXPECT_FALSE(Content().TryGetCollectionData("tools", set));
  EXPECT_FALSE(TakeErrors().empty());
  // Of the five sets only farmland has data that loads, so one tile is left.
  EXPECT_EQ(Resolve<CollectionsManager>().GetCollectionUIData().size(), 1U);
}

TEST_F(CollectionsContent, CollectionsAreUsableFromTheirLevelWhileTheyAreSwitchedOn) {
  // One level below ShowCollectionsLevel, which is 10 here; the restart further down stands
  // exactly on it.
  Drive(fmt::format("{}\nrestart --level 9\nuntil Play", FarmTaught));
  EXPECT_FALSE(Content().IsCollectionsOpened());
  EXPECT_FALSE(Resolve<CollectionsManager>().CanStartIntoFlow());
  Drive(fmt::format("restart --level 10\n{}\nuntil Play", TakeTheWelcome));
  EXPECT_TRUE(Content().CanUseCollections());
  // The album, set up now, has chosen the sets whose art it loads, and found that one set names no document.
  EXPECT_FALSE(TakeErrors().empty());
}

}  // namespace
}  // namespace Kelvane::Zovavod
