/*
 * Loads the game's shipped assets and checks that they can be built, that they refer to things
 * that exist, and that their animations keep to their cues. Broad tests walk whole folders by
 * label, so a new document there is covered without a change here. Narrower ones read a
 * configuration or an enum and follow each entry to its picture, sound or model. The longest test
 * plays the areas task by task in simulated time, using the helpers that collect the configured
 * sound keys and the visible building steps.
 */
#include "engine/animation/animation_set.hpp"
#include "engine/animation/animator.hpp"
#include "engine/animation/timeline.hpp"
#include "engine/base/strings.hpp"
#include "engine/components.hpp"
#include "engine/describe/enum_info.hpp"
#include "engine/describe/json.hpp"
#include "engine/render/model.hpp"
#include "engine/render/model_renderer.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/core_game/looks/grid_layers.hpp"
#include "game/core_game/looks/props_source_setup.hpp"
#include "game/core_game/scene/field_looks.hpp"
#include "game/data/meta/locations_source.hpp"
#include "game/data/rewards/bonus_type.hpp"
#include "game/data/rewards/reward_records.hpp"
#include "game/meta/locations/buildings.hpp"
#include "game/meta/locations/location_view.hpp"
#include "game/starter/boot.hpp"
#include "tests/support/scene_test.hpp"
#include "tools/level_editor/level_editor_installer.hpp"

namespace Kelvane::Zovavod {
namespace {

/// A document is covered by being added to one of the folders named here.
class ShippedAssets : public SceneTest {
 protected:
  // Templates name their components by type, so the kinds of the engine, the game and the level
  // editor are registered before a test instantiates one.
  ShippedAssets() {
    RegisterEngineComponents(_world.Registry());
    RegisterComponents(_world.Registry());
    Tools::RegisterLevelEditorComponents(_world.Registry());
  }

  // An empty folder counts as a failure, since a mistyped label would otherwise check nothing and
  // pass. A throwing check is recorded with its address and the walk goes on, so one run reports
  // the broken documents together.
  void ForEach(std::initializer_list<std::string_view> labels, const std::function<void(const std::string&)>& check) {
    for (const std::string_view label : labels) {
      const auto addresses = _assets.List(label);
      EXPECT_FALSE(addresses.empty()) << label;
      for (const std::string& address : addresses) EXPECT_NO_THROW(check(address)) << address;
    }
  }

  // Built inactive: the test asks whether the template can be constructed, not how it behaves once
  // it runs.
  void Construct(const std::string& address) { Instantiate(address, _scene.Root(), {.Inactive = true}); }
};

TEST_F(ShippedAssets, EveryTemplateBuilds) {
  ForEach({"templates", "scenes", "effects", "locations"}, [this](const std::string& address) { Construct(address); });
}

TEST_F(ShippedAssets, EveryLookLoads) {
  ForEach({"looks"}, [this](const std::string& address) {
    // The ending of the address decides the type to load, and whatever matches no branch is built
    // as a template. A new kind of look document therefore needs a branch of its own.
    if (address.ends_with("/props")) {
      _assets.Load<PropsSourceSetup>(address);
    } else if (address.ends_with("/brushes")) {
      _assets.Load<GridLayerBrushSourceSetup>(address);
    } else if (address.ends_with("/setup")) {
      _assets.Load<EventFieldMaterialsSetup>(address);
    } else if (address == EventFieldConfig::Address) {
      // The configuration holds addresses, so loading it alone would not show that the setups it
      // points to exist.
      for (const auto& item : _assets.Load<EventFieldConfig>(address)->Items)
        _assets.Load<EventFieldMaterialsSetup>(item.FieldMaterialsSetup.Address);
    } else {
      Construct(address);
    }
  });
}

TEST_F(ShippedAssets, EveryModelClipAndPictureLoads) {
  ForEach({"models"}, [this](const std::string& address) { _assets.Load<Model>(address); });
  ForEach({"clips"}, [this](const std::string& address) { _assets.Load<AnimationSet>(address); });
  ForEach({"timelines"}, [this](const std::string& address) { _assets.Load<TimelineAsset>(address); });
  // The picture is asked for as well as the sprite, so that a sprite whose image cannot be had
  // fails too.
  ForEach({"sprites", "icons"}, [this](const std::string& address) { _assets.Load<Sprite>(address)->Picture(); });
}

TEST_F(ShippedAssets, EveryCurrencyThatNamesAnIconHasIt) {
  // The last two arguments make a syntax error throw and let the file contain comments.
  const auto common = nlohmann::json::parse(_assets.ReadFile("Configs/Common.json"), nullptr, true, true);
  int icons = 0;
  for (const auto& currency : common["Currencies"]) {
    if (!currency.contains("DefaultIcon")) continue;
    ++icons;
    const std::string address = currency["DefaultIcon"].get<std::string>();
    EXPECT_NO_THROW(_assets.Load<Sprite>(address)->Picture()) << currency["Name"] << " " << address;
  }
  // Guards against a renamed key: if no currency had "DefaultIcon", the loop would skip them all
  // and prove nothing.
  EXPECT_GT(icons, 0);
}

/// Every sound key of the audio configuration, as "Category.Name".
std::set<std::string> ConfiguredSounds(Assets& assets) {
  const auto config = nlohmann::json::parse(assets.ReadFile("Configs/AudioConfig.json"), nullptr, true, true);
  std::set<std::string> keys;
  for (const auto& category : config["CategorySettings"]) {
    for (const auto& sound : category["SoundPropertyContainers"]) {
      keys.insert(category["Category"].get<std::string>() + "." + sound["Name"].get<std::string>());
    }
  }
  return keys;
}

/// The step that each model shown under a building belongs to: a model named after a step's item ("henhouse_2") is
/// that step's, and another one (a wheel that turns on a node of its own) is the step of its skin.
std::vector<int> ShownSteps(Node& building) {
  std::vector<int> steps;
  building.ForEach([&](Node& node) {
    const auto* renderer = node.GetComponent<ModelRenderer>();
    // Models of hidden steps stay in the tree, so inactive nodes are passed over to leave what a
    // player sees.
    if (!renderer || !node.IsActive()) return;
    const std::string& address = renderer->GetModel().Address();
    // An address ending in "henhouse_2" yields "2" and so step 2; one ending in "big_wheel" yields
    // "wheel", which is no number, and the skin is used. Without an underscore, npos + 1 wraps to
    // 0 and the whole address is tried.
    const auto step = Strings::Parse<int>(address.substr(address.rfind('_') + 1));
    steps.push_back(step.value_or(renderer->Skin()));
  });
  return steps;
}

/// Plays every area of the farm and of the event modes as a player would: each task in its order builds one step of
/// one building, which springs up in place of the step before, and then the finished area's cutscenes play to their
/// end.
TEST_F(ShippedAssets, EveryAreaBuildsEachTaskAsAStepOfOneBuildingAndPlaysItsCutscenes) {
  const std::set<std::string> sounds = ConfiguredSounds(_assets);
  // A building may have no sound, so an empty key passes here; the view's own four keys are
  // checked for emptiness separately.
  const auto heard = [&](const std::string& key) { return key.empty() || sounds.contains(key); };
  std::vector<LocationSetup> areas;
  // The counts are fixed on purpose of the check: adding or removing an area has to be matched
  // here.
  for (const auto& [source, count] : {std::pair{"meta/locations/default", 10}, {"meta/locations/events", 2}}) {
    const auto locations = _assets.Load<LocationsSource>(source);
    EXPECT_EQ(locations->Locations.size(), count) << source;
    areas.insert(areas.end(), locations->Locations.begin(), locations->Locations.end());
  }
  for (const LocationSetup& area : areas) {
    SCOPED_TRACE(area.Id);
    for (const char* kind : {"_empty", "_finished"}) {
      // These two pictures are found by a name made from the area's id, so renaming an area means
      // renaming its sprites.
      EXPECT_NO_THROW(_assets.Load<Sprite>("sprites/meta/areas/" + area.Id + kind)->Picture()) << kind;
    }
    Node& location = Instantiate(area.LocationTemplate.Address, _scene.Root());
    auto& view = location.RequireComponent<LocationView>();
    view.Initialize();
    for (const std::string* key :
         {&view.IntroCutsceneSound(), &view.IdleSound(), &view.CutsceneSound(), &view.CutsceneIdleSound()}) {
      EXPECT_FALSE(key->empty());
      EXPECT_TRUE(heard(*key)) << *key;
    }
    // Buildings are made ready once before the first task; from then on the upgrades alone move
    // them forward.
    for (IBaseMetaLocationBuilding* building : view.Buildings()) building->PrepareToPlay();
    std::set<IBaseMetaLocationBuilding*> built;
    for (const TaskSetup& task : area.Tasks) {
      SCOPED_TRACE(task.IdItem);
      EXPECT_NO_THROW(_assets.Load<Sprite>(task.Sprite.Address)->Picture());
      IBaseMetaLocationBuilding* building = view.GetBuilding(task.IdItem);
      ASSERT_NE(building, nullptr);
      building->Upgrade();
      // The task is kept so that its completion and its result can be read after the simulated
      // seconds have passed.
      const Task<std::vector<Vec3>> show = building->PlayShow();
      EXPECT_TRUE(heard(building->ShowSound())) << building->ShowSound();
      EXPECT_TRUE(heard(building->IdleSound())) << building->IdleSound();
      RunSeconds(4);
      // Stops the test here on failure, because the next line reads a result that exists only once
      // the task is done.
      ASSERT_TRUE(show.IsCompleted());
      EXPECT_EQ(show.Result().size(), 1);
      // The building interface gives no node, so the component behind it is reached by a cast,
      // which throws if the building is not a component.
      Node& node = dynamic_cast<Component&>(*building).GetNode();
      // The item "henhouse_2" expects step 2, and an item without a trailing number expects step
      // 0.
      const int step = Strings::Parse<int>(task.IdItem.substr(task.IdItem.rfind('_') + 1)).value_or(0);
      // Each() also holds for an empty list, so the list must be shown to have entries as well. A
      // step left visible from the task before would appear here with its lower number.
      EXPECT_THAT(ShownSteps(node), testing::AllOf(testing::Not(testing::IsEmpty()), testing::Each(step)))
          << "only the new step shows";
      built.insert(building);
    }
    // The set counts a building once however many tasks raise it, so equal sizes mean that the
    // tasks reached all of the view's buildings.
    EXPECT_EQ(built.size(), view.Buildings().size()) << "a building that no task builds";
    for (const bool isFull : {false, true}) {
      // The buildings are prepared again before either version, since the short cutscene has
      // already run when the full one starts.
      for (IBaseMetaLocationBuilding* building : view.Buildings()) building->PrepareToCutscene();
      // The callback finishes at once, so the time measured is that of the cutscene itself.
      const Task<> cutscene = view.PlayCutscene(isFull, []() -> Task<> { co_return; }, {});
      RunSeconds(20);
      EXPECT_TRUE(cutscene.IsCompleted()) << (isFull ? "full" : "short");
      view.StopCutscene();
    }
    const Task<> intro = view.PlayIntroCutscene({});
    RunSeconds(6);
    EXPECT_TRUE(intro.IsCompleted());
    view.Release();
  }
}

TEST_F(ShippedAssets, TheChestAnnouncesEachStepOnceAndOnItsCue) {
  Node& chest = Instantiate("templates/meta/chest", _scene.Root());
  auto& animator = chest.RequireComponent<Animator>();
  std::vector<std::string> heard;
  // The subscription is held in a local for the whole test, so that the events keep arriving.
  const auto events = animator.OnEvent().Subscribe([&](const std::string& name) { heard.push_back(name); });
  const auto run = [&](float seconds) {
    // The animator is stepped by hand at sixty steps a second, which ties the cues below to
    // animation time and not to the machine's speed.
    for (float passed = 0; passed < seconds; passed += 1 / 60.f) animator.Evaluate(1 / 60.f);
  };
  const auto shows = [&](std::string_view part) { return chest.Find(part)->IsActiveSelf(); };

  run(2);
  EXPECT_THAT(heard, testing::IsEmpty()) << "the chest is still in flight until it is told to land";
  animator.SetTrigger("Idle");
  run(5);
  EXPECT_THAT(heard, testing::ElementsAre("IdleStarted")) << "landed once, however long it idles";
  // The lid is two nodes, closed and opened, that are swapped; both are checked so that they
  // cannot show together or vanish together.
  EXPECT_TRUE(shows("Body/TopClosedPart"));
  EXPECT_FALSE(shows("Body/TopOpenedPart"));

  animator.SetTrigger("Open");
  run(0.2f);
  EXPECT_EQ(heard.size(), 1) << "the lid is still shut while the chest shakes";
  // Brings the time since the trigger to 0.4 seconds. The cue has to fall between 0.2 and 0.4,
  // together with the swap of the lids.
  run(0.2f);
  EXPECT_EQ(heard.back(), "OpenInProgress");
  EXPECT_FALSE(shows("Body/TopClosedPart"));
  EXPECT_TRUE(shows("Body/TopOpenedPart"));
  run(5);
  EXPECT_TRUE(shows("Body/TopOpenedPart"));

  animator.SetTrigger("Out");
  run(0.1f);
  EXPECT_EQ(heard.back(), "StartOut");
  run(1);
  // The full list, compared in order, shows that none of the four cues came twice during the long
  // waits.
  EXPECT_THAT(heard, testing::ElementsAre("IdleStarted", "OpenInProgress", "StartOut", "FinishOut"));
  EXPECT_NEAR(chest.Find("Body")->LocalScale().x, 0, 1e-3);
}

/// The tables that the reward screens read their pictures from, keyed by chest colour and by kind of reward.
TEST_F(ShippedAssets, EveryChestColourAndEveryRewardHasItsPictures) {
  const auto colours = nlohmann::json::parse(_assets.ReadFile("rewards/chest_colors.json"), nullptr, true, true);
  const auto icons = nlohmann::json::parse(_assets.ReadFile("rewards/chest_icons.json"), nullptr, true, true);
  for (const EnumMember& member : EnumOf<ChestColor>().Members) {
    const std::string colour(member.Name);
    // The keys are the enum's own names, so a new colour needs an entry in both tables before this
    // passes.
    ASSERT_TRUE(colours.contains(colour) && icons.contains(colour)) << colour;
    for (const char* part : {"TopClosedPart", "BottomPart", "TopOpenedPart"}) {
      EXPECT_NO_THROW(_assets.Load<Sprite>(colours[colour][part].get<std::string>())->Picture()) << colour << part;
    }
    EXPECT_NO_THROW(_assets.Load<Sprite>(icons[colour].get<std::string>())->Picture()) << colour;
  }
  // Every colour was found above, so an equal size means that the table has no surplus key. The
  // model needs as many skins as there are colours.
  EXPECT_EQ(colours.size(), EnumOf<ChestColor>().Members.size());
  EXPECT_EQ(_assets.Load<Model>("models/props/chest")->SkinCount(), EnumOf<ChestColor>().Members.size());

  const auto sprites =
      FromJson<std::map<BonusType, std::string>>(_assets.ReadFile("rewards/sprites.json"), JsonMode::Exact);
  for (const EnumMember& member : EnumOf<BonusType>().Members) {
    const auto type = static_cast<BonusType>(member.Number);
    // None is no reward and so needs no picture; the other members must have one.
    if (type == BonusType::None) continue;
    ASSERT_TRUE(sprites.contains(type)) << member.Name;
    EXPECT_NO_THROW(_assets.Load<Sprite>(sprites.at(type))->Picture()) << member.Name;
  }
}

TEST_F(ShippedAssets, AChestHasAPlaceForEachOfUpToEightRewards) {
  Node& layouts = Instantiate("templates/meta/reward_points", _scene.Root(), {.Inactive = true});
  const Vec2 half = layouts.RequireComponent<RectTransform>().SizeDelta() / 2.f;
  for (int count = 1; count <= 8; ++count) {
    const Node* layout = layouts.Find(fmt::format("Rewards{}", count));
    ASSERT_NE(layout, nullptr) << count;
    // An exact count, so a layout cannot carry points beyond those that are checked by name.
    ASSERT_EQ(layout->Children().size(), count);
    std::set<std::pair<float, float>> places;
    for (int index = 1; index <= count; ++index) {
      const Node* point = layout->Find(fmt::format("Point{}", index));
      ASSERT_NE(point, nullptr) << count << " rewards, point " << index;
      const Vec2 at = point->RequireComponent<RectTransform>().AnchoredPosition();
      // The half-width of a reward at this point: a scale of 0.5 gives 50, so a point at x = 200
      // needs half the layout to be at least 250 wide.
      const float reach = 100 * point->LocalScale().x;
      EXPECT_LE(std::abs(at.x) + reach, half.x) << count << " rewards, point " << index;
      EXPECT_LE(std::abs(at.y) + reach, half.y) << count << " rewards, point " << index;
      // Places are compared exactly, so this catches a copied point, not two rewards that merely
      // overlap.
      places.emplace(at.x, at.y);
    }
    EXPECT_EQ(places.size(), count) << "two rewards of " << count << " on one place";
  }
}

}  // namespace
}  // namespace Kelvane::Zovavod
