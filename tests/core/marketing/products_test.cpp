/*
 * Checks how campaign products become ProductDefs with payouts, and how prices read in the
 * player's language and currency. Make builds products whose "items" attribute holds JSON, from
 * which a ProductDef takes its payouts. ConvertProducts does this for a whole campaign, and logs
 * and leaves out what it refuses. Prices are built directly or read from text, and a PriceList
 * passes them on to its subscribers, again whenever the language changes.
 */
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "core/localization/string_table_localizer.hpp"
#include "core/marketing/app_campaigns.hpp"
#include "core/marketing/price_info.hpp"
#include "core/marketing/product_def.hpp"
#include "engine/ui/graphics/text.hpp"
#include "tests/support/host_test.hpp"
#include "tests/support/scene_test.hpp"

namespace Kelvane::Core {
namespace {

using namespace Tovrik;
using testing::ElementsAre;

// Malformed text throws here, so a slip in a test's own JSON does not pass for a product without
// payouts.
std::shared_ptr<const Json> Items(std::string_view text) { return std::make_shared<const Json>(Json::parse(text)); }

// Without items the product gets no "items" attribute at all, whereas "[]" gives it an empty list.
// The pointer keeps the concrete type, so a test can still set members such as IsConsumable.
template <class Product>
std::shared_ptr<Product> Make(std::string id, std::string_view items = {}) {
  auto product = std::make_shared<Product>();
  product->ProductID = std::move(id);
  if (!items.empty()) product->Context = AttributeMap{{"items", Items(items)}};
  return product;
}

std::vector<std::string> Ids(const std::vector<ProductDef>& products) {
  std::vector<std::string> ids;
  for (const ProductDef& product : products) ids.push_back(product.Id);
  return ids;
}

class ProductsTest : public HostTest {};

TEST_F(ProductsTest, EachKindOfProductHasItsSourceAndStoreKind) {
  auto consumable = Make<InAppProduct>("a");
  consumable->IsConsumable = true;
  auto promo = std::make_shared<PromoCampaign>();
  promo->Destination.Type = DestinationType::Link;
  // Builds its product from the promo's destination, which is why the type is set first: a link
  // gives the id "promo.link" checked below.
  const PromotionCampaign promotion(promo);

  struct Case {
    std::shared_ptr<const ICampaignProduct> Product;
    ProductType Type;
    ProductSource Source;
    bool Purchasable;
  };
  const Case cases[]{
      {Make<InAppProduct>("permanent"), ProductType::NonConsumable, ProductSource::InApp, true},
      {consumable, ProductType::Consumable, ProductSource::InApp, true},
      {Make<SubsProduct>("s"), ProductType::Subscription, ProductSource::Subscription, true},
      {Make<BonusProduct>("b"), ProductType::Consumable, ProductSource::Bonus, false},
      {Make<RewardProduct>("r"), ProductType::Consumable, ProductSource::RewardedVideo, false},
      {Make<InternalLinkProduct>("i"), ProductType::Consumable, ProductSource::InternalLink, false},
      {Make<ExternalLinkProduct>("e"), ProductType::Consumable, ProductSource::ExternalLink, false},
      {Make<InfoProduct>("n"), ProductType::Consumable, ProductSource::InfoProduct, false},
      {Make<CrossPromoProduct>("c"), ProductType::Consumable, ProductSource::PromoProduct, false},
      {promotion.Products[0], ProductType::Consumable, ProductSource::PromoProduct, false},
  };
  for (const Case& test : cases) {
    const ProductDef product(test.Product);
    EXPECT_EQ(product.Type, test.Type) << product.Id;
    EXPECT_EQ(product.Source, test.Source) << product.Id;
    EXPECT_EQ(product.Purchasable(), test.Purchasable) << product.Id;
    // Compares pointers: the definition keeps the very product that it was made from.
    EXPECT_EQ(product.Origin, test.Product);
  }
  EXPECT_EQ(promotion.Products[0]->ProductID, "promo.link");

  // A kind that the conversion does not know must throw and not pass for one of the others.
  struct Unknown final : ICampaignProduct {};
  EXPECT_THROW(ProductDef(std::make_shared<Unknown>()), ArgumentError);
}

TEST_F(ProductsTest, PayoutsComeFromTheItemsThatNameABonus) {
  // Four of the eight entries pay. The others have no "bonus", a number as "bonus", or are no
  // objects at all. The count "3" is read as 3, and an object as count gives 0.
  const ProductDef product(Make<BonusProduct>("b", R"([
      {"bonus": "coins", "count": 500},
      {"bonus": "hint", "count": 2, "icon": "hint_big"},
      {"bonus": "lamp", "count": "3"},
      {"bonus": "clock", "count": {"nested": 1}},
      {"count": 9}, {"bonus": 4, "count": 1}, "coins", [1]])"));
  ASSERT_TRUE(product.Payout);
  std::vector<std::string> payouts;
  for (const PayoutDef& payout : *product.Payout) payouts.push_back(fmt::format("{}={}", payout.Type, payout.Quantity));
  EXPECT_THAT(payouts, ElementsAre("coins=500", "hint=2", "lamp=3", "clock=0"));
  // Members of an item beyond the bonus and the count stay available in the payout's context.
  EXPECT_EQ((*(*product.Payout)[1].Context)["icon"], "hint_big");

  // The payout list is present but empty here, and likewise for an "items" attribute that is not a
  // list.
  EXPECT_TRUE(ProductDef(Make<BonusProduct>("no items")).Payout->empty());
  auto notAList = Make<BonusProduct>("not a list");
  notAList->Context = AttributeMap{{"items", std::string("coins")}};
  EXPECT_TRUE(ProductDef(notAList).Payout->empty());
}

TEST_F(ProductsTest, TheTextFormNamesIdKindsAndPayouts) {
  auto gems = Make<InAppProduct>("gems_small", R"([{"bonus": "coins", "count": 500}])");
  gems->IsConsumable = true;
  EXPECT_EQ(ProductDef(gems).ToString(), "gems_small (Consumable - InApp). Payout: coins=(500); ");
  EXPECT_EQ(ProductDef(Make<RewardProduct>("rv")).ToString(), "rv (Consumable - RewardedVideo). Payout: No");
  // An empty id is enough to make a product invalid.
  EXPECT_FALSE(ProductDef(Make<BonusProduct>("")).IsValid());
}

TEST_F(ProductsTest, AnEmptySlotIsLoggedAndLeftOut) {
  BonusCampaign campaign;
  campaign.Name = "gifts";
  campaign.Products = {Make<BonusProduct>("a"), nullptr, Make<BonusProduct>("b")};
  EXPECT_THAT(Ids(ConvertProducts(campaign)), ElementsAre("a", "b"));
  EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("Empty product found in 'gifts' at index 1")));

  // No campaign and a campaign of a kind without products both give no list.
  EXPECT_FALSE(GetProductsDefsFor(nullptr));
  EXPECT_FALSE(GetProductsDefsFor(std::make_shared<InterstitialCampaign>().get()));
}

TEST_F(ProductsTest, AProductThatPaysACountOutOfRangeIsLoggedAndLeftOut) {
  BonusCampaign campaign;
  campaign.Name = "gifts";
  campaign.Products = {Make<BonusProduct>("sound", R"([{"bonus": "coins", "count": 1000000}, {"bonus": "hint"}])")};
  // 2147483647 still fits a 32-bit int and is refused all the same, so the limit lies below it,
  // while the 1000000 above passes. Negative and fractional counts are refused too, also when
  // written as text.
  for (const std::string_view count : {"3e9", "2147483647", "-1", "2.5", "\"-5\"", "1e300"}) {
    campaign.Products.push_back(Make<BonusProduct>(fmt::format("count {}", count),
                                                   fmt::format(R"([{{"bonus": "coins", "count": {}}}])", count)));
  }
  // Both outer values are in order, and only the -3 of the second inner item is not. So the check
  // has to go down into nested items, and one bad count there drops the whole product.
  campaign.Products.push_back(Make<BonusProduct>(
      "inner",
      R"([{"bonus": "violet", "count": 1, "items": [{"bonus": "hint", "count": 1}, {"bonus": "revive", "count": -3}]}])"));
  EXPECT_THAT(Ids(ConvertProducts(campaign)), ElementsAre("sound"));
  const std::vector<std::string> errors = TakeErrors();
  // One error for each product but the first: eight products give seven errors.
  ASSERT_EQ(errors.size(), campaign.Products.size() - 1) << testing::PrintToString(errors);
  EXPECT_THAT(errors[0], testing::HasSubstr("The product count 3e9 of 'gifts' is refused: its payout's items/0/count"));
  // Positions in the path start at 0, so this is the second inner item of the first item.
  EXPECT_THAT(errors.back(), testing::HasSubstr("items/0/items/1/count"));
}

TEST_F(ProductsTest, ACountWrittenAsTextPaysItsNumberAndOneThatIsNoNumberPaysNone) {
  BonusCampaign campaign;
  campaign.Name = "gifts";
  // A count that is no number pays 0 and is not reported, unlike a number out of range, which
  // costs the product its place.
  campaign.Products = {
      Make<BonusProduct>("gift", R"([{"bonus": "coins", "count": "500"}, {"bonus": "hint", "count": {}},
                                                      {"bonus": "shuffle", "count": "many"}])")};
  const std::vector<ProductDef> products = ConvertProducts(campaign);
  ASSERT_EQ(products.size(), 1u);
  EXPECT_EQ(products[0].ToString(), "gift (Consumable - Bonus). Payout: coins=(500); hint=(0); shuffle=(0); ");
  EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(ProductsTest, FilteringKeepsTheProductsThatPayTheType) {
  std::vector<ProductDef> products{
      ProductDef(Make<BonusProduct>("coins and gems", R"([{"bonus": "coins", "count": 1}, {"bonus": "gems"}])")),
      ProductDef(Make<BonusProduct>("gems", R"([{"bonus": "gems", "count": 1}])")),
      ProductDef(Make<BonusProduct>("empty", "[]")),
      ProductDef("no list", ProductType::Consumable, ProductSource::Custom, std::nullopt, std::nullopt),
      ProductDef(Make<BonusProduct>("Coins", R"([{"bonus": "Coins", "count": 1}])")),
  };
  std::vector<ProductDef> all = products;
  // An empty type filters nothing.
  FilterProducts(all, "");
  EXPECT_EQ(all.size(), products.size());
  // "coins and gems" stays because one of its payouts matches. "no list" stays as well, since its
  // payouts are not known, while a list that is present but empty drops its product. Case counts,
  // so "Coins" is no match.
  FilterProducts(products, "coins");
  EXPECT_THAT(Ids(products), ElementsAre("coins and gems", "no list"));
}

TEST_F(ProductsTest, APriceReadsInThePlayersLanguageWithItsCurrencysSignOrFallsBack) {
  struct Case {
    PriceInfo Price;
    std::string Text;
  };
  // The language decides the separators and the side on which the sign stands; the currency
  // decides the sign and the decimals, of which the yen has none. The franc is written with its
  // code. An empty language reads like English here. An empty, unknown or lower-case currency code
  // gives the label instead.
  const Case cases[]{
      {{0.99, "EUR", "Buy", "en"}, "€0.99"},        {{0.99, "EUR", "Buy", "de"}, "0,99 €"},
      {{1234.5, "EUR", "Buy", "de"}, "1.234,50 €"}, {{1234.5, "EUR", "Buy", "en"}, "€1,234.50"},
      {{4.99, "USD", "Buy", "de"}, "4,99 $"},       {{4.99, "USD", "Buy", ""}, "$4.99"},
      {{2.5, "CHF", "Buy", "en"}, "CHF 2.50"},      {{120, "JPY", "Buy", "de"}, "120 ¥"},
      {{120, "JPY", "Buy", "en"}, "¥120"},          {{4.99, "", "Buy", "en"}, "Buy"},
      {{4.99, "XYZ", "Buy", "en"}, "Buy"},          {{4.99, "usd", "Buy", "en"}, "Buy"},
  };
  // A null font means that no sign is checked against what a font can draw.
  for (const Case& test : cases)
    EXPECT_EQ(test.Price.GetPriceString(nullptr), test.Text)
        << test.Price.IsoCurrencyCode << " " << test.Price.Language;
}

TEST_F(ProductsTest, APriceListsTextReadsExactlyInItsCurrencyOrNotAtAll) {
  const struct {
    std::string_view Text;
    std::string Currency;
    std::string Amount;
  } read[]{{"2.99", "EUR", "2.99"},
           {"3", "EUR", "3.00"},
           {"0.5", "USD", "0.50"},
           {"120", "JPY", "120"},
           {"99999.99", "CHF", "99999.99"}};
  // The amount is filled up to the decimals of its currency: "3" becomes 3.00 in euros, and "120"
  // stays as it is in yen.
  for (const auto& [text, currency, amount] : read) {
    const std::optional<PriceInfo> price = PriceInfo::Read(text, currency);
    ASSERT_TRUE(price) << text;
    EXPECT_EQ(price->IsoCurrencyCode, currency);
    EXPECT_EQ(price->GetAmountString(), amount);
    EXPECT_EQ(price->DefaultLabel, "");
  }
  EXPECT_EQ(PriceInfo::Read("2.99", "EUR")->Price, 2.99);

  // Nothing is rounded or repaired: 2.999 has a decimal too many for the euro, and 1.5 has one too
  // many for the yen. Digits are needed on both sides of a point, and signs, commas, exponents and
  // spaces are refused. So are an amount that is too large and a code that is unknown or in lower
  // case.
  const std::pair<std::string_view, std::string> refused[]{{"2.999", "EUR"},
                                                           {"1.5", "JPY"},
                                                           {"", "EUR"},
                                                           {".99", "EUR"},
                                                           {"2.", "EUR"},
                                                           {"-1", "EUR"},
                                                           {"2,99", "EUR"},
                                                           {"1e3", "EUR"},
                                                           {" 2.99", "EUR"},
                                                           {"2.99", "QQQ"},
                                                           {"99999999999999", "EUR"},
                                                           {"2.99", "eur"}};
  for (const auto& [text, currency] : refused) EXPECT_FALSE(PriceInfo::Read(text, currency)) << text << " " << currency;
}

class PriceListTest : public SceneTest {};

TEST_F(PriceListTest, ItsPricesFollowThePlayersLanguageAsItChanges) {
  StringTables tables;
  tables.SelectedLocale.Set(StringTables::AvailableLocales()[0]);
  StringTableLocalizer localizer(tables);
  PriceList prices(localizer);
  std::vector<std::string> shown;
  // Subscribing delivers the current value at once, which is the "Buy" at the head of the expected
  // list. The report and the change of language then add one text each.
  const Disposable watch =
      prices.PriceOf("pack").Subscribe([&](const PriceInfo& price) { shown.push_back(price.GetPriceString(nullptr)); });
  prices.ReportPrice("pack", {.Price = 2.99, .IsoCurrencyCode = "EUR"});
  const auto german = std::ranges::find(StringTables::AvailableLocales(), "de", &Locale::Code);
  ASSERT_NE(german, StringTables::AvailableLocales().end());
  tables.SelectedLocale.Set(*german);
  EXPECT_THAT(shown, ElementsAre("Buy", "€2.99", "2,99 €"));
  // A product without a reported price shows the label in the language now selected.
  EXPECT_EQ(prices.PriceOf("unpriced").Value().GetPriceString(nullptr), "Kaufen");
}

TEST_F(PriceListTest, APriceThatItsTextsFontCannotDrawIsWrittenWithItsCode) {
  // The game's fonts have the signs of the larger markets but not the won's or the rupee's.
  const struct {
    std::string Code;
    std::string Language;
    std::string Text;
  } cases[]{{"EUR", "de", "4,99 €"}, {"GBP", "en", "£4.99"}, {"KRW", "en", "4.99 KRW"}, {"INR", "de", "4.99 INR"}};
  Text text;
  for (const char* style : {"title", "body"}) {
    // The style decides the font, so it has to be set before GetFont is called below.
    text.SetStyle(style);
    // The form with the code keeps the decimal point even in German: 4.99 INR beside 4,99 €.
    for (const auto& [code, language, shown] : cases)
      EXPECT_EQ((PriceInfo{4.99, code, "Buy", language}.GetPriceString(&text.GetFont())), shown)
          << style << " " << code;
  }
}

TEST_F(ProductsTest, AMultipliedPriceReadsDifferentlyOnlyWhenItCan) {
  std::string text;
  EXPECT_TRUE(PriceExtensions::TryModifyPrice({2.5, "USD", "Buy"}, nullptr, 2, text));
  EXPECT_EQ(text, "$5.00");

  // The text is written even when the result is false: without a currency it becomes the label.
  EXPECT_FALSE(PriceExtensions::TryModifyPrice({2.5, "", "Buy"}, nullptr, 2, text));
  EXPECT_EQ(text, "Buy");
  // A factor of 1 gives the same price, so there is nothing different to show.
  EXPECT_FALSE(PriceExtensions::TryModifyPrice({2.5, "USD", "Buy"}, nullptr, 1, text));
}

}  // namespace
}  // namespace Kelvane::Core
