/*
 * Checks what a chest pays when its rule is the one named in Rule and when it is another string.
 * The fixture puts a wallet over a small config, and Pays reduces the answer of ItemsOf to type
 * names. The test changes that wallet step by step, so an expectation depends on the balances and
 * ownership set before it.
 */
#include "game/data/zovavod_pass/zovavod_pass_chest_handler.hpp"

#include "core/config/common_config.hpp"
#include "core/config/remote_config_service.hpp"
#include "core/profile/common_profile.hpp"
#include "core/wallet/wallet.hpp"
#include "tests/support/host_test.hpp"

namespace Kelvane::Zovavod {
namespace {

using Core::BattlePassStageRewardItem;

class ZovavodPassChestHandlerTest : public HostTest {
 protected:
  ZovavodPassChestHandlerTest() {
    // christmas is both a currency and a non-consumable, which lets the test hold it by ownership
    // alone, without a balance.
    ReadJson(_config, R"({"Currencies": [{"Name": "halloween"}, {"Name": "christmas"}, {"Name": "valentine"}],
                       "NonConsumables": [{"Name": "christmas"}]})",
             JsonMode::Config);
  }

  /// The types of what a chest of these items pays.
  std::vector<std::string> Pays(std::string_view rule, std::vector<std::string> types) {
    std::vector<BattlePassStageRewardItem> items;
    for (std::string& type : types) items.push_back({std::move(type), 1});
    std::vector<std::string> paid;
    for (const BattlePassStageRewardItem& item : _chest.ItemsOf({std::string(rule), items})) paid.push_back(item.Type);
    return paid;
  }

  // The order of these members matters: the wallet is built from the three above it, and the chest
  // from the wallet.
  Core::CommonConfig _config;
  Core::CommonProfile _profile;
  Core::RemoteConfigService _remote{nullptr, {}};
  Core::Wallet _wallet{_config, _profile, _remote, {}};
  ZovavodPassChestHandler _chest{_wallet};
  static constexpr std::string_view Rule = "not_claimed_event_reward_asc";
};

TEST_F(ZovavodPassChestHandlerTest, AChestOfModesPaysTheFirstModeNotHeldYet) {
  using testing::ElementsAre;
  _wallet.Set("halloween", 1, "test");
  EXPECT_THAT(Pays(Rule, {"halloween", "christmas", "valentine"}), ElementsAre("christmas"));
  EXPECT_THAT(Pays(Rule, {"coins", "halloween"}), ElementsAre("coins")) << "what is no mode is never held";
  EXPECT_THAT(Pays(Rule, {}), testing::IsEmpty());

  _wallet.SetOwned({{"christmas", true}}, "test");
  EXPECT_THAT(Pays(Rule, {"halloween", "christmas", "valentine"}), ElementsAre("valentine"))
      << "the rule is asked afresh each time, and an owned mode is held as a counted one is";
  _wallet.Set("valentine", 2, "test");
  // Two modes now have a balance and christmas is owned, so none is left to pay and the whole list
  // comes back in its order.
  EXPECT_THAT(Pays(Rule, {"halloween", "christmas", "valentine"}), ElementsAre("halloween", "christmas", "valentine"));
  _wallet.Set("halloween", 0, "test");
  EXPECT_THAT(Pays(Rule, {"halloween", "christmas"}), ElementsAre("halloween"));

  EXPECT_THAT(Pays("Not_Claimed_Event_Reward_Asc", {"christmas", "halloween"}), ElementsAre("christmas", "halloween"))
      << "only the exact name is the rule";
  EXPECT_THAT(Pays("violet", {"valentine", "halloween"}), ElementsAre("valentine", "halloween"));
}

}  // namespace
}  // namespace Kelvane::Zovavod
