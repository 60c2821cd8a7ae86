/*
 * Feeds small store plans to ReadStorePrices and checks both halves of its answer: the prices it
 * returns and the errors it reports. A price that is left out must also show up in TakeErrors with
 * the file and the path of the value.
 */
#include "core/store/placeholder_store.hpp"

#include "tests/support/host_test.hpp"

namespace Kelvane::Core {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Key;

class StorePricesTest : public HostTest {};

TEST_F(StorePricesTest, APriceThatDoesNotReadCostsOnlyItsProductAndNamesItsFileAndNode) {
  const TovrikPlugin::PlanStore store{.Currency = "EUR",
                                      .Prices = {{"pack", "2.99"}, {"odd", "2.999"}, {"chest", "10"}}};
  const std::map<std::string, PriceInfo> prices = ReadStorePrices(store, "campaigns.json");
  // The map is ordered by key, so chest comes before pack although the plan lists it last; odd,
  // with its three decimals, gets no entry at all.
  EXPECT_THAT(prices, ElementsAre(Key("chest"), Key("pack")));
  EXPECT_EQ(prices.at("pack"), (PriceInfo{.Price = 2.99, .IsoCurrencyCode = "EUR"}));
  EXPECT_EQ(prices.at("chest").GetAmountString(), "10.00");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("campaigns.json: store.prices.odd: \"2.999\" is no price in EUR")));
}

TEST_F(StorePricesTest, ACurrencyThatNoMarketPaysInPricesNothing) {
  const TovrikPlugin::PlanStore store{.Currency = "QQQ", .Prices = {{"pack", "2.99"}}};
  EXPECT_THAT(ReadStorePrices(store, "campaigns.json"), IsEmpty());
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("campaigns.json: store.currency: the store has no \"QQQ\"")));
}

}  // namespace
}  // namespace Kelvane::Core
