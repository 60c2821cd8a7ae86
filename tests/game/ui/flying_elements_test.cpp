/*
 * Flies small views from one point to another and checks their number, path, sounds, callbacks and
 * end. Flight settings are written to JSON and read back into a container that the animator
 * shares, so a test fills the rows first and then starts a flight by its type. PlayFly runs a
 * burst of views under a parent and Move flies a single given view. Time passes only as the tests
 * run it, which lets them look just before and just after a delay. The last tests check the
 * shipped settings and the dust effect.
 */
#include "core/audio/audio_service.hpp"
#include "core/profile/common_profile.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/scene/template.hpp"
#include "game/audio/meta_audio_service_wrapper.hpp"
#include "game/data/meta/held_assets.hpp"
#include "game/ui/components.hpp"
#include "game/ui/flying/flying_elements_animator.hpp"
#include "tests/support/interface_test.hpp"

namespace Kelvane::Zovavod {
namespace {

constexpr const char* Sounds = R"({"CategorySettings": [{"Category": "Fly", "SoundPropertyContainers": [
  {"Name": "Start", "Sound": "sounds/ui/whoosh"}, {"Name": "End", "Sound": "sounds/ui/star"}]}]})";

class FlyingElementsTest : public InterfaceTest {
 protected:
  FlyingElementsTest() {
    // The shipped views carry the game's own components.
    RegisterUiComponents(_world.Registry());
    // The settings must be read before the audio service loads them on the next line.
    ReadJson(_soundConfig, Sounds, JsonMode::Config);
    _audio.Load().Forget();
    _assets.Provide("test/dot.json", R"({"name": "Dot"})");
  }

  /// A star that goes the whole way in a second, in a straight line.
  static FlyConfig Straight() {
    FlyConfig config;
    config.Type = FlyingElementType::IncreasingStar;
    config.ViewTemplate = Utilities::AssetReference("test/dot");
    // Progress runs evenly from 0 to 1, so the share of the way covered equals the share of the
    // duration.
    config.SpeedCurve.Keys = {{0, 0}, {1, 1, Ease::Linear}};
    // A flat curve adds 10 to y all along the flight, its end included. A view that ends 10 above
    // its target therefore shows that the curve was applied.
    config.MoveYCurve.Keys = {{0, 10}, {1, 10}};
    config.Duration = 1;
    config.StartSoundFx = "Fly.Start";
    return config;
  }

  // Replaces the rows in the shared container. Animators keep looking there, so one that was made
  // earlier sees the new rows too.
  FlyingElementsAnimator& Animator(std::vector<FlyConfig> rows) {
    nlohmann::ordered_json document;
    document["_configs"] = nlohmann::ordered_json::parse(WriteJson(rows));
    ReadJson(_configs, document.dump(), JsonMode::Exact);
    return _animator;
  }

  /// The clips started since the last call.
  std::vector<std::string> Started() {
    std::vector<std::string> clips;
    // The position in the journal is kept between calls and also moves past entries that are not
    // starts, so no entry is looked at twice.
    for (const auto journal = ReadJournal("sounds"); _heard < journal.size(); ++_heard)
      if (journal[_heard]["event"] == "play") clips.push_back(journal[_heard]["clip"]);
    return clips;
  }

  // The order of the members is the order of their construction: the audio service needs its
  // settings and profile, and the animator needs the rows and the wrapper, so each stands after
  // what it refers to.
  Core::AudioConfig _soundConfig;
  Core::CommonProfile _profile;
  Core::AudioService _audio{_soundConfig, _profile};
  MetaAudioServiceWrapper _wrapper{_audio};
  FlyAnimationConfigsContainer _configs;
  FlyingElementsAnimator _animator{_configs, _wrapper, nullptr};
  Node& _parent = _scene.Root().CreateChild("Parent");
  size_t _heard = 0;
};

TEST_F(FlyingElementsTest, OneStarStartsAtTheStartArrivesOnceAndGoesAfterItsDelay) {
  FlyConfig config = Straight();
  // A wide radius that must not show: a single star starts exactly at the given point.
  config.circleRadius = 500;
  config.DestroyDelay = 0.5f;
  int flied = 0;
  const Task<> flight = Animator({config}).PlayFly(_parent, FlyingElementType::IncreasingStar, {100, 200, 5},
                                                   {300, 0, 0}, 1, [&] { ++flied; }, nullptr, {});
  ASSERT_EQ(_parent.Children().size(), 1u);
  Node& star = *_parent.Children()[0];
  // The start was given with z 5 and the target has z 0, so the star takes z 0 from its first
  // frame.
  EXPECT_EQ(star.Position(), Vec3(100, 200, 0)) << "the whole flight is in the target's plane";

  RunUntilCompleted(flight);
  EXPECT_EQ(flied, 1);
  EXPECT_EQ(star.Position(), Vec3(300, 0, 0));
  // The star stays for DestroyDelay, 0.5 seconds, after it arrives: at 0.4 it is still there, at
  // 0.6 it is gone.
  RunSeconds(0.4f);
  EXPECT_EQ(_parent.Children().size(), 1u);
  RunSeconds(0.2f);
  EXPECT_TRUE(_parent.Children().empty());
}

/// Holds what it loads, by key.
class CountedHolds final : public IHeldAssets {
 public:
  std::shared_ptr<const Sprite> LoadSpriteSync(const Utilities::AssetReference&,
                                               std::vector<Utilities::AssetReference>*) override {
    return nullptr;
  }
  Task<std::shared_ptr<const Template>> LoadTemplate(Utilities::AssetReference reference) override {
    ++Holds[reference.Address];
    co_return reference.TryLoad<Template>();
  }
  void TryUnload(const Utilities::AssetReference& reference) override { --Holds[reference.Address]; }

  std::map<std::string, int> Holds;
};

TEST_F(FlyingElementsTest, WhereTheFarmsContentIsHeldAFlightHoldsItsViewOnceUntilItsLastElementHasGone) {
  CountedHolds holds;
  // A second animator on the same rows, this one with holds to keep. The Animator call below is
  // made only to fill those rows.
  FlyingElementsAnimator animator{_configs, _wrapper, &holds};
  FlyConfig config = Straight();
  config.DestroyDelay = 0.5f;
  Animator({config});
  const Task<> flight = animator.PlayFly(_parent, config.Type, {}, {0, 100, 0}, 3, {}, {}, {});
  // Three elements fly, but they share one hold on their view.
  EXPECT_EQ(holds.Holds["test/dot"], 1);
  RunUntilCompleted(flight);
  RunSeconds(0.4f);
  EXPECT_EQ(holds.Holds["test/dot"], 1) << "the last element is still there";
  RunSeconds(0.2f);
  EXPECT_TRUE(_parent.Children().empty());
  EXPECT_EQ(holds.Holds["test/dot"], 0);
}

TEST_F(FlyingElementsTest, TheSpacingIsSharedOutAndCappedByTheDuration) {
  // NextDelay is the time for the whole burst. 0.5 over 5 elements is 0.1 apart, so by 0.35
  // seconds four have started, at 0, 0.1, 0.2 and 0.3. 2 is capped at the duration of 1, which
  // gives 0.2 apart and two starts, at 0 and 0.2.
  for (const auto& [nextDelay, spawned] : {std::pair{0.5f, 4u}, {2.f, 2u}}) {
    FlyConfig config = Straight();
    config.NextDelay = nextDelay;
    int flied = 0;
    const Task<> flight =
        Animator({config}).PlayFly(_parent, config.Type, {}, {0, 100, 0}, 5, [&] { ++flied; }, {}, {});
    RunSeconds(0.35f);
    EXPECT_EQ(_parent.Children().size(), spawned) << nextDelay;
    RunUntilCompleted(flight);
    EXPECT_EQ(flied, 5);
    RunFrames(2);
    EXPECT_TRUE(_parent.Children().empty());
  }
}

TEST_F(FlyingElementsTest, TheVerticalCurveAppliesGoingUpAndToSmallDrops) {
  struct Case {
    float FromY, ToY;
    bool UseThresholdY;
    float Offset;
  };
  // With a threshold of 50, the drop of 100 gets no lift, the rise gets 10, and the drop of 40
  // gets 10 and ends at 30. With UseThresholdY off even the rise gets none.
  for (const Case& c :
       {Case{100, 0, true, 0}, Case{0, 100, true, 10}, Case{60, 20, true, 10}, Case{0, 100, false, 0}}) {
    FlyConfig config = Straight();
    config.UseThresholdY = c.UseThresholdY;
    config.ThresholdY = 50;
    Node& view = _parent.CreateChild("View");
    const Task<> move = _animator.Move(view, {0, c.FromY, 0}, {0, c.ToY, 0}, config, {});
    RunUntilCompleted(move);
    EXPECT_FLOAT_EQ(view.Position().y, c.ToY + c.Offset) << c.FromY << " to " << c.ToY;
  }
}

TEST_F(FlyingElementsTest, AFollowedTargetBendsTheFlightToWhereItIs) {
  Node& target = _scene.Root().CreateChild("Target");
  target.SetPosition({0, 500, 0});
  Node& view = _parent.CreateChild("View");
  // The end passed in, (0, 100, 0), gives way to the target node, and the view has to arrive where
  // that node stands at the end, not where it stood at the start.
  const Task<> move = _animator.Move(view, {}, {0, 100, 0}, Straight(), target);
  RunSeconds(0.5f);
  target.SetPosition({200, 600, 0});
  RunUntilCompleted(move);
  EXPECT_EQ(view.Position(), Vec3(200, 600, 0));
}

TEST_F(FlyingElementsTest, AViewThatDiesEndsItsFlight) {
  Node& view = _parent.CreateChild("View");
  const Task<> move = _animator.Move(view, {}, {0, 100, 0}, Straight(), {});
  RunSeconds(0.3f);
  view.Destroy();
  RunFrames(2);
  // The task must complete although the flight had 0.7 seconds to go, or whoever awaits it would
  // be left waiting for a view that is gone.
  EXPECT_TRUE(move.IsCompleted());
}

TEST_F(FlyingElementsTest, ABurstPlaysOneStartSoundAndAnEndSoundOnlyWhenSet) {
  FlyConfig config = Straight();
  config.NextDelay = 0.03f;
  Animator({config});
  RunUntilCompleted(_animator.PlayFly(_parent, config.Type, {}, {0, 100, 0}, 3, {}, {}, {}));
  RunSeconds(0.2f);
  // Three elements started 0.01 seconds apart, but the whoosh is heard once, and no end sound is
  // heard as none is set yet.
  EXPECT_THAT(Started(), testing::ElementsAre("sounds/ui/whoosh"));

  config.EndSoundFx = "Fly.End";
  // The offset counts back from the end: a flight of 1 second plays the sound at 0.8, so there is
  // silence at 0.7 and the star at 0.9. Move leaves the start sound out, although the settings
  // name one.
  config.EndSoundFxDelayOffset = 0.2f;
  Node& view = _parent.CreateChild("View");
  const Task<> move = _animator.Move(view, {}, {0, 100, 0}, config, {});
  RunSeconds(0.7f);
  EXPECT_THAT(Started(), testing::IsEmpty());
  RunSeconds(0.2f);
  EXPECT_THAT(Started(), testing::ElementsAre("sounds/ui/star"));
}

TEST_F(FlyingElementsTest, AMissingRowFailsTheFlightAndAMissingViewFliesNothing) {
  FlyConfig config = Straight();
  config.ViewTemplate = Utilities::AssetReference("test/nowhere");
  int flied = 0;
  Animator({config});
  // The rows hold IncreasingStar alone, so looking this type up fails, and the exception comes out
  // when the task's result is read.
  const Task<> missingRow = _animator.PlayFly(_parent, FlyingElementType::BuildingFinished, {}, {}, 3, {}, {}, {});
  EXPECT_THROW(missingRow.Result(), std::out_of_range);
  const Task<> missingView = _animator.PlayFly(_parent, config.Type, {}, {}, 3, [&] { ++flied; }, {}, {});
  EXPECT_NO_THROW(missingView.Result());
  // The callback runs once for the whole flight, not once for each of the three elements, so a
  // caller that waits for it still goes on.
  EXPECT_EQ(flied, 1);
  EXPECT_TRUE(_parent.Children().empty());
}

TEST_F(FlyingElementsTest, TheShippedFlightsReadAndHaveTheirViews) {
  const auto shipped = _assets.Load<FlyAnimationConfigsContainer>("meta/FlyAnimationConfigs");
  for (const FlyingElementType type :
       {FlyingElementType::IncreasingStar, FlyingElementType::DecreasingStar, FlyingElementType::BuildingFinished,
        FlyingElementType::ShowChestRewards, FlyingElementType::HideChestRewards}) {
    const FlyConfig& config = shipped->GetConfigByType(type);
    EXPECT_NO_THROW(Instantiate(config.ViewTemplate.Address, *_canvas)) << NameOf(type);
    EXPECT_FALSE(config.StartSoundFx.empty()) << NameOf(type);
  }
}

TEST_F(FlyingElementsTest, ABuildingsDustIsBornEverNearerItsCentreUntilItComesFromItAlone) {
  Node& dust = Instantiate("templates/meta/flying/dust", *_canvas);
  const ParticleSystem* trail = dust.GetComponentInChildren<ParticleSystem>();
  ASSERT_NE(trail, nullptr);
  // Copied now, because the component shrinks its own radius as it runs and the first value is
  // needed for comparison.
  const float radius = trail->Radius;
  ASSERT_GT(radius, 0);
  RunSeconds(0.5f);
  EXPECT_GT(trail->Radius, 0);
  EXPECT_LT(trail->Radius, radius);
  // 1.1 seconds have passed in all, by which time the radius must be exactly 0.
  RunSeconds(0.6f);
  EXPECT_EQ(trail->Radius, 0);
}

}  // namespace
}  // namespace Kelvane::Zovavod
