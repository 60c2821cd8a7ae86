#include "core/refill/refill_service.hpp"
#include "core/wallet/wallet.hpp"
#include "engine/di/container.hpp"
#include "engine/input/event_system.hpp"
#include "engine/scene/template.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphics/text.hpp"
#include "engine/ui/inspection.hpp"
#include "game/data/modules/module_tokens.hpp"
#include "game/meta/common/home_stars_panel.hpp"
#include "tests/support/game_test.hpp"

namespace Kelvane::Core {
namespace {

/// A counter of the hints that shows its own number, placed on the farm's screen, where no hints are counted.
constexpr std::string_view HintCounter = R"({
  "name": "HintRefill", "anchor": "top", "at": [0, -400], "size": [340, 124],
  "components": {
    "Canvas": {},
    "RefillTarget": {
      "RefillObjectTargetType": "hint", "RefillObjectTemplate": "templates/refill/star", "Counter": "#Label",
      "TargetTransform": "#Icon", "BackgroundSortingOrder": 150, "StartMoveDelay": 0.1,
      "DefaultPreviewStartPosition": [0, -160], "DefaultPreviewFinishPosition": [0, 60],
      "PreviewMotion": {"Duration": 0.4, "SpeedCurve": [[0, 0], [1, 1, "OutCubic"]]}
    }
  },
  "children": [{"name": "Label", "anchor": "fill", "text": ""}, {"name": "Icon", "anchor": "left", "size": 100}]
})";

/// On the farm, whose star counter takes the stars gained there by the refill service's flights.
class RefillTest : public GameTest {
 protected:
  void SetUp() override {
    Provide("test/hint_refill.json", std::string(HintCounter));
    // A winter day, while the season pass runs.
    Drive("clock 70502400\nrestart --level 24\nuntil Play\nwait 2");
  }

  void Gain(int stars) { Resolve<Wallet>().Add("star", stars, "test"); }
  int Balance() { return Resolve<Wallet>().Currencies.Get("star").Value(); }
  /// -1 while the label is not to be seen.
  static int Digits(std::string_view label) {
    const Node* node = Inspection::FindVisible(label);
    return node ? std::stoi(node->RequireComponent<Text>().GetText()) : -1;
  }
  static int Shown() { return Digits("Stars/Label"); }
  static Node& Counter() { return *Inspection::FindVisible("Stars"); }
  static RefillTarget& Target() { return Counter().RequireComponent<RefillTarget>(); }
  static const Canvas& CounterCanvas() { return Counter().RequireComponent<Canvas>(); }
  bool Finish() {
    return _session.RunUntil([this] { return !Resolve<RefillService>().InProgress(); }, 10);
  }
  /// Each number that a label shows, from the first, until it shows `last` (or ten seconds have passed), and whether
  /// a flight ran meanwhile.
  std::pair<std::vector<int>, bool> Watch(std::string_view label, int last) {
    std::vector<int> steps{Digits(label)};
    bool flew = false;
    _session.RunUntil(
        [&] {
          if (Digits(label) != steps.back()) steps.push_back(Digits(label));
          flew = flew || Resolve<RefillService>().InProgress();
          return steps.back() == last;
        },
        10);
    return {steps, flew};
  }
};

TEST_F(RefillTest, StarsOfThePassFlyIntoTheFarmsCounterOverThePanelWithInputAndTheBackKeyHeld) {
  const int start = Shown();
  Resolve<Wallet>().Add("horseShoe", 2, "test");
  Drive(
      "link zovavod://open_spot_battle_pass_winter\nuntil ZovavodPassInfo/Body/Ok\nwait 1\ntap "
      "ZovavodPassInfo/Body/Ok\n"
      "until ZovavodPass/Tooltip/Label\nwait 0.5\ntap ZovavodPass/Tutorial/Free\nwait 1.5");
  ASSERT_FALSE(Resolve<RefillService>().InProgress());

  // The second stage's pass reward: 20 stars.
  Drive("tap ZovavodPass/Frame/Stage2/Paid\nkey escape");
  EXPECT_TRUE(EventSystem::Current().IsLocked());
  ASSERT_TRUE(_session.RunUntil([] { return Inspection::FindVisible("RefillStar") != nullptr; }, 2));
  EXPECT_EQ(CounterCanvas().Order, 151);
  // Five stars a flight: three copies leave the one that shows the whole gain, and it follows them.
  EXPECT_THAT(Watch("Stars/Label", start + 20).first,
              testing::ElementsAre(start, start + 5, start + 10, start + 15, start + 20));
  // The counter stays over the panel until the dimming has gone.
  EXPECT_EQ(CounterCanvas().Order, 151);
  EXPECT_TRUE(CounterCanvas().OverrideSorting);

  ASSERT_TRUE(Finish());
  EXPECT_FALSE(CounterCanvas().OverrideSorting);
  EXPECT_FALSE(EventSystem::Current().IsLocked());
  EXPECT_TRUE(Inspection::FindVisible("ZovavodPass/Frame/Close")) << "the back key closed the pass";
  EXPECT_EQ(Balance(), start + 20);
  EXPECT_EQ(Counter().RequireComponent<Zovavod::UIHomeStarsPanel>().CurrentCount(), start + 20);
}

TEST_F(RefillTest, TheFarmsOwnCountsOfAWonStarAndABoughtTaskFlyNothingIn) {
  const int start = Shown();
  Drive("tap Play\nuntil-level\nplay\nuntil WinPopup/Continue\nwait 3\ntap WinPopup/Continue\nuntil FlyingStar");
  EXPECT_EQ(Watch("Stars/Label", start + 1), std::pair(std::vector<int>({start, start + 1}), false));
  Drive("until-farm 20");

  // A task's stars fly out of the counter, which counts down; the flights' counter drops at once.
  Drive("tap Area\nuntil TaskRow/Buy\ntap TaskRow/Buy");
  const int balance = Balance();
  ASSERT_LT(balance, start + 1);
  EXPECT_EQ(Target().CurrentCount(), balance);
  EXPECT_EQ(Shown(), start + 1);
  EXPECT_FALSE(Resolve<RefillService>().InProgress());
  EXPECT_EQ(Watch("Stars/Label", balance).second, false);
  EXPECT_EQ(Shown(), balance);
}

TEST_F(RefillTest, ACounterThatShowsItsOwnNumberCountsEachArrivalAndDropsAtOnce) {
  Resolve<Wallet>().Set("hint", 2, "test");
  Instantiate("test/hint_refill", *Inspection::FindVisible("Meta/Canvas"), {.InjectFrom = &Resolve<Container>()});
  Drive("wait 0.1");
  EXPECT_EQ(Digits("HintRefill/Label"), 2);

  Resolve<Wallet>().Add("hint", 10, "test");
  EXPECT_TRUE(EventSystem::Current().IsLocked());
  EXPECT_EQ(Watch("HintRefill/Label", 12).first, std::vector<int>({2, 7, 12}));
  ASSERT_TRUE(Finish());
  EXPECT_FALSE(EventSystem::Current().IsLocked());

  Resolve<Wallet>().Add("hint", -4, "test");
  EXPECT_EQ(Digits("HintRefill/Label"), 8);
  EXPECT_FALSE(Resolve<RefillService>().InProgress());
}

TEST_F(RefillTest, ChangesInMidFlightNeverShowMoreThanTheBalanceAndEndOnIt) {
  struct Step {
    int Stars;
    /// Seconds to run after it; 0 runs until the flights have ended.
    float Seconds;
  };
  const std::vector<std::vector<Step>> cases{
      {{3, 0.5f}, {20, 0.7f}, {-5, 0}},
      {{20, 0.7f}, {-12, 0}},
      {{10, 0.8f}, {7, 0}},
  };
  const auto& panel = Counter().RequireComponent<Zovavod::UIHomeStarsPanel>();
  for (const std::vector<Step>& steps : cases) {
    SCOPED_TRACE(steps.size());
    std::vector<int> shown{Shown()};
    // The first number, shown or counted, above the balance of its frame, and that balance.
    std::optional<std::pair<int, int>> over;
    for (const Step step : steps) {
      Gain(step.Stars);
      _session.RunUntil(
          [&] {
            if (Shown() != shown.back()) shown.push_back(Shown());
            const int most = std::max(Shown(), Target().CurrentCount());
            if (!over && most > Balance()) over = {most, Balance()};
            return step.Seconds == 0 && !Resolve<RefillService>().InProgress();
          },
          step.Seconds == 0 ? 10 : step.Seconds);
    }
    EXPECT_EQ(over, std::nullopt) << testing::PrintToString(shown);
    ASSERT_FALSE(Resolve<RefillService>().InProgress());
    EXPECT_EQ(Target().CurrentCount(), Balance());
    EXPECT_EQ(panel.CurrentCount(), Balance());
    // The panel's own count, if any, ends there too.
    Drive("wait 2");
    EXPECT_EQ(Shown(), Balance()) << testing::PrintToString(shown);
  }
}

TEST_F(RefillTest, AFallWithNoFlightDropsTheFarmsCounterAtOnce) {
  Gain(10);
  ASSERT_TRUE(Finish());
  Gain(-12);
  const auto& panel = Counter().RequireComponent<Zovavod::UIHomeStarsPanel>();
  EXPECT_FALSE(Resolve<RefillService>().InProgress());
  EXPECT_EQ(Shown(), Balance());
  EXPECT_EQ(panel.CurrentCount(), Balance());
  Drive("wait 2");
  EXPECT_EQ(Shown(), Balance());
  EXPECT_EQ(panel.CurrentCount(), Balance());
}

TEST_F(RefillTest, ACounterLentToAPopupGoesBackToThePopupAfterItsFlight) {
  Drive("tap Area\nuntil TaskRow/Buy");
  const int lentOrder = CounterCanvas().Order;
  ASSERT_TRUE(CounterCanvas().OverrideSorting);

  Gain(10);
  ASSERT_TRUE(Finish());
  EXPECT_TRUE(CounterCanvas().OverrideSorting);
  EXPECT_EQ(CounterCanvas().Order, lentOrder);
}

TEST_F(RefillTest, LeavingTheModuleInMidFlightReleasesEverythingButTheDelayItCutShort) {
  Gain(3);
  Resolve<RefillService>().SetCurrencyDelay("star", 60);
  Drive("wait 1");
  Resolve<Zovavod::MetaModuleToken>().Finish({});
  Drive("until Pause");

  EXPECT_FALSE(Resolve<RefillService>().InProgress());
  EXPECT_FALSE(Inspection::FindVisible("RefillStar"));
  EXPECT_FALSE(EventSystem::Current().IsLocked());

  // Back on the farm, the next gain waits out the delay that the first one did not.
  Drive("tap Pause\nuntil PausePopup/Home\ntap PausePopup/Home\nuntil Play\nwait 1");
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
        .ShowPreviewObject("star", {.Count = 10,
                                    .StartPosition = {0, -160},
                                    .FinishPosition = {0, 60},
                                    .ShowBackground = false,
                                    .Visualize = each.Visualize,
                                    .ShowBackgroundDuringVisualization = each.ShowBackgroundDuringVisualization})
        .Forget();
    Drive("wait 1");
    EXPECT_EQ(Target().Visualizing.has_value(), each.Visualize);
    EXPECT_FALSE(Inspection::FindVisible("RefillBackground"));

    Gain(10);
    Drive("wait 0.3");
    EXPECT_EQ(static_cast<bool>(Inspection::FindVisible("RefillBackground")), each.ShowBackgroundDuringVisualization);
    ASSERT_TRUE(Finish());
    EXPECT_EQ(Shown(), start + 10);
    EXPECT_FALSE(Target().Visualizing);
  }
}

}  // namespace
}  // namespace Kelvane::Core
