#include "core/refill/refill_service.hpp"
#include "core/wallet/wallet.hpp"
#include "engine/input/event_system.hpp"
#include "engine/ui/graphics/text.hpp"
#include "engine/ui/inspection.hpp"
#include "game/data/modules/module_tokens.hpp"
#include "tests/support/game_test.hpp"

namespace Kelvane::Core {
namespace {

class RefillTest : public GameTest {
 protected:
  void SetUp() override { Drive("restart --level 2\nuntil Play\nwait 0.1"); }

  void Gain(int stars) { Resolve<Wallet>().Add("star", stars, "test"); }
  int Shown() { return std::stoi(Inspection::FindVisible("Stars/Label")->RequireComponent<Text>().GetText()); }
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

TEST_F(RefillTest, LeavingTheModuleInMidFlightReleasesEverything) {
  Gain(3);
  Resolve<RefillService>().SetCurrencyDelay("star", 60);
  Drive("wait 1");
  Resolve<Zovavod::MetaModuleToken>().Finish({});
  Drive("until Pause");

  EXPECT_FALSE(Resolve<RefillService>().InProgress());
  EXPECT_FALSE(Inspection::FindVisible("FlyingStar"));
}

TEST_F(RefillTest, StarOfAWinFliesIntoTheFarmsCounter) {
  const int start = Shown();
  Drive("tap Play\nuntil-level\nplay\nuntil WinPopup/Continue\ntap Continue\nuntil FlyingStar");
  EXPECT_EQ(Shown(), start);

  // A player of the first levels is shown the area's tasks.
  Drive("until LocationTasksPopup/Close\ntap LocationTasksPopup/Close\nuntil Play");
  EXPECT_EQ(Shown(), start + 1);
}

}  // namespace
}  // namespace Kelvane::Core
