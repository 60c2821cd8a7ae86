/*
 * Follows a purchase through two stages. PurchaseHandler passes it to the handlers bound in the
 * app's container and in loaded modules, then announces it; TransactionsTracker pays a product
 * into the wallet and reports income and spending to the SDK. The handler tests read one log
 * shared by the recorders and the announcement, which shows the order of the calls. The tracker
 * tests read the wallet's balances and the text lines that the fake platform keeps of its calls.
 */
#include <nlohmann/json.hpp>

#include "core/campaigns/transactions_tracker.hpp"
#include "core/config/common_config.hpp"
#include "core/config/remote_config_service.hpp"
#include "core/marketing/purchase_handler.hpp"
#include "core/modules/module_history.hpp"
#include "core/profile/common_profile.hpp"
#include "engine/di/container.hpp"
#include "tests/support/fake_tovrik_platform.hpp"
#include "tests/support/host_test.hpp"
#include "tests/support/purchase_recorder.hpp"

namespace Kelvane::Core {
namespace {

using namespace Tovrik;
using testing::ElementsAre;
using testing::IsEmpty;

/// Notes each purchase it gets under the handler's name.
PurchaseRecorder::Line Named(std::string name) {
  // The name is captured by value because the returned function outlives this call and its
  // argument.
  return [name](const PurchaseInfo& info) { return name + " " + info.ProductId; };
}

ProductDef Product(std::string id, ProductType type, ProductSource source, std::vector<PayoutDef> payouts) {
  return {std::move(id), type, source, std::move(payouts), std::nullopt};
}

class PurchaseHandlerTest : public HostTest {
 protected:
  PurchaseHandlerTest() {
    // The bindings are made before the handler is built from the app's container. The module's
    // container is a child of the app's, so a lookup through it could reach the app's handlers a
    // second time, and the tests check that each still runs once.
    _app.BindInstance(_inBoth).As<IPurchaseHandler>();
    _app.BindInstance(_appOnly).As<IPurchaseHandler>();
    _module.BindInstance(_moduleOnly).As<IPurchaseHandler>();
    _handler = std::make_unique<PurchaseHandler>(_app, _history);
    // The announcement writes to the same log as the recorders, so a test sees that it comes after
    // the handlers.
    _announcement = _handler->AppliedPurchase().Subscribe(
        [this](const PurchaseInfo& info) { _log.push_back("announced " + info.ProductId); });
  }

  void Apply(std::string id) {
    _handler->ApplyPurchase(
        {Product(std::move(id), ProductType::Consumable, ProductSource::Bonus, {}), "spot", nullptr});
  }

  // Declared ahead of the recorders, which hold its address, so it is made before them and
  // destroyed after them.
  std::vector<std::string> _log;
  PurchaseRecorder _inBoth{Named("both"), &_log};
  PurchaseRecorder _appOnly{Named("app"), &_log};
  PurchaseRecorder _moduleOnly{Named("module"), &_log};
  Container _app;
  Container _module{&_app};
  ModuleHistory _history;
  std::unique_ptr<PurchaseHandler> _handler;
  // Declared last and therefore destroyed first, before the handler it listens to and the log it
  // writes to.
  Disposable _announcement;
};

// The app's handlers run before the module's. "module" appears for the second purchase alone, the
// one made between loading and unloading.
TEST_F(PurchaseHandlerTest, EveryHandlerOfTheLoadedModulesGetsEachPurchaseOnce) {
  Apply("first");
  _history.SendModuleLoaded(_module);
  Apply("second");
  _history.SendModuleUnloaded(_module);
  Apply("third");
  EXPECT_THAT(_log, ElementsAre("both first", "app first", "announced first",                      //
                                "both second", "app second", "module second", "announced second",  //
                                "both third", "app third", "announced third"));
}

TEST_F(PurchaseHandlerTest, AFailingHandlerIsLoggedAndTheOthersStillRun) {
  PurchaseRecorder broken(Named("broken"), &_log);
  broken.Throws = true;
  _module.BindInstance(broken).As<IPurchaseHandler>();
  _history.SendModuleLoaded(_module);
  // The handlers were taken up when the module loaded, so unbinding them afterwards changes
  // nothing: "module gift" is still expected below.
  _module.Unbind<IPurchaseHandler>();
  Apply("gift");
  // The broken handler leaves no line of its own. Its exception stops neither the module's other
  // handler nor the announcement, and it ends up in the error log.
  EXPECT_THAT(_log, ElementsAre("both gift", "app gift", "module gift", "announced gift"));
  EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("failed to apply gift")));
}

TEST_F(PurchaseHandlerTest, AProductThatPaysWhatIsNotACountIsRefusedWithItsReason) {
  // One count is beyond a signed 32-bit integer, one is negative and one is not whole. The float
  // 3e9 is exact, so it prints as 3000000000. The hint payout before it is fine, yet the empty log
  // shows that the product is refused as a whole and reaches no handler.
  for (const float count : {3e9F, -2.0F, 0.5F}) {
    _handler->ApplyPurchase({Product("odd", ProductType::Consumable, ProductSource::InApp,
                                     {{"hint", 1, nullptr}, {"coins", count, nullptr}}),
                             "spot", nullptr});
  }
  EXPECT_THAT(_log, IsEmpty());
  EXPECT_THAT(TakeErrors(),
              ElementsAre(testing::HasSubstr("odd is refused: it pays 3000000000 of coins"),
                          testing::HasSubstr("pays -2 of coins"), testing::HasSubstr("pays 0.5 of coins")));
}

// Naming a feature turns the source into Custom, even though the product itself says Bonus. With a
// null campaign the name is empty and the type has no value. Two infos built alike are equal, and
// the feature's name is enough to make them differ.
TEST(PurchaseInfo, AFeaturesOwnGrantCarriesItsSource) {
  const ProductDef product = Product("stage", ProductType::Consumable, ProductSource::Bonus, {{"coins", 5, nullptr}});
  const PurchaseInfo info(product, "bar", "EndlessPromoProgressBar", nullptr);
  EXPECT_EQ(info.Source, ProductSource::Custom);
  EXPECT_EQ(info.CustomProductSource, "EndlessPromoProgressBar");
  EXPECT_EQ(info.CampaignName(), "");
  EXPECT_FALSE(info.CampaignType());
  EXPECT_EQ(PurchaseInfo(product, "bar", nullptr), PurchaseInfo(product, "bar", nullptr));
  EXPECT_FALSE(PurchaseInfo(product, "bar", nullptr) == info);
}

class TransactionsTrackerTest : public HostTest {
 protected:
  TransactionsTrackerTest() {
    ReadJson(_config, R"({"Currencies": [{"Name": "coins"}, {"Name": "hint"}, {"Name": "quiet", "TrackExpense": false}],
                          "NonConsumables": [{"Name": "noads"}, {"Name": "pass"}]})",
             JsonMode::Config);
    // The wallet loads before the tracker that is built on it. Forget drops the tasks without
    // waiting, and the tests go straight on without running a frame.
    _wallet.Load().Forget();
    _tracker.Load().Forget();
  }
  // The installed platform is global and would outlast the test. This body runs before the members
  // are destroyed, so the wallet and tracker still exist during the shutdown.
  ~TransactionsTrackerTest() override { TovrikManager::Shutdown(); }

  // Members are made in the order they are declared: the platform is installed first, and the
  // wallet gets its config, profile and remote config before the tracker gets the wallet.
  FakeTovrikPlatform& _sdk = FakeTovrikPlatform::Install();
  CommonConfig _config;
  CommonProfile _profile;
  RemoteConfigService _remote{nullptr, {}};
  Wallet _wallet{_config, _profile, _remote, std::vector<WalletEnumeration*>()};
  TransactionsTracker _tracker{_wallet};
};

TEST_F(TransactionsTrackerTest, AGrantedProductPaysOnceWithItsSourceAndReportsItsProductOnce) {
  _tracker.ApplyPurchase(
      {Product("gift", ProductType::Consumable, ProductSource::Bonus, {{"coins", 100, nullptr}, {"hint", 2, nullptr}}),
       "spot", nullptr});
  _tracker.ApplyPurchase(
      {Product("video", ProductType::Consumable, ProductSource::RewardedVideo, {{"hint", 1, nullptr}}), "spot",
       nullptr});
  _wallet.Add("coins", 5, "level");
  EXPECT_EQ(_wallet.Currencies.Get("coins").Value(), 105);
  EXPECT_EQ(_wallet.Currencies.Get("hint").Value(), 3);
  // Each entry reads as the amount added and the balance after it: hint goes up 2 to 2, then 1 to
  // 3. The last income has no product part, so the record of a purchase is used up by that
  // purchase's own income.
  EXPECT_THAT(_sdk.Calls, ElementsAre("TrackIncomeTransaction Bonus coins+100=100 hint+2=2 product=gift/null/null",
                                      "TrackIncomeTransaction Ad hint+1=3 product=video/null/null",
                                      "TrackIncomeTransaction level coins+5=105"));
}

TEST_F(TransactionsTrackerTest, ABalancesStartingValueIsNoIncomeOnlyWhatIsPaidIs) {
  // Currencies[1] is hint. Its default is raised after the wallet has loaded and still counts: 3
  // and the 1 paid make 4, while the report names the 1 alone.
  _config.Currencies[1].Default = 3;
  _wallet.Add("hint", 1, "CardsSetCompleted");
  EXPECT_EQ(_wallet.Currencies.Get("hint").Value(), 4);
  EXPECT_THAT(_sdk.Calls, ElementsAre("TrackIncomeTransaction CardsSetCompleted hint+1=4"));
}

TEST_F(TransactionsTrackerTest, PermanentProductsAndSubscriptionsMakeThePlayerTheOwner) {
  _tracker.ApplyPurchase({ProductType::NonConsumable,
                          ProductSource::InApp,
                          "noads",
                          "$1.99",
                          1.99,
                          "USD",
                          "store",
                          {},
                          nullptr,
                          {{"noads", 1, nullptr}},
                          std::nullopt});
  // A subscription is owned in the same way as a permanent product: its payout names an entry of
  // the config's NonConsumables, which becomes true and is reported as 1.
  _tracker.ApplyPurchase({ProductType::Subscription,
                          ProductSource::Subscription,
                          "pass",
                          "$4.99",
                          4.99,
                          "USD",
                          "store",
                          {},
                          nullptr,
                          {{"pass", 1, nullptr}},
                          std::nullopt});
  EXPECT_TRUE(_wallet.NonConsumables.Get("noads").Value());
  EXPECT_TRUE(_wallet.NonConsumables.Get("pass").Value());
  EXPECT_THAT(_sdk.Calls, ElementsAre("TrackIncomeTransaction InApp noads+1=1 product=noads/$1.99/USD",
                                      "TrackIncomeTransaction Subscription pass+1=1 product=pass/$4.99/USD"));
  // The subscription's record went with its own income, not with the next one.
  _wallet.Add("coins", 1, "level");
  EXPECT_EQ(_sdk.Calls.back(), "TrackIncomeTransaction level coins+1=1");
}

TEST_F(TransactionsTrackerTest, SpendingIsReportedWhereTheCurrencyTracksIt) {
  _wallet.Add({{"coins", 80}, {"quiet", 10}}, "gift");
  // Drops the income lines of the gift above, so the list below starts with the spending.
  _sdk.Calls.clear();
  _wallet.Remove({{"coins", 50}, {"quiet", 5}}, "shop");
  _wallet.Add("coins", 0, "nothing");
  _tracker.ApplyPurchase({Product("custom", ProductType::Consumable, ProductSource::Custom, {{"coins", 1, nullptr}}),
                          "bar", "EndlessPromoProgressBar", nullptr});
  // Coins go from 80 to 30, and the custom grant brings them to 31 under the feature's name. The 5
  // taken from "quiet" are missing because its TrackExpense is false, and adding 0 coins reports
  // nothing.
  EXPECT_THAT(_sdk.Calls,
              ElementsAre("TrackExpenseTransaction coins-50=30",
                          "TrackIncomeTransaction EndlessPromoProgressBar coins+1=31 product=custom/null/null"));
}

}  // namespace
}  // namespace Kelvane::Core
