/*
 * Checks the stars counter of the home page: how its number counts and bounces, how stars fly to
 * or from it and what a tap reports. The fixture gives the panel a recording flight animator and
 * recording haptics, so a test reads what was asked for and decides by the clock when a flight
 * lands. Tasks kept in variables show when an operation ends, while the digits and their scale are
 * read from the label node. Construct comes before Initialize, and both come before any count.
 */
#include "game/meta/common/home_stars_panel.hpp"

#include "engine/async/waits.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/graphics/text.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/starter/components.hpp"
#include "game/ui/flying/flying_elements_animator.hpp"
#include "tests/support/felt_haptics.hpp"
#include "tests/support/interface_test.hpp"

namespace Kelvane::Zovavod {
namespace {

/// Each flight takes a second, and is written down.
class SlowFlights final : public IFlyingElementsAnimator {
 public:
  struct Flight {
    FlyingElementType Type;
    Vec3 From;
    Vec3 To;
    int Count;
    std::string Icon;
  };

  // This is a plain function and not a coroutine, so the flight is written down during the call
  // and a test can read it before any time has passed. The waiting is left to Land.
  Task<> PlayFly(Ref<Node>, FlyingElementType type, Vec3 from, Vec3 to, int count, std::function<void()> onItemFlied,
                 Ref<Node>, std::string icon) override {
    Flights.push_back({type, from, to, count, std::move(icon)});
    return Land(std::move(onItemFlied), count);
  }
  Task<> Move(Ref<Node>, Vec3, Vec3, FlyConfig, Ref<Node>) override { co_return; }

  std::vector<Flight> Flights;

 private:
  // The arrivals come in one go after a second, one call for each of count. An empty callback ends
  // the loop at once. The callback is taken by value because the coroutine still needs it after
  // the wait.
  static Task<> Land(std::function<void()> onItemFlied, int count) {
    co_await Delay(1);
    for (int i = 0; onItemFlied && i < count; ++i) onItemFlied();
  }
};

class HomeStarsPanelTest : public InterfaceTest {
 protected:
  HomeStarsPanelTest() {
    RegisterGameComponents(_world.Registry());
    // The bounce curve peaks at twice the size half way and returns to 1 at the end, which is why
    // the tests expect a scale above 1.5 near the middle and exactly 1 at rest.
    Node& node = Show(R"({"name": "Stars", "size": [340, 124], "components": {"Button": {}, "HitArea": {},
        "UIHomeStarsPanel": {"_counterText": "#Label", "_panelButton": "#", "_flyingElementsRoot": "#Icon",
                             "_counterCurve": [[0, 0], [1, 1, "Linear"]],
                             "_bounceCurve": [[0, 1], [0.5, 2, "Linear"], [1, 1, "Linear"]]}},
        "children": [{"name": "Label", "size": [200, 100], "text": ""}, {"name": "Icon", "at": [-120, 0], "size": 100}]})");
    RunFrames();
    _panel = &node.RequireComponent<UIHomeStarsPanel>();
    _panel->Construct(&_flights, &_haptics);
    _panel->Initialize();
  }

  std::string Digits() const { return _panel->GetNode().Find("Label")->RequireComponent<Text>().GetText(); }
  float DigitsScale() const { return _panel->GetNode().Find("Label")->LocalScale().x; }

  SlowFlights _flights;
  FeltHaptics _haptics;
  UIHomeStarsPanel* _panel = nullptr;
};

TEST_F(HomeStarsPanelTest, ACountShowsTheNearestWholeStarHalvesToEvenAndBouncesBackToRest) {
  _panel->SetCounter(0, /*instantly=*/true, 0).Forget();
  EXPECT_EQ(Digits(), "0");
  const Task<> counting = _panel->SetCounter(1, /*instantly=*/false, 0);
  // The tween's own easing reaches one half a little before 0.3 s of its second.
  RunSeconds(0.28f);
  EXPECT_EQ(Digits(), "0");
  EXPECT_GT(DigitsScale(), 1.5f);
  RunSeconds(0.05f);
  EXPECT_EQ(Digits(), "1");
  // 0.28 + 0.05 + 0.8 s is past the one second of the count, so the task is done and the bounce
  // has settled.
  RunSeconds(0.8f);
  EXPECT_TRUE(counting.IsCompleted());
  EXPECT_EQ(DigitsScale(), 1);
}

TEST_F(HomeStarsPanelTest, ANewCountStartsFromTheLastTargetAndStopsTheOneItCutsShort) {
  _panel->SetCounter(0, /*instantly=*/true, 0).Forget();
  const Task<> first = _panel->SetCounter(10, /*instantly=*/false, 0);
  RunSeconds(0.1f);
  const Task<> second = _panel->SetCounter(20, /*instantly=*/false, 0.5f);
  // The target is taken over during the call, although the digits will not move until the delay of
  // 0.5 s is over.
  EXPECT_EQ(_panel->CurrentCount(), 20);
  RunFrames();
  // A count that is cut short completes its task instead of leaving it pending, so whoever awaits
  // it goes on.
  EXPECT_TRUE(first.IsCompleted());
  const std::string cutShort = Digits();
  EXPECT_LT(std::stoi(cutShort), 10);
  // The second waits out its delay, and the first writes nothing meanwhile.
  RunSeconds(0.4f);
  EXPECT_EQ(Digits(), cutShort);
  EXPECT_EQ(DigitsScale(), 1);
  RunSeconds(0.4f);
  // Now 0.8 s have passed since the second call, 0.3 s of them counting. The number is already at
  // least 10 because the count starts from the first one's target, not from the lower digits it
  // was stopped at.
  EXPECT_GE(std::stoi(Digits()), 10);
  RunSeconds(0.8f);
  EXPECT_TRUE(second.IsCompleted());
  EXPECT_EQ(Digits(), "20");
}

TEST_F(HomeStarsPanelTest, AWonStarFliesFromThePointIntoTheStarAndTheCountStartsAfterItsDelay) {
  _panel->SetCounter(9, /*instantly=*/true, 0).Forget();
  const Vec3 from(1, 2, 0);
  const Task<> increase = _panel->PlayIncreaseStars(10, from);
  // The haptic and the flight are both requested within the call, before the clock moves.
  EXPECT_THAT(_haptics.Felt, testing::ElementsAre(HapticPlacement::HudStarsIncrease));
  ASSERT_EQ(_flights.Flights.size(), 1u);
  const SlowFlights::Flight& flight = _flights.Flights[0];
  EXPECT_EQ(flight.Type, FlyingElementType::IncreasingStar);
  EXPECT_EQ(flight.Count, 1);
  EXPECT_EQ(flight.From, from);
  EXPECT_EQ(flight.To, _panel->GetNode().Find("Icon")->Position());
  RunSeconds(0.4f);
  EXPECT_EQ(Digits(), "9");
  // The increase is over after 1.6 s in all. The flight and the count take a second each, so they
  // must overlap: one after the other they would need two.
  RunSeconds(1.2f);
  EXPECT_TRUE(increase.IsCompleted());
  EXPECT_EQ(Digits(), "10");
}

TEST_F(HomeStarsPanelTest, BoughtStarsCountDownWhileTheyFlyAndEachArrivalRunsTheAction) {
  _panel->SetCounter(10, /*instantly=*/true, 0).Forget();
  int arrived = 0;
  // The first argument is the number to end on and the third is how many stars fly. Here three
  // stars fly while the count drops by six, from 10 to 4.
  const Task<> decrease = _panel->PlayDecreaseStars(4, Vec3(5, 0, 0), 3, [&arrived] { ++arrived; });
  ASSERT_EQ(_flights.Flights.size(), 1u);
  EXPECT_EQ(_flights.Flights[0].Type, FlyingElementType::DecreasingStar);
  EXPECT_EQ(_flights.Flights[0].Count, 3);
  RunSeconds(0.5f);
  const int midway = std::stoi(Digits());
  EXPECT_LT(midway, 10);
  EXPECT_GT(midway, 4);
  EXPECT_FALSE(decrease.IsCompleted());
  // After 1.1 s both the flight and the count are over, and the action has run once for each of
  // the three stars.
  RunSeconds(0.6f);
  EXPECT_TRUE(decrease.IsCompleted());
  EXPECT_EQ(Digits(), "4");
  EXPECT_EQ(arrived, 3);
}

TEST_F(HomeStarsPanelTest, ATapCarriesTheSourceThatThePanelIsLentTo) {
  std::vector<StarsPanelSourceType> taps;
  const Disposable watch =
      _panel->ClickButton().Subscribe([&](StarsPanelSourceType source) { taps.push_back(source); });
  _panel->SetSourceType(StarsPanelSourceType::TasksPopup);
  Tap("Stars");
  // The source is read at the moment of the tap, so the next tap reports HomePage to the same
  // subscription.
  _panel->SetDefaultSourceType();
  Tap("Stars");
  EXPECT_THAT(taps, testing::ElementsAre(StarsPanelSourceType::TasksPopup, StarsPanelSourceType::HomePage));
}

}  // namespace
}  // namespace Kelvane::Zovavod
