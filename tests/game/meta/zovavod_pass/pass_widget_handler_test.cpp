/*
 * Boots a level 24 game on the farm and checks how the pass widget handler counts newly earned
 * horseshoes, merges waiting rewards and holds input while its widgets animate. The tests write
 * the wallet balance and the last viewed values directly, then ask the handler for the outcome. An
 * animation is started either through the farm's part or by taking a widget away and giving it
 * back, and both ways return a task whose end and result are checked. A second fixture puts in an
 * animator that throws, to follow the same two ways through a failure.
 */
#include <stdexcept>

#include "core/battle_pass/battle_pass_service.hpp"
#include "core/wallet/wallet.hpp"
#include "engine/async/waits.hpp"
#include "engine/input/event_system.hpp"
#include "engine/scene/node.hpp"
#include "engine/scene/world.hpp"
#include "game/data/modules/module_tokens.hpp"
#include "game/meta/home/parts/home_zovavod_pass_part.hpp"
#include "game/meta/zovavod_pass/zovavod_pass_lto.hpp"
#include "game/meta/zovavod_pass/zovavod_pass_lto_handler.hpp"
#include "game/ui/flying/flying_elements_animator.hpp"
#include "tests/support/game_test.hpp"

namespace Kelvane::Zovavod {
namespace {

Task<> FailAfterAWhile() {
  // The failure comes only after a suspension, so the check for blocked input 0.1 seconds in runs
  // before the throw.
  co_await Delay(0.3f);
  throw std::runtime_error("the flight broke");
}

/// Flights that break on their way.
class BrokenFlights final : public IFlyingElementsAnimator {
 public:
  Task<> PlayFly(Ref<Node>, FlyingElementType, Vec3, Vec3, int, std::function<void()>, Ref<Node>,
                 std::string) override {
    return FailAfterAWhile();
  }
  Task<> Move(Ref<Node>, Vec3, Vec3, FlyConfig, Ref<Node>) override { return FailAfterAWhile(); }
};

constexpr std::string_view Winter = "zovavod_pass_winter";

/// The farm in the shipped winter season, whose stages take 0, 2, 2, 3, 3, 4 and on horseshoes.
class PassWidgetHandler : public GameTest {
 protected:
  PassWidgetHandler() { Drive("clock 70502400\nrestart --level 24\nuntil-farm 60"); }

  Core::BattlePassInfo& Pass() { return *Resolve<Core::BattlePassService>().GetBattlePassInfo(std::string(Winter)); }
  ZovavodPassLtoHandler& Handler() { return Resolve<ZovavodPassLtoHandler>(); }
  /// The pass's steps of the farm after a won level.
  Task<> PlayProgressAfterAWin() {
    auto* part = World::Current().ActiveScene().Root().GetComponentInChildren<HomeZovavodPassPart>();
    if (!part) throw std::runtime_error("The farm has no season pass part");
    // Args is a bare pointer read by a task that may outlast this call, so it points to a member
    // of the fixture and not to a local.
    return part->PlayProgress({.Args = &_win});
  }
  static bool InputBlocked() { return EventSystem::Current().IsLocked(); }
  /// The sequence asked for while no widget is there, which the widget plays as it comes back.
  Task<> PlayDeferredAfterAWin() {
    // The reference is taken before the view is removed, as the same widget is handed back below.
    const Ref<ZovavodPassLto> widget = Handler().Views().at(0);
    Handler().RemoveView(*widget);
    const Task<> asked = Handler().ShowAnimationAndUpdateValues(Ref<Node>(widget->GetNode().GetScene().Root()));
    if (!asked.IsCompleted()) throw std::runtime_error("The sequence did not wait for a widget");
    // The caller gets the task of AddView, not the one asked for above: the first is already
    // complete, and the deferred sequence runs, and may fail, in this one.
    return Handler().AddView(widget);
  }

  TokenArgs _win{.Level = 25, .Source = LevelSource::WinScreen};
  void SetHorseshoes(int count) { Resolve<Core::Wallet>().Set("horseShoe", count, "test"); }
  void Shown(int stage, int rest) {
    Pass().UserInfo.LastViewedExternalPassLevel.Set(stage);
    Pass().UserInfo.LastViewedExternalCurrencyCount.Set(rest);
  }
};

TEST_F(PassWidgetHandler, EarnedHorseshoesRunFromTheValuesShownToTheBalanceAndStopAtTheLastStage) {
  int total = 0;
  for (const Core::BattlePassStage& stage : Pass().Stages) total += stage.AmountToUnlock;
  struct Case {
    int Stage, Rest, Balance, Earned;
  };
  // What was shown is the sum of the first Stage costs plus Rest, and the result is the balance
  // minus that. For {2, 0, 5} it is 5 - (0 + 2) = 3, and for {3, 1, 5} it is 5 - (4 + 1) = 0.
  // Having seen more than the balance, as in {5, 0, 5} with 10 shown, gives 0 and not -5, and a
  // balance above the total counts only up to the total.
  for (const Case& sample : {Case{0, 0, 0, 0}, Case{0, 0, 2, 2}, Case{2, 0, 5, 3}, Case{3, 1, 5, 0}, Case{1, 1, 4, 3},
                             Case{5, 0, 5, 0}, Case{0, 0, total + 10, total}}) {
    Shown(sample.Stage, sample.Rest);
    SetHorseshoes(sample.Balance);
    EXPECT_EQ(Handler().GetNumberOfEarnedCurrency(std::string(Winter)), sample.Earned)
        << sample.Stage << " " << sample.Rest << " " << sample.Balance;
  }
}

TEST_F(PassWidgetHandler, TheWaitingRewardsCountAChestOfModesAsTheOneModeItPaysNow) {
  // Ten stages reached: the tenth paid reward is the chest of the wild west, Christmas and stars.
  SetHorseshoes(34);
  Resolve<Core::BattlePassService>().RecordActiveBattlePassProgress();
  Core::BattlePassService::MergedItems merged = Handler().GetAvailableItemsMerged(std::string(Winter));
  EXPECT_EQ(merged["wildwest"], 1);
  EXPECT_FALSE(merged.contains("christmas"));
  // A hint on the first, fifth and ninth free stages and on the first and sixth paid ones, bundles included.
  EXPECT_EQ(merged["hint"], 1 + 1 + 2 + 3 + 4) << "the hints of several stages add up";

  Resolve<Core::Wallet>().Add("wildwest", 1, "test");
  // The chest is resolved against the wallet at each call: no progress is recorded in between, yet
  // the answer changes. The earlier map is a copy and has to be fetched again.
  merged = Handler().GetAvailableItemsMerged(std::string(Winter));
  EXPECT_FALSE(merged.contains("wildwest"));
  EXPECT_EQ(merged["christmas"], 1) << "once the wild west is held, the chest pays Christmas";
}

TEST_F(PassWidgetHandler, InputWaitsForTheWidgetsAfterAWinAndIsFreeOnceTheyAreDone) {
  for (const bool deferred : {false, true}) {
    SCOPED_TRACE(deferred ? "played when the widget comes" : "played by the farm");
    // The second round needs a higher balance, since the first has already shown 3 and an
    // unchanged one would leave nothing earned to fly.
    SetHorseshoes(deferred ? 6 : 3);
    const Task<> progress = deferred ? PlayDeferredAfterAWin() : PlayProgressAfterAWin();
    Drive("wait 0.2");
    EXPECT_TRUE(InputBlocked()) << "while the horseshoes fly";
    ASSERT_TRUE(_session.RunUntil([&] { return progress.IsCompleted(); }, 10));
    // Result rethrows what the task failed with, so a broken sequence cannot pass as a finished
    // one.
    progress.Result();
    EXPECT_FALSE(InputBlocked());
  }
}

/// Flights that break on their way into the widget.
class PassWidgetHandlerWithBrokenFlights : public PassWidgetHandler {
 protected:
  PassWidgetHandlerWithBrokenFlights() {
    Replace<IFlyingElementsAnimator>(_flights);
    // The base constructor has already started a farm with the usual animator, so the game
    // restarts to build its widgets with the replaced one.
    Drive("restart --level 24\nuntil-farm 60");
  }
  BrokenFlights _flights;
};

TEST_F(PassWidgetHandlerWithBrokenFlights, AFailingAnimationOfTheWidgetsFreesInputAndTellsTheFarm) {
  for (const bool deferred : {false, true}) {
    SCOPED_TRACE(deferred ? "played when the widget comes" : "played by the farm");
    SetHorseshoes(deferred ? 6 : 3);
    const Task<> progress = deferred ? PlayDeferredAfterAWin() : PlayProgressAfterAWin();
    Drive("wait 0.1");
    EXPECT_TRUE(InputBlocked());
    ASSERT_TRUE(_session.RunUntil([&] { return progress.IsCompleted(); }, 10));
    EXPECT_THROW(progress.Result(), std::runtime_error);
    // A lock left over from the first round would also make the second round's check for blocked
    // input meaningless.
    EXPECT_FALSE(InputBlocked());
  }
}

}  // namespace
}  // namespace Kelvane::Zovavod
