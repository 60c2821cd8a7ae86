#include "core/refill/refill_service.hpp"
#include "core/wallet/wallet.hpp"
#include "engine/di/container.hpp"
#include "engine/input/event_system.hpp"
#include "engine/scene/template.hpp"
#include "engine/ui/graphics/text.hpp"
#include "engine/ui/inspection.hpp"
#include "game/data/modules/module_tokens.hpp"
#include "tests/support/game_test.hpp"

namespace Kelvane::Core {
namespace {

/// A counter of the stars on the farm's screen, that follows the wallet by the refill service's flights.
constexpr std::string_view Counter = R"({
  "name": "StarRefill", "anchor": "top", "at": [0, -400], "size": [340, 124],
  "components": {
    "Canvas": {},
    "RefillTarget": {
      "RefillObjectTargetType": "star", "RefillObjectTemplate": "templates/refill/star", "Counter": "#Label",
      "TargetTransform": "#Icon", "BackgroundSortingOrder": 150, "StartMoveDelay": 0.1,
      "DefaultPreviewStartPosition": [0, -160], "DefaultPreviewFinishPosition": [0, 60],
      "PreviewMotion": {"Duration": 0.4, "SpeedCurve": [[0, 0], [1, 1, "OutCubic"]]}
    }
  },
  "children": [{"name": "Label", "anchor": "fill", "text": ""}, {"name": "Icon", "anchor": "left", "size": 100}]
})";

class RefillTest : public GameTest {
 protected:
  void SetUp() override {
    Provide("test/star_refill.json", std::string(Counter));
    Drive("restart --level 2\nuntil Play\nwait 0.1");
    PlaceCounter();
  }

  void PlaceCounter() {
    Instantiate("test/star_refill", *Inspection::FindVisible("Meta/Canvas"), {.InjectFrom = &Resolve<Container>()});
    Drive("wait 0.1");
  }

  void Gain(int stars) { Resolve<Wallet>().Add("star", stars, "test"); }
  int Shown() { return std::stoi(Inspection::FindVisible("StarRefill/Label")->RequireComponent<Text>().GetText()); }
  int ShownOnTheFarm() { return std::stoi(Inspection::FindVisible("Stars/Label")->RequireComponent<Text>().GetText()); }
  bool Finish() {
    return _session.RunUntil([this] { return !Resolve<RefillService>().InProgress(); }, 10);
  }
};

TEST_F(RefillTest, GainFliesInItemByItemWithInputHeldAndALossShowsAtOnce) {
  const int start = Shown();
  Gain(10);
  std::vector<int> steps{0};
  EXPECT_TRUE(EventSystem::Current().IsLocked());
  _session.RunUntil(
      [&] {
        if (Shown() - start != steps.back()) steps.push_back(Shown() - start);
        return steps.back() == 10;
      },
      10);
  EXPECT_THAT(steps, testing::ElementsAre(0, 1, 2, 3, 4, 5, 10));
  EXPECT_FALSE(EventSystem::Current().IsLocked());

  Gain(-4);
  EXPECT_EQ(Shown(), start + 6);
}

TEST_F(RefillTest, ChangesInMidFlightEndOnTheTrueBalance) {
  const int start = Shown();
  Gain(3);
  Drive("wait 0.3");
  Gain(2);
  Drive("wait 0.4");
  Gain(-5);

  ASSERT_TRUE(Finish());
  EXPECT_EQ(Shown(), start);
}

TEST_F(RefillTest, LeavingTheModuleInMidFlightReleasesEverythingButTheDelayItCutShort) {
  Gain(3);
  Resolve<RefillService>().SetCurrencyDelay("star", 60);
  Drive("wait 1");
  Resolve<Zovavod::MetaModuleToken>().Finish({});
  Drive("until Pause");

  EXPECT_FALSE(Resolve<RefillService>().InProgress());
  EXPECT_FALSE(Inspection::FindVisible("FlyingStar"));

  // Back on the farm, the next gain waits out the delay that the first one did not.
  Drive("tap Pause\nuntil PausePopup/Home\ntap PausePopup/Home\nuntil Play\nwait 0.1");
  PlaceCounter();
  const int start = Shown();
  Gain(2);
  Drive("wait 5");
  EXPECT_EQ(Shown(), start);
  EXPECT_TRUE(Resolve<RefillService>().InProgress());
}

TEST_F(RefillTest, APreviewShownAheadWaitsForItsGainWithItsOwnBackgroundRule) {
  struct Case {
    bool Visualize, ShowBackgroundDuringVisualization;
  };
  for (const Case each : {Case{true, true}, Case{false, false}}) {
    auto& service = Resolve<RefillService>();
    const int start = Shown();
    service
        .ShowPreviewObject("star", {.Count = 4,
                                    .StartPosition = {0, -160},
                                    .FinishPosition = {0, 60},
                                    .ShowBackground = false,
                                    .Visualize = each.Visualize,
                                    .ShowBackgroundDuringVisualization = each.ShowBackgroundDuringVisualization})
        .Forget();
    Drive("wait 1");
    auto& counter = Inspection::FindVisible("StarRefill")->RequireComponent<RefillTarget>();
    EXPECT_EQ(counter.Visualizing.has_value(), each.Visualize);
    EXPECT_FALSE(Inspection::FindVisible("RefillBackground"));

    Gain(4);
    Drive("wait 0.3");
    EXPECT_EQ(static_cast<bool>(Inspection::FindVisible("RefillBackground")), each.ShowBackgroundDuringVisualization);
    ASSERT_TRUE(Finish());
    EXPECT_EQ(Shown(), start + 4);
    EXPECT_FALSE(counter.Visualizing);
  }
}

TEST_F(RefillTest, StarOfAWinFliesIntoTheFarmsCounter) {
  const int start = ShownOnTheFarm();
  Drive("tap Play\nuntil-level\nplay\nuntil WinPopup/Continue\ntap Continue\nuntil FlyingStar");
  EXPECT_EQ(ShownOnTheFarm(), start);

  // A player of the first levels is shown the area's tasks.
  Drive("until LocationTasksPopup/Close\ntap LocationTasksPopup/Close\nuntil Play");
  EXPECT_EQ(ShownOnTheFarm(), start + 1);
}

}  // namespace
}  // namespace Kelvane::Core
