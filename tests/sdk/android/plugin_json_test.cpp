/*
 * Checks how the JSON answers of the plugin become products, offers, attributes and content items.
 * Product lists and content lists are refused as a whole with PluginAnswerError when an entry does
 * not read, while a list of offers gives up only the bad entry. Numbers and flags may come as
 * text, and several tests rely on that.
 */
#include "sdk/android/plugin_json.hpp"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/base/log.hpp"

namespace Kelvane::Tovrik {
namespace {

using testing::HasSubstr;

// Builds a list of one product. The type goes in as raw JSON, so a test can pass a number or a
// quoted string, and the extra text has to begin with its own comma. The doubled braces are how
// fmt writes a single one.
std::string Product(std::string_view type, std::string_view extra = "") {
  return fmt::format(R"([{{"productId": "p", "productContext": {{"items": []}}, "productType": {}{}}}])", type, extra);
}

TEST(PluginJson, EachProductTypeMakesItsKindOfProduct) {
  // A cast to a reference throws when the product is of another kind, so these lines check the
  // kind and the value together. Types 0 and 1 make the same class and differ in IsConsumable.
  EXPECT_TRUE(dynamic_cast<InAppProduct&>(*ParseCampaignProducts(Product("0")).at(0)).IsConsumable);
  EXPECT_FALSE(dynamic_cast<InAppProduct&>(*ParseCampaignProducts(Product("1")).at(0)).IsConsumable);
  EXPECT_TRUE(dynamic_cast<SubsProduct*>(ParseCampaignProducts(Product("2")).at(0).get()));
  // Both the type "3" and the count "2" are strings here and still read as numbers.
  EXPECT_EQ(dynamic_cast<RewardProduct&>(*ParseCampaignProducts(Product("\"3\"", R"(, "count": "2")")).at(0)).Count, 2);
  EXPECT_TRUE(dynamic_cast<BonusProduct*>(ParseCampaignProducts(Product("4")).at(0).get()));
  EXPECT_EQ(
      dynamic_cast<ExternalLinkProduct&>(*ParseCampaignProducts(Product("6", R"(, "link": "https://x")")).at(0)).Link,
      "https://x");
  const auto promo = ParseCampaignProducts(Product("8", R"(, "promoAppPackageName": "a.b", "promoAppUrl": "u")"));
  EXPECT_EQ(dynamic_cast<CrossPromoProduct&>(*promo.at(0)).BundleId, "a.b");
  EXPECT_EQ(dynamic_cast<CrossPromoProduct&>(*promo.at(0)).PromoUrl, "u");
}

TEST(PluginJson, AProductKeepsItsPayoutAndCard) {
  // The attributes are a string that holds JSON of its own, so they are parsed a second time; the
  // context is a plain object.
  const auto products = ParseCampaignProducts(R"([{"productId": "video", "productType": 3, "count": 1,
      "productContext": {"items": [{"bonus": "hint", "count": 1}]},
      "cardCreative": {"attributes": "{\"x\": 1}", "title": "T", "labelText": "L",
                       "resource": {"type": 0, "url": "https://p.png"}, "actionButton": "A", "closeButton": "C"}}])");
  const ICampaignProduct& product = *products.at(0);
  EXPECT_EQ(product.ProductID, "video");
  ASSERT_TRUE(product.Context);
  // A list has no simple value to become, so it is kept as shared JSON, while the number in the
  // attributes below becomes an int64_t.
  EXPECT_TRUE(std::holds_alternative<std::shared_ptr<const Json>>(product.Context->at("items")));
  ASSERT_TRUE(product.Creative);
  EXPECT_EQ(product.Creative->Title, "T");
  EXPECT_EQ(std::get<int64_t>(product.Creative->Attributes->at("x")), 1);
  EXPECT_EQ(product.Creative->Resource->Url, "https://p.png");
}

TEST(PluginJson, AnswersThatDoNotReadAreRefused) {
  // Each text is paired with a part of the message it must give. 9 and -2 are integers without a
  // product, 3.5 is no integer, and 4294967296 is 2^32, too large for 32 bits. The count is asked
  // for with type 3, though type 0 reads without one.
  const struct {
    std::string Text;
    std::string Message;
  } cases[] = {
      {Product("9"), "Invalid product type: 9"},
      {Product("-2"), "Invalid product type: -2"},
      {Product("3.5"), "\"productType\" is not a 32-bit integer"},
      {Product("3"), "\"count\" was not present"},
      {Product("3", R"(, "count": 4294967296)"), "\"count\" is not a 32-bit integer"},
      {R"([{"productId": "p", "productType": 0}])", "\"productContext\" was not present"},
      {R"([{"productContext": {}, "productType": 0}])", "\"productId\" was not present"},
      {R"({"productId": "p"})", "not a list"},
      {"[1]", "Expected an object"},
      {"[", "not JSON"},
      {Product("0", R"(, "cardCreative": {"title": "T"})"), "\"attributes\" was not present"},
  };
  for (const auto& [text, message] : cases) {
    try {
      ParseCampaignProducts(text);
      // Reached only when the text was accepted, which is the failure here.
      ADD_FAILURE() << text;
    } catch (const PluginAnswerError& failure) {
      EXPECT_THAT(failure.what(), HasSubstr(message)) << text;
    }
  }
}

TEST(PluginJson, AContextThatIsNoObjectIsNone) {
  // The key has to be there, as the cases above show, but a value of the wrong kind only leaves
  // the product without a context.
  const auto products = ParseCampaignProducts(R"([{"productId": "p", "productContext": "text", "productType": 4}])");
  EXPECT_FALSE(products.at(0)->Context);
}

// The null attributes and resource are allowed, and the timer fields are text that has to read as
// a flag and a number.
constexpr std::string_view Offer = R"({"name": "sale", "spot": "mainLto1", "startTimeSec": 100, "endTimeSec": 200,
    "badgeCreative": {"attributes": null, "tag": "t", "title": "Sale", "labelText": "l", "resource": null,
                      "placeholder": "p", "hasTimer": "TRUE", "lastMinutesTimer": "30"}})";

TEST(PluginJson, AnOfferReadsItsWindowAndBadge) {
  const auto offers = ParseLtoItemsList(fmt::format("[{0}, {0}]", Offer));
  // The same offer stands in the list twice and comes out once.
  ASSERT_EQ(offers.size(), 1u);
  EXPECT_EQ(offers[0].CampaignName, "sale");
  EXPECT_EQ(offers[0].StartTime, DateTime::FromUnix(std::chrono::seconds(100)));
  EXPECT_EQ(offers[0].EndTime, DateTime::FromUnix(std::chrono::seconds(200)));
  EXPECT_TRUE(offers[0].BadgeCreative.HasTimer);
  EXPECT_EQ(offers[0].BadgeCreative.LastMinutesTimer, 30);
  EXPECT_FALSE(offers[0].BadgeCreative.Attributes);
}

TEST(PluginJson, ABadOfferCostsOnlyItself) {
  Log::SetPrinting(false);
  std::string late(Offer);
  // 2147483648 is one more than a 32-bit integer holds, so the first copy does not read and the
  // good one of the same name is what remains.
  late.replace(late.find("100"), 3, "2147483648");
  const auto offers = ParseLtoItemsList(fmt::format("[{}, {}]", late, Offer));
  // Printing is turned on again before the ASSERT, which leaves the test at once when it fails and
  // would keep the log silent for later tests.
  Log::SetPrinting(true);
  ASSERT_EQ(offers.size(), 1u);
  EXPECT_EQ(offers[0].StartTime, DateTime::FromUnix(std::chrono::seconds(100)));
  EXPECT_THROW(ParseLtoItemsList("{}"), PluginAnswerError);

  // One that is named keeps its name, to keep what it had; one without a name is gone.
  Log::SetPrinting(false);
  const auto named = ParseLtoItemsList(fmt::format(R"([{}, {{"name": "spring"}}, {{"spot": "x"}}, 3])", Offer));
  Log::SetPrinting(true);
  ASSERT_EQ(named.size(), 2u);
  EXPECT_FALSE(named[0].Unreadable);
  EXPECT_EQ(named[1].CampaignName, "spring");
  EXPECT_TRUE(named[1].Unreadable);
}

TEST(PluginJson, AttributesAreReadOnlyFromAnObject) {
  EXPECT_FALSE(ReadAttributes("[]"));
  EXPECT_FALSE(ReadAttributes("not json"));
  const auto attributes = ReadAttributes(R"({"a": true, "b": 2.5, "c": "x", "d": null, "e": [1]})");
  ASSERT_TRUE(attributes);
  EXPECT_EQ(std::get<bool>(attributes->at("a")), true);
  EXPECT_EQ(std::get<double>(attributes->at("b")), 2.5);
  EXPECT_EQ(std::get<std::string>(attributes->at("c")), "x");
  EXPECT_TRUE(std::holds_alternative<std::monostate>(attributes->at("d")));
  // Writing gives back each kind of value, the null and the nested list included.
  EXPECT_EQ(WriteAttributes(*attributes), R"({"a":true,"b":2.5,"c":"x","d":null,"e":[1]})");
  EXPECT_EQ(WriteAttributes({}), "{}");
}

TEST(PluginJson, AContentListNeedsEveryKey) {
  const auto items = ParseContentList(R"([{"key": "k", "link": 5, "previews": ["a", 1], "tags": []}])");
  ASSERT_EQ(items.size(), 1u);
  // A link that is no string becomes empty, while a number among the previews is turned into text.
  EXPECT_EQ(items[0].Link, "");
  EXPECT_THAT(items[0].Previews, testing::ElementsAre("a", "1"));
  EXPECT_THROW(ParseContentList(R"([{"key": "k", "link": "l", "previews": []}])"), PluginAnswerError);
}

}  // namespace
}  // namespace Kelvane::Tovrik
