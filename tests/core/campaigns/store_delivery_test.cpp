/*
 * Checks how orders that a quit left unfinished in the store are paid at a later start. The
 * fixture binds an in-memory store and a wheel offer processor into the runner world's container,
 * and the tests queue cut orders before asking the service to deliver them. Payments land in a
 * recorder, so a test can compare what was paid with what the store was told to let go. The order
 * matters: an order leaves the store after the save that remembers it is written.
 */
#include <algorithm>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "core/saves/profile_service.hpp"
#include "core/store/store.hpp"
#include "core/wheel/wheel_offer_processor.hpp"
#include "tests/support/host_test.hpp"
#include "tests/support/purchase_recorder.hpp"
#include "tests/support/runner_world.hpp"

namespace Kelvane::Core {
namespace {

using namespace Tovrik;
using testing::ElementsAre;
using testing::IsEmpty;

/// A store that keeps its orders in memory, and counts how often it is asked to let them go.
struct MemoryStore final : IStore {
  Task<StorePurchaseOutcome> Purchase(ProductDef, std::string, float, CancellationToken) override {
    return FromResult(StorePurchaseOutcome{});
  }
  Disposable LockInput() override { return {}; }
  bool FinishPurchases(const std::vector<std::string>& orders) override {
    ++Finishes;
    // Drops the orders whose id is in the list and leaves the others queued, so a test can tell a
    // released order from one that still waits.
    std::erase_if(Orders,
                  [&](const auto& order) { return std::ranges::find(orders, order.Charged.OrderId) != orders.end(); });
    return true;
  }
  std::vector<UnfinishedStorePurchase> UnfinishedPurchases() const override { return Orders; }

  std::vector<UnfinishedStorePurchase> Orders;
  int Finishes = 0;
};

class StoreDeliveryTest : public HostTest {
 protected:
  StoreDeliveryTest() {
    // The service finds the store by its interface and the wheel by the id that the campaign's
    // screen carries, so both have to be bound before an offer is raised.
    _world.App.BindInstance(_store).As<IStore>();
    _world.App.BindInstance(_wheel).As<IBonusProcessor>().WithId("wheel_offer_bundle");
    _world.Profile.BundleInfo.emplace();
    RunFrames();
  }
  ~StoreDeliveryTest() override { TovrikManager::Shutdown(); }

  /// A running wheel offer of two spins, the second from the store.
  void RunTheWheel() {
    auto campaign = std::make_shared<MixedCampaign>();
    campaign->Name = "wheel";
    campaign->Screen.Type = ScreenType::Bundle;
    campaign->Screen.ScreenId = "wheel_offer_bundle";
    // The cache name is the key of the offer's progress in BundleInfo. Spin 0 takes product 0, the
    // free one, and spin 1 takes product 1, the store's golden.
    campaign->Screen.Attributes = AttributesFromJson(Json::parse(
        R"({"campaign_result_cache": "wheel#1", "wheel_spin_list": [{"product_index": 0, "bonus_reward_index": 1},
                                                                    {"product_index": 1, "bonus_reward_index": 3}]})"));
    auto free = std::make_shared<BonusProduct>();
    free->ProductID = "free";
    auto golden = std::make_shared<InAppProduct>();
    golden->ProductID = "golden";
    golden->IsConsumable = true;
    campaign->Products = {free, golden};
    _world.Sdk.Campaigns["home"] = campaign;
    LtoInfo offer;
    offer.CampaignName = "wheel";
    offer.Spot = "home";
    offer.EndTime = Time::UtcNow() + std::chrono::hours(24);
    _world.Sdk.OnLtoDidUpdate.Raise(std::vector<LtoInfo>{offer});
    RunFrames();
  }

  void Cut(std::string order, std::string product, std::string campaign) {
    UnfinishedStorePurchase cut;
    cut.Charged = {.Result = StorePurchaseOutcome::Kind::Bought, .Price = 1.99, .OrderId = std::move(order)};
    cut.ProductId = std::move(product);
    cut.Campaign = std::move(campaign);
    // The payout travels with the order, which is why the recorder prints a quantity of 2 for
    // whatever product is named.
    cut.Payout = {{"hint", 2}};
    _store.Orders.push_back(std::move(cut));
  }

  // Each product paid, with the campaign it was paid through.
  PurchaseRecorder _payments{[](const PurchaseInfo& info) {
    return fmt::format("{} {} of {}", info.ProductId, info.Bonuses.at(0).Quantity, info.CampaignName());
  }};
  // Takes the recorder's address, and the wheel below takes references into this world, so the
  // three are declared in this order.
  RunnerWorld _world{&_payments};
  MemoryStore _store;
  WheelOfferProcessor _wheel{_world.Profile, _world.Cleaner};
};

// With CurrentStep at 1, golden is the last of the two spins, so paying it also completes the
// offer. Three orders go in, two are paid, and one call releases all three.
TEST_F(StoreDeliveryTest, AnOrderAQuitCutShortIsPaidThroughItsOfferWhichCountsItsStep) {
  RunTheWheel();
  (*_world.Profile.BundleInfo)["wheel#1"].CurrentStep = 1;
  Cut("zovavod-test-1", "golden", "wheel");
  // One the save already holds is let go unpaid, and one of no running offer is paid plainly.
  Cut("zovavod-test-2", "golden", "wheel");
  _world.Profile.DeliveredStoreOrders.insert("zovavod-test-2");
  Cut("zovavod-test-3", "hint_pack", "shop");
  _world.Service.DeliverUnfinishedStorePurchases();
  EXPECT_THAT(_payments.Applied, ElementsAre("golden 2 of ", "hint_pack 2 of "));
  EXPECT_THAT(_world.Sdk.Calls, testing::Contains("CompleteOffer wheel"));
  EXPECT_THAT(_store.Orders, IsEmpty());
  EXPECT_EQ(_store.Finishes, 1);
}

TEST_F(StoreDeliveryTest, OrdersStayWithTheStoreWhileTheSaveFailsAndManyArePaidWithOneWrite) {
  for (int order = 1; order <= 2000; ++order) Cut(fmt::format("zovavod-test-{}", order), "hint_pack", "");
  // A directory standing at the temporary file's path keeps the save from being written there.
  std::filesystem::create_directories(ProfileService::ProfilesDirectory() / "temp_Common.json");
  _world.Service.DeliverUnfinishedStorePurchases();
  EXPECT_EQ(_payments.Applied.size(), 2000u);
  EXPECT_EQ(_store.Finishes, 0);
  EXPECT_EQ(_store.Orders.size(), 2000u);
  TakeErrors();

  std::filesystem::remove_all(ProfileService::ProfilesDirectory() / "temp_Common.json");
  _world.Service.DeliverUnfinishedStorePurchases();
  // What the earlier start paid and could not save is in this save, and not paid again.
  EXPECT_EQ(_payments.Applied.size(), 2000u);
  // A single call hands back all 2000 orders once the save succeeds.
  EXPECT_EQ(_store.Finishes, 1);
  EXPECT_THAT(_store.Orders, IsEmpty());
}

}  // namespace
}  // namespace Kelvane::Core
