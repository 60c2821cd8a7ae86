/*
 * Checks the shipped card collection data against itself and against the art, texts, sounds and
 * layouts it names. A test reads a document as raw JSON, or through the game's own reader where
 * the value the game gets matters, then follows its references to further files. SetIds is the
 * yardstick by which several documents are compared, so a set added to the game has to be added
 * there too. Nothing is written, and the tests do not depend on each other's order.
 */
#include <nlohmann/json.hpp>

#include "core/audio/sound_table.hpp"
#include "core/config/common_config.hpp"
#include "core/localization/string_tables.hpp"
#include "engine/describe/json.hpp"
#include "engine/render/sprite.hpp"
#include "game/audio/sound_tables.hpp"
#include "game/data/meta/meta_config.hpp"
#include "game/data/rewards/bonus_type.hpp"
#include "tests/support/scene_test.hpp"

namespace Kelvane::Zovavod {
namespace {

/// The card sets that the game knows.
const std::vector<std::string> SetIds{
    "farmland",  "tools",     "garden",        "windmill",    "oven",        "hunting",    "winery",   "vehicles",
    "harvest",   "tavern",    "muddy_gang",    "garage",      "sawmill",     "fishing",    "birds",    "boat",
    "wool_shop", "river",     "train_station", "jockey_club", "living_room", "ducks",      "pizzeria", "green_energy",
    "picnic",    "groceries", "cinema",        "sauna",       "space",       "garagesale", "sky",      "winter"};

// Chest rows name a generator with this prefix, while the tables in the meta configuration are
// keyed by the rest of the name.
const std::string GeneratorPrefix = "collection_generator_";

/// What the game ships for its card collections, read as the game reads it where a reader exists.
class ShippedCollections : public SceneTest {
 protected:
  nlohmann::json Document(const std::string& file) {
    // The arguments after the text are no callback, exceptions on, and comments ignored. A
    // malformed document therefore throws and fails the test, while one with comments parses.
    return nlohmann::json::parse(_assets.ReadFile(file), nullptr, true, true);
  }

  template <class Section>
  std::unique_ptr<Section> Read(const std::string& file) {
    // The caller owns the section. Pointers got from it, such as a set's settings, are good for as
    // long as the caller keeps it.
    auto section = std::make_unique<Section>();
    ReadJson(*section, _assets.ReadFile(file), JsonMode::Config);
    return section;
  }

  void ExpectPicture(const std::string& address, const std::string& what) {
    // Loading and drawing are both tried, since an address may resolve and its picture still fail.
    // A throw is reported with the address and the test goes on to the next picture.
    EXPECT_NO_THROW(_assets.Load<Sprite>(address)->Picture()) << what << ": " << address;
  }

  void ExpectText(const std::string& key, const std::string& what) {
    for (const Core::Locale& locale : Core::StringTables::AvailableLocales()) {
      const auto& table = _tables.TableOf(locale);
      const auto text = table.find(key);
      // An empty text counts as a failure just as an absent key does. The message names the
      // language, so one run lists all the gaps.
      EXPECT_TRUE(text != table.end() && !text->second.empty()) << locale.Code << ": " << what << ": " << key;
    }
  }

  Core::StringTables _tables;
};

TEST_F(ShippedCollections, ListsEverySetOnceOpeningInAlbumOrderFromTheShowLevelWithinTheGame) {
  const nlohmann::json config = Document("Configs/CollectionsConfig.json");
  std::vector<std::string> ids;
  int previous = 0;
  for (const nlohmann::json& set : config["Collections"]) {
    ids.push_back(set["collection_id"].get<std::string>());
    const int level = set["level_available"].get<int>();
    // Sets may share a level, but none may open earlier than the set listed before it.
    EXPECT_GE(level, previous) << ids.back();
    EXPECT_LE(level, 300) << ids.back();
    previous = level;
  }
  // The match is one to one in any order, so a set listed twice fails as surely as one left out.
  EXPECT_THAT(ids, testing::UnorderedElementsAreArray(SetIds));
  const int show = config["ShowCollectionsLevel"].get<int>();
  EXPECT_GT(show, 1);
  // Together with the rising levels above, this means that no set opens before collections are
  // shown at all.
  EXPECT_EQ(config["Collections"][0]["level_available"].get<int>(), show);
}

TEST_F(ShippedCollections, PaysForEverySetBoostersOrWildCardsThatGrowWithTheAlbum) {
  const nlohmann::json config = Document("Configs/CollectionsConfig.json");
  int previousTotal = 0;
  for (const nlohmann::json& set : config["Collections"]) {
    const std::string id = set["collection_id"].get<std::string>();
    int total = 0;
    ASSERT_FALSE(set["collection_rewards"].empty()) << id;
    for (const nlohmann::json& reward : set["collection_rewards"]) {
      const std::string type = reward["Type"].get<std::string>();
      EXPECT_NE(GetBonusType(type), BonusType::None) << id << ": " << type;
      EXPECT_NE(GetBonusType(type), BonusType::CollectionCards) << id << ": a set does not pay cards";
      EXPECT_GT(reward["Amount"].get<int>(), 0) << id << ": " << type;
      // Amounts are added up across reward types: two of one booster and one of another make 3,
      // and the next set must then pay at least 3.
      total += reward["Amount"].get<int>();
    }
    EXPECT_GE(total, previousTotal) << id;
    previousTotal = total;
  }
  std::set<std::string> qualities;
  for (const nlohmann::json& duplicate : config["Duplicates"]) {
    qualities.insert(duplicate["quality"].get<std::string>());
    EXPECT_GT(duplicate["count"].get<int>(), 0);
  }
  EXPECT_EQ(qualities, (std::set<std::string>{"Common", "Legendary"}));
}

TEST_F(ShippedCollections, GivesEveryCardOfEverySetItsSettingsWithBothQualitiesInEachSet) {
  const auto common = Read<Core::CommonConfig>("Configs/Common.json");
  // Equal sizes plus a successful lookup of each id below leave no room for settings of a set that
  // SetIds does not know.
  ASSERT_EQ(common->Collections.size(), SetIds.size());
  for (const std::string& set : SetIds) {
    const Core::CollectionsSettings* settings = common->GetCollectionSettings(set);
    // Asserted rather than expected, because the next line goes through the pointer.
    ASSERT_NE(settings, nullptr) << set;
    ASSERT_EQ(settings->Items.size(), 9u) << set;
    int legendary = 0;
    for (int card = 1; card <= 9; ++card) {
      const std::string id = fmt::format("card_{}", card);
      const Core::CollectionItemSettings* item = common->GetCollectionItemSettings(set, id);
      ASSERT_NE(item, nullptr) << set << " " << id;
      EXPECT_EQ(item->Id, id);
      EXPECT_THAT(item->Quality, testing::AnyOf("Common", "Legendary")) << set << " " << id;
      // The comparison adds 1 or 0, which counts the legendary cards of the set.
      legendary += item->Quality == "Legendary";
      ExpectPicture(item->Icon.Address, set + " " + id);
    }
    // Of nine cards two or three are legendary, which leaves six or seven common ones.
    EXPECT_THAT(legendary, testing::AllOf(testing::Ge(2), testing::Le(3))) << set;
  }
}

TEST_F(ShippedCollections, GivesEverySetAndCardItsArtAndItsNameInEveryLanguage) {
  const nlohmann::json sources = Document("meta/CollectionsSourcesConfig.json");
  ASSERT_EQ(sources["_sources"].size(), SetIds.size());
  std::set<std::string> labels;
  std::set<std::string> particleColours;
  for (const nlohmann::json& entry : sources["_sources"]) {
    const std::string set = entry["Id"].get<std::string>();
    EXPECT_THAT(SetIds, testing::Contains(set));
    // The insert reports false when the label is already there, so two sets with one content group
    // fail at the second of them.
    EXPECT_TRUE(labels.insert(entry["GroupLabel"].get<std::string>()).second) << set << ": its content group is shared";
    // Sources are named without their extension, which is added here before reading.
    const nlohmann::json source = Document(entry["Source"].get<std::string>() + ".json");
    const nlohmann::json& data = source["_data"];
    ExpectText(data["DescriptionKey"].get<std::string>(), set);
    for (const char* art : {"Icon", "Background", "RewardBackground", "DescriptionBackground"})
      ExpectPicture(data[art].get<std::string>(), set + " " + art);
    // This has to stop the test on a wrong count, since indexing a constant JSON array past its
    // end is undefined.
    ASSERT_EQ(source["_cards"].size(), 9u) << set;
    std::set<std::string> names;
    for (int card = 1; card <= 9; ++card) {
      // From here to the end of the loop "entry" is the card and hides the set's entry of the same
      // name. Cards are numbered from 1 and stored from 0.
      const nlohmann::json& entry = source["_cards"][card - 1];
      EXPECT_EQ(entry["Id"].get<std::string>(), fmt::format("card_{}", card)) << set;
      const nlohmann::json& look = entry["Source"];
      const std::string key = look["DescriptionKey"].get<std::string>();
      ExpectText(key, set);
      // Names are compared in the first available language alone. The at() throws on an unknown
      // key, so a key that ExpectText has just reported also ends the test here.
      names.insert(_tables.TableOf(Core::StringTables::AvailableLocales().front()).at(key));
      for (const char* art : {"Icon", "Background", "BackgroundPattern", "BackgroundGlow"})
        ExpectPicture(look[art].get<std::string>(), set + " " + key + " " + art);
      particleColours.insert(look["PreviewParticlesColor"].get<std::string>());
    }
    EXPECT_EQ(names.size(), 9u) << set << ": two cards share a name";
  }
  std::set<std::string> listedColours;
  for (const nlohmann::json& colour : sources["_previewParticlesColors"])
    listedColours.insert(colour["Type"].get<std::string>());
  // The list may hold colours that no card uses, but a card may not use a colour outside the list.
  EXPECT_THAT(listedColours, testing::IsSupersetOf(particleColours));
  std::set<std::string> framed;
  for (const nlohmann::json& frame : sources["_frames"]["_datas"]) {
    framed.insert(frame["Quality"].get<std::string>());
    ExpectPicture(frame["Frame"].get<std::string>(), "frame");
    ExpectPicture(frame["LockedFrame"].get<std::string>(), "locked frame");
  }
  EXPECT_EQ(framed, (std::set<std::string>{"Common", "Legendary"}));
  ExpectPicture(sources["_lockedCollectionData"]["DescriptionBackground"].get<std::string>(), "locked set");
}

TEST_F(ShippedCollections, DrawsNoTwoCardsAlike) {
  std::map<std::string, std::string> drawn;
  for (const std::string& set : SetIds) {
    for (int card = 1; card <= 9; ++card) {
      const std::string name = fmt::format("{} card_{}", set, card);
      const nlohmann::json portrait = Document(fmt::format("sprites/collections/{}/card_{}.json", set, card));
      // Parsing and dumping again evens out spacing, comments and the order of keys, so two models
      // count as alike by content and not by how their files are written.
      const std::string model = Document(portrait["Model"].get<std::string>() + ".json").dump();
      // When the model is already known, emplace keeps the old entry and returns it, so the
      // message can name the earlier card as the twin.
      const auto [twin, isNew] = drawn.emplace(model, name);
      EXPECT_TRUE(isNew) << name << " looks like " << twin->second;
    }
  }
}

TEST_F(ShippedCollections, NamesOnlyGeneratorsThatItsTablesHold) {
  const nlohmann::json meta = Document("Configs/MetaConfig.json");
  // The id comes through the game's reader and the table from the raw document, so an id that the
  // reader fails to pick up is noticed as well.
  EXPECT_TRUE(
      meta["IntroFlowNewGenerators"].contains(Read<MetaConfig>("Configs/MetaConfig.json")->IntroFlowNewGeneratorId));
  EXPECT_TRUE(
      meta["IntroFlowOldGenerators"].contains(Read<MetaConfig>("Configs/MetaConfig.json")->IntroFlowOldGeneratorId));
  for (const auto& [id, tiers] : meta["GeneralGenerators"].items()) {
    for (const char* players : {"NewPlayersData", "OldPlayersData"}) {
      ASSERT_FALSE(tiers[players].empty()) << id << " " << players;
      // The first tier must ask for no finished collections, so that a player who has none still
      // falls into a tier.
      EXPECT_EQ(tiers[players][0]["CollectionsRequired"].get<int>(), 0) << id << " " << players;
    }
  }

  // Ids from the four tables go into one pool. This both finds an id used twice and lets the
  // chests below be checked without knowing which table serves them.
  std::set<std::string> known;
  for (const char* table :
       {"GeneralGenerators", "IntroFlowNewGenerators", "IntroFlowOldGenerators", "LocationCompleteGenerators"})
    for (const auto& [id, config] : meta[table].items())
      EXPECT_TRUE(known.insert(id).second) << id << " is in two tables";
  int chestsWithCards = 0;
  const nlohmann::json chests = Document("Configs/LocationsRewardsConfig.json");
  for (const nlohmann::json& chest : chests["Data"]["Items"]) {
    for (const nlohmann::json& row : chest["RewardChest"]["Rewards"]) {
      // Rows that pay something other than cards have no generator.
      if (!row.contains("CollectionsGenerator")) continue;
      const std::string generator = row["CollectionsGenerator"]["GeneratorId"].get<std::string>();
      ASSERT_TRUE(generator.starts_with(GeneratorPrefix)) << generator;
      // The prefix was asserted first, so cutting it off leaves the bare id that the tables use.
      EXPECT_TRUE(known.contains(generator.substr(GeneratorPrefix.size()))) << generator;
      EXPECT_GT(row["CollectionsGenerator"]["Amount"].get<int>(), 0) << generator;
      ++chestsWithCards;
    }
  }
  // Without this the test would pass even if the loops above met no card rewards at all.
  EXPECT_GT(chestsWithCards, 0);
}

TEST_F(ShippedCollections, PlaysEachCollectionSoundFromAClipOfItsOwn) {
  std::map<std::string, std::string> clips;
  const nlohmann::json audio = Document("Configs/AudioConfig.json");
  for (const nlohmann::json& category : audio["CategorySettings"]) {
    if (category["Category"] != Core::CategoryOf<CollectionsSounds>) continue;
    // Maps a sound's name to its clip within the collections category. Should a name occur twice,
    // the later clip stands.
    for (const nlohmann::json& sound : category["SoundPropertyContainers"])
      clips[sound["Name"].get<std::string>()] = sound["Sound"].get<std::string>();
  }
  const std::vector<std::string> sounds = Core::TableOf<CollectionsSounds>.Sounds();
  ASSERT_EQ(sounds.size(), 13u);
  std::set<std::string> files;
  for (const std::string& sound : sounds) {
    // Checked before any indexing, since operator[] on the map would quietly add an empty clip for
    // an unknown sound.
    ASSERT_TRUE(clips.contains(sound)) << sound;
    EXPECT_TRUE(_assets.HasFile(clips[sound] + ".ogg")) << clips[sound];
    files.insert(clips[sound]);
  }
  // Shared clips collapse in the set, so 13 sounds on 12 clips would fail here.
  EXPECT_EQ(files.size(), sounds.size());
}

TEST_F(ShippedCollections, HasAPlaceForEveryCardOfAClaimOfUpToTwelve) {
  const nlohmann::json points = Document("templates/meta/collections/card_points.json");
  const nlohmann::json& setups = points["components"]["RewardPointsSource"]["_pointsSetups"];
  ASSERT_EQ(setups.size(), 12u);
  for (int count = 1; count <= 12; ++count) {
    // The setup and the layout for a claim sit at the same index, one below the number of cards: a
    // claim of 5 uses index 4 and the layout "Cards5".
    const nlohmann::json& setup = setups[count - 1];
    EXPECT_EQ(setup["Amount"].get<int>(), count);
    ASSERT_EQ(setup["Points"].size(), static_cast<std::size_t>(count));
    const nlohmann::json& layout = points["children"][count - 1];
    EXPECT_EQ(layout["name"].get<std::string>(), fmt::format("Cards{}", count));
    std::set<std::pair<int, int>> places;
    for (const nlohmann::json& point : layout["children"])
      places.emplace(point["at"][0].get<int>(), point["at"][1].get<int>());
    EXPECT_EQ(places.size(), static_cast<std::size_t>(count)) << count << " cards: two stand in one place";
  }
}

}  // namespace
}  // namespace Kelvane::Zovavod
