#include "game/data/levels/level_validation.hpp"

#include "engine/describe/json.hpp"
#include "engine/host/files.hpp"
#include "game/core_game/scene/props_source_setup.hpp"
#include "game/data/levels/saved_level.hpp"
#include "tests/support/level_test.hpp"
#include "tools/levels/prop_variants.hpp"

namespace Kelvane::Zovavod {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

LevelInfo Farm() { return SketchLevel({"########", ".aaaAAA#", ".aaaAAA#", "#FF....#", "#FF....#", "########"}, true); }

TEST(LevelValidation, RefusesDocumentsThatParseButMakeNoSense) {
  const Json sound = Json::parse(WriteJson(Farm(), JsonMode::Level));
  const auto validate = [](const Json& document) {
    ValidateLevel(FromJson<LevelInfo>(document.dump(), JsonMode::Level), Tools::VariantExists);
  };
  EXPECT_NO_THROW(validate(sound));

  const std::pair<std::string, Json> changes[]{
      {"/LevelSize/X", 2000000000},        {"/paddock/lowRightCorn/X", 2000000000}, {"/paddock", nullptr},
      {"/GridData/Fence/Fense/0/X", 99},   {"/AllLevelElements", Json::array()},    {"/AllLevelElements/0/dir", 4},
      {"/AllLevelElements/0/sz", 77},      {"/AllLevelElements/0/tpe", 1},          {"/AllLevelElements/0/Id", -1},
      {"/AllLevelElements/0/pos/X", 1e30}, {"/AllLevelElements/0/pos/Y", "NaN"},    {"/AllLevelElements/3/dir", 1},
  };
  for (const auto& [place, value] : changes) {
    Json document = sound;
    document[Json::json_pointer(place)] = value;
    EXPECT_THROW(validate(document), InvalidLevelError) << place;
  }
}

TEST(LevelValidation, RefusesASaveThatCannotHaveComeFromTheLevel) {
  const std::function<void(SavedLevel&, Movable&)> spoilers[]{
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
        animal.Path = Path{{animal.Position + Vec3{1, 0, 0}, animal.Position + Vec3{1, 0, 0}}};
      },
  };
  EXPECT_NO_THROW(ValidateSavedLevel({.OnFieldAnimals = Farm().Movables}, Farm()));
  for (const auto& spoil : spoilers) {
    SavedLevel saved{.OnFieldAnimals = Farm().Movables};
    spoil(saved, *saved.OnFieldAnimals[0]);
    EXPECT_THROW(ValidateSavedLevel(saved, Farm()), InvalidLevelError) << &spoil - spoilers;
  }
}

using BadLevels = LevelTest;

TEST_F(BadLevels, ABadSaveStartsAfresh) {
  Open(Farm());
  Drive("play 1\nquit");
  const auto file = _session.DataFolder() / "profiles/PlayerProgress.json";
  Json saved = Json::parse(Files::ReadText(file).value());
  saved["StackAnimals"][0]["Id"] = 17;
  Files::WriteAtomically(file, saved.dump());

  QuitAndResume();
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("starts afresh")));
  EXPECT_EQ(Field().size(), 4);
  EXPECT_TRUE(Stack().empty());
}

TEST_F(BadLevels, TheGameHasEveryVariantThatTheLevelToolsAllow) {
  Open(Farm());
  for (const PropType type : ValuesOf<PropType>()) {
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
