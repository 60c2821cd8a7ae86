/*
 * Checks that broken levels and saves are turned away before they can be played. The first tests
 * call the validators directly with a sound document or save that is spoiled in one place at a
 * time. The later ones drive a whole game session and spoil what it reads: its save file, a level
 * file, the cached level and a pack from a local server. They then check both the reported fault
 * and what is played in its place.
 */
#include "game/data/levels/level_validation.hpp"

#include "core/levels/level_packs.hpp"
#include "core/levels/track_load.hpp"
#include "engine/describe/json.hpp"
#include "engine/host/files.hpp"
#include "engine/host/host.hpp"
#include "engine/host/temporary_folder.hpp"
#include "game/core_game/looks/props_source_setup.hpp"
#include "game/core_game/rules/level_state.hpp"
#include "game/data/levels/saved_level.hpp"
#include "tests/support/level_test.hpp"
#include "tests/support/loopback_server.hpp"
#include "tools/levels/level_files.hpp"
#include "tools/levels/prop_variants.hpp"

namespace Kelvane::Zovavod {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

// Tests call this again for each level they need: Movables holds pointers, so spoiling an animal
// of a shared level would spoil it for the next case too.
LevelInfo Farm() { return SketchLevel({"########", ".aaaAAA#", ".aaaAAA#", "#FF....#", "#FF....#", "########"}, true); }

/// A farm whose one animal has lost its partner, so that it can only be played to a dead end.
LevelInfo UnpairedFarm() {
  LevelInfo level = Farm();
  // Only the skin changes, so the document still parses and its geometry still holds. What breaks
  // is the pairing, which is reported as an odd number.
  level.AllLevelElements[0].SkinName = SkinName::Skin_2;
  return level;
}

TEST(LevelValidation, RefusesDocumentsThatParseButMakeNoSense) {
  const Json sound = Json::parse(WriteJson(Farm(), JsonMode::Level));
  const auto validate = [](const Json& document) {
    // Reading may already throw for some changes and the validator for others; callers see the
    // same InvalidLevelError either way.
    ValidateLevel(FromJson<LevelInfo>(document.dump(), JsonMode::Level), Tools::VariantExists);
  };
  // Without this check, the changes below could all be refused for a fault that the farm itself
  // has.
  EXPECT_NO_THROW(validate(sound));

  const std::pair<std::string, Json> changes[]{
      {"/LevelSize/X", 2000000000},        {"/paddock/lowRightCorn/X", 2000000000}, {"/paddock", nullptr},
      {"/GridData/Fence/Fense/0/X", 99},   {"/AllLevelElements", Json::array()},    {"/AllLevelElements/0/dir", 4},
      {"/AllLevelElements/0/sz", 77},      {"/AllLevelElements/0/tpe", 1},          {"/AllLevelElements/0/Id", -1},
      {"/AllLevelElements/0/pos/X", 1e30}, {"/AllLevelElements/0/pos/Y", "NaN"},    {"/AllLevelElements/3/dir", 1},
      {"/AllLevelElements/0/skn", 2},
  };
  for (const auto& [place, value] : changes) {
    Json document = sound;
    // Indexing by pointer also creates a last key that is not there yet. That matters because the
    // writer leaves zeros out, so a field such as dir may be absent from the sound document.
    document[Json::json_pointer(place)] = value;
    EXPECT_THROW(validate(document), InvalidLevelError) << place;
  }
}

TEST(LevelValidation, RefusesASaveThatCannotHaveComeFromTheLevel) {
  const std::function<void(SavedLevel&, Movable&)> spoilers[]{
      // This one removes the animal that its second argument refers to, so it must leave that
      // argument alone.
      [](auto& saved, auto&) { saved.OnFieldAnimals.erase(saved.OnFieldAnimals.begin()); },
      [](auto& saved, auto&) { saved.StackAnimals = {MakeAnimal(3), MakeAnimal(3)}; },
      [](auto& saved, auto&) { saved.StackAnimals = {nullptr}; },
      [](auto& saved, auto&) { saved.CurAIHits = -1; },
      [](auto&, auto& animal) { animal.Position.x += 50; },
      [](auto&, auto& animal) { animal.StartPosition.z += 5; },
      [](auto&, auto& animal) { animal.ElementState.Set(ElementState::Escaped); },
      [](auto&, auto& animal) { animal.ElementState.Set(ElementState::Eaten); },
      [](auto&, auto& animal) { animal.Path = Path{}; },
      [](auto&, auto& animal) { animal.Path = Path{{animal.Position + Vec3{0, 0, 1}}}; },
      [](auto&, auto& animal) {
        // Two equal points make a stretch of no length, which has no direction to walk in.
        animal.Path = Path{{animal.Position + Vec3{1, 0, 0}, animal.Position + Vec3{1, 0, 0}}};
      },
  };
  // All animals on the field and an empty stack is a save that must pass; each spoiler starts from
  // it.
  EXPECT_NO_THROW(ValidateSavedLevel({.OnFieldAnimals = Farm().Movables}, Farm()));
  for (const auto& spoil : spoilers) {
    SavedLevel saved{.OnFieldAnimals = Farm().Movables};
    spoil(saved, *saved.OnFieldAnimals[0]);
    // The spoilers have no names, so a failure prints the index, taken from the element's address.
    // The loop must therefore go by reference.
    EXPECT_THROW(ValidateSavedLevel(saved, Farm()), InvalidLevelError) << &spoil - spoilers;
  }
}

using BadLevels = LevelTest;

TEST_F(BadLevels, ABadSaveStartsAfresh) {
  Open(Farm());
  // The move puts an animal on the stack and quitting writes the file; the edit below needs both.
  Drive("play 1\nquit");
  const auto file = _session.DataFolder() / "profiles/PlayerProgress.json";
  Json saved = Json::parse(Files::ReadText(file).value());
  // The file stays valid JSON with one wrong id, so it has to be the comparison with the level
  // that refuses it.
  saved["StackAnimals"][0]["Id"] = 17;
  Files::WriteAtomically(file, saved.dump());

  QuitAndResume();
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("starts afresh")));
  // The animal that was moved before quitting is back among the four on the field.
  EXPECT_EQ(Field().size(), 4);
  EXPECT_TRUE(Stack().empty());
}

TEST_F(BadLevels, ALevelFileThatCannotBePlayedIsRefused) {
  const TemporaryFolder folder;
  const auto file = folder.Path() / "level.json";
  const std::pair<std::string, std::string> cases[]{
      {"", "is empty"},
      {" \n", "is empty"},
      {WriteJson(UnpairedFarm(), JsonMode::Level), "odd number"},
  };
  for (const auto& [document, fault] : cases) {
    Files::WriteAtomically(file, document);
    std::vector<std::string> faults;
    // A refusal may come out as an exception or as a logged error. Both are gathered into one
    // list, so the case passes whichever way the fault is told.
    try {
      Drive(fmt::format("restart --level-file {}\nwait 3", file.string()));
      EXPECT_EQ(State(), "none") << fault;
    } catch (const std::exception& error) {
      faults.emplace_back(error.what());
    }
    const auto logged = TakeErrors();
    faults.insert(faults.end(), logged.begin(), logged.end());
    EXPECT_THAT(faults, Contains(HasSubstr(fault)));
  }
  // A session that is started on a missing or empty file has no game to fall back to, and its
  // constructor throws.
  EXPECT_THROW(Tools::Session({.LevelFile = file.parent_path() / "missing.json"}), IoError);
  Files::WriteAtomically(file, "");
  EXPECT_THROW(Tools::Session({.LevelFile = file}), IoError);
  // The restarts leave their path in the session's options. The session belongs to the fixture and
  // outlives the temporary folder, so the path is cleared here.
  _session.Options().LevelFile.clear();
}

TEST_F(BadLevels, ACachedLevelWithAnUnpairedAnimalIsTakenAfreshFromTheShippedPack) {
  Open(UnpairedFarm());
  const auto shipped = Host::Current().AssetFolder() / "levels/common" / Core::LevelPacks::LevelName(LevelNumber);
  // Both halves count: the cached file must equal the shipped one again, and the level in play
  // must be the shipped one and not the farm.
  EXPECT_EQ(Files::ReadText(Core::TrackCache("common").PathOf(Core::LevelPacks::LevelName(LevelNumber))),
            Files::ReadText(shipped));
  EXPECT_EQ(Resolve<ILevelState>().CurrentLevel()->AllLevelElements.size(),
            Tools::LevelFiles::Read(shipped).AllLevelElements.size());
}

TEST_F(BadLevels, AServedPackWithAnUnpairedAnimalReplacesNothing) {
  // The assets lie beside the test binary, which is found through /proc, so this works on Linux
  // only.
  const auto assets = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets";
  LoopbackServer server;
  // The last two arguments keep exceptions on and let the configuration contain comments.
  Json config = Json::parse(Tools::LevelFiles::ReadText(assets / "Configs/Common.json"), nullptr, true, true);
  config["LevelsLink"] = server.Url("/{0}/{1}");
  Provide("Configs/Common.json", config.dump());
  // The other tracks get their shipped manifests unchanged, so only the common track has something
  // new to offer.
  for (const char* track : {"repeat", "wildwest", "christmas", "daily"}) {
    const std::string manifest = fmt::format("/{0}/{0}_hash.txt", track);
    server.Serve(manifest, Tools::LevelFiles::ReadText(assets / ("Levels" + manifest)));
  }
  const Core::PackRange range{51, 100};
  const auto serve = [&](const LevelInfo& level, std::string hash) {
    auto manifest =
        Core::CloudLevelsInfo::TryParse(Tools::LevelFiles::ReadText(assets / "Levels/common/common_hash.txt")).value();
    // The hash is just a word that differs from the one before, which is what marks the pack as
    // changed. Each call to serve needs a new one.
    manifest.PackInfo[range] = std::move(hash);
    server.Serve("/common/common_hash.txt", WriteJson(manifest));
    auto levels = Core::LevelPacks::Unpack(
        Tools::LevelFiles::ReadText(assets / "Levels/common" / Core::LevelPacks::ArchiveName(range)), range);
    // The pack starts at level 51, so level 51 is at index 0; LevelNumber has to lie between 51
    // and 100. The other levels stay as shipped.
    levels[LevelNumber - range.From].Contents = WriteJson(level, JsonMode::Level);
    server.Serve("/common/" + Core::LevelPacks::ArchiveName(range), Zip::Pack(levels));
  };
  const auto played = [&] { return Resolve<ILevelState>().CurrentLevel()->AllLevelElements.size(); };
  const auto enter = [&] {
    // The level's pack arrives while the farm is loading, or a little later, so the farm may be skipped.
    // A new player's farm first plays its area's intro.
    Drive(fmt::format("restart --level {}\nwait 6", LevelNumber));
    if (Drive("visible Play")["visible"]) Drive("tap Play");
    Drive("until-level");
  };

  serve(UnpairedFarm(), "unpaired");
  enter();
  EXPECT_THAT(TakeErrors(), Contains(HasSubstr("odd number")));
  // Levels are told apart by their number of elements alone, so the shipped level must not have as
  // many as the farm. The unpaired farm has the same number as the sound one, which makes this
  // comparison catch it.
  EXPECT_NE(played(), Farm().AllLevelElements.size());

  // Coming second, this also shows that a refused pack does not keep a later sound one from being
  // taken.
  serve(Farm(), "sound");
  enter();
  EXPECT_EQ(played(), Farm().AllLevelElements.size());
}

TEST_F(BadLevels, TheGameHasEveryVariantThatTheLevelToolsAllow) {
  Open(Farm());
  for (const PropType type : ValuesOf<PropType>()) {
    // A variant's number is its place in the type's list of footprints, so counting starts again
    // at 0 for each type.
    int variant = 0;
    for (const ElementSize size : Tools::VariantFootprints(type)) {
      const Prop element{.SizeInt = size,
                         .PropType = type,
                         .VariantType = variant++,
                         .SkinName = static_cast<SkinName>(Tools::AnimalSkinCount)};
      EXPECT_TRUE(Resolve<PropsSetupProvider>().Setup->Has(element)) << NameOf(type) << " " << element.VariantType;
    }
  }
}

}  // namespace
}  // namespace Kelvane::Zovavod
