#include "core/battle_pass/battle_pass_service.hpp"
#include "core/wallet/wallet.hpp"
#include "game/meta/zovavod_pass/zovavod_pass_lto_handler.hpp"
#include "tests/support/game_test.hpp"

namespace Kelvane::Zovavod {
namespace {

constexpr std::string_view Winter = "zovavod_pass_winter";

/// The farm in the shipped winter season, whose stages take 0, 2, 2, 3, 3, 4 and on horseshoes.
class PassWidgetHandler : public GameTest {
 protected:
  PassWidgetHandler() { Drive("clock 70502400\nrestart --level 24\nuntil-farm 60"); }

  Core::BattlePassInfo& Pass() { return *Resolve<Core::BattlePassService>().GetBattlePassInfo(std::string(Winter)); }
  ZovavodPassLtoHandler& Handler() { return Resolve<ZovavodPassLtoHandler>(); }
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
  merged = Handler().GetAvailableItemsMerged(std::string(Winter));
  EXPECT_FALSE(merged.contains("wildwest"));
  EXPECT_EQ(merged["christmas"], 1) << "once the wild west is held, the chest pays Christmas";
}

}  // namespace
}  // namespace Kelvane::Zovavod
