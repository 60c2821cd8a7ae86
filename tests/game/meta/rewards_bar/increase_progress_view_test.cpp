#include <cmath>

#include <fmt/format.h>

#include "engine/render/particle_system.hpp"
#include "engine/scene/node.hpp"
#include "engine/scene/template.hpp"
#include "engine/ui/inspection.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/audio/audio_service_wrapper.hpp"
#include "game/haptics/zovavod_haptic.hpp"
#include "game/meta/rewards_bar/rewards_progress_bar_panels.hpp"
#include "tests/support/game_test.hpp"

namespace Kelvane::Zovavod {
namespace {

/// A flight of one icon: it pops up in 0.1 s and flies for 1 s, 40 units of the canvas aside at its middle; its burst
/// comes 0.3 s into the flight, and it goes 0.5 s after it. The cows fly in a template that has no icon's view.
constexpr std::string_view Config = R"({
  "Effects": {
    "AnimalsAmount": [{"StartDelay": 0, "MoveDelay": 0, "StartScaleDuration": 0.1, "Duration": 1,
      "FinalEffectDelay": 0.3, "FinalSoundDelay": 0.3, "DestroyDelay": 0.5, "Icon": "sprites/portraits/sheep",
      "SpeedCurve": [[0, 0], [1, 1]], "ScaleCurve": [[0, 0], [1, 1]], "MoveXCurve": [[0, 0], [0.5, 40], [1, 0]]}]
  },
  "Template": "templates/meta/rewards_bar/flying_icon"
})";

class IncreaseProgressViewTest : public GameTest {
 protected:
  IncreaseProgressViewTest() {
    Provide("test/flight.json", std::string(Config));
    std::string bare(Config);
    bare.replace(bare.find("AnimalsAmount"), 13, "CowsAmount");
    bare.replace(bare.find("templates/meta/rewards_bar/flying_icon"), 38, "test/bare_icon");
    Provide("test/bare_flight.json", bare);
    Provide("test/bare_icon.json", R"({"name": "BareIcon", "size": 100, "components": {"Image": {}}})");
    for (const std::string_view config : {"flight", "bare_flight"})
      Provide(
          fmt::format("test/{}_view.json", config),
          fmt::format(R"({{"name": "Flight", "size": 10, "components": {{"RewardsProgressBarIncreaseProgressView": {{
                            "_flyingElementsRoot": "#", "_config": "test/{}"}}}}}})",
                      config));
    Provide("test/origin.json", R"({"name": "Origin", "anchor": "top", "size": 10})");
    Drive("restart --level 4\nuntil-farm 60");
  }

  /// A view under the farm's canvas whose icons fly from its top to its middle.
  RewardsProgressBarIncreaseProgressView& View(std::string_view config) {
    Node& canvas = *Inspection::FindVisible("Meta/Canvas");
    Node& node = Instantiate(fmt::format("test/{}_view", config), canvas);
    auto& view = node.RequireComponent<RewardsProgressBarIncreaseProgressView>();
    Node& origin = Instantiate("test/origin", canvas);
    view.Setup(Ref<RectTransform>(origin.RequireComponent<RectTransform>()), Resolve<AudioServiceWrapper>(),
               Resolve<IHaptic>());
    return view;
  }
};

TEST_F(IncreaseProgressViewTest, TheIconShinesAtItsStartBurstsAtItsDelayIntoTheFlightAndGoesAfterTheFlightEnds) {
  RewardsProgressBarIncreaseProgressView& view = View("flight");
  const Task<> flight = view.PlayIncreaseProgress(RewardsProgressBarTask::AnimalsAmount);
  const auto part = [&](std::string_view name) -> ParticleSystem& {
    return view.GetNode().Find(std::string("FlyingIcon/") + std::string(name))->RequireComponent<ParticleSystem>();
  };
  Drive("wait 0.05");
  const Vec3 from = view.GetNode().Find("FlyingIcon")->LocalPosition();
  EXPECT_TRUE(part("Shine").HasParticles());
  EXPECT_TRUE(part("Flare").HasParticles());
  EXPECT_FALSE(part("Final").HasParticles());
  // 0.1 s of the start, then 0.3 s of the flight: the burst comes long before the flight's end.
  Drive("wait 0.3");
  EXPECT_FALSE(part("Final").HasParticles());
  Drive("wait 0.1");
  EXPECT_TRUE(part("Final").HasParticles());
  EXPECT_FALSE(flight.IsCompleted());
  // On its way to the root, and aside by the curve in the canvas's units, as the offsets are written.
  Drive("wait 0.15");
  const Vec3 at = view.GetNode().Find("FlyingIcon")->LocalPosition();
  EXPECT_GT(at.x, from.x + 10);
  EXPECT_LE(at.x, from.x + 40.5f);
  EXPECT_GT(std::abs(at.y), 0);
  EXPECT_LT(std::abs(at.y), std::abs(from.y));
  Drive("wait 0.55");
  EXPECT_TRUE(flight.IsCompleted());
  EXPECT_TRUE(view.GetNode().Find("FlyingIcon")) << "its burst lives out its time";
  Drive("wait 0.6");
  EXPECT_FALSE(view.GetNode().Find("FlyingIcon"));
}

TEST_F(IncreaseProgressViewTest, AnIconWithoutItsViewTakesNoPart) {
  RewardsProgressBarIncreaseProgressView& view = View("bare_flight");
  const Task<> flight = view.PlayIncreaseProgress(RewardsProgressBarTask::CowsAmount);
  EXPECT_TRUE(flight.IsCompleted());
  Drive("wait 0.1");
  EXPECT_FALSE(view.GetNode().Find("BareIcon"));
}

}  // namespace
}  // namespace Kelvane::Zovavod
