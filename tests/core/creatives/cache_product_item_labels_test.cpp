/*
 * Checks the build step that ties a creative's item labels to localised patterns, and the texts
 * that items then show. Offer writes the JSON of a small creative, Build reads it, instantiates it
 * and runs the step, and Shown makes one item and reads its two texts. The step returns its
 * refusal as a string, which is empty when the creative is fine. A test that depends on the
 * language selects it before Build, because the item view gets its patterns and culture code
 * there.
 */
#include "core/creatives/cache_product_item_labels.hpp"

#include "core/app/components.hpp"
#include "core/creatives/dynamic_labels_container.hpp"
#include "core/localization/string_tables.hpp"
#include "engine/base/strings.hpp"
#include "engine/components.hpp"
#include "engine/ui/graphics/text.hpp"
#include "sdk/bundle/creative_bundle.hpp"
#include "sdk/components.hpp"
#include "tests/support/scene_test.hpp"

namespace Kelvane::Core {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// An offer of one place whose hint template counts in its label, and in its amount when `amountKey` is given.
std::string Offer(std::string_view amountKey = "", std::string_view labelKey = "test.item.hints") {
  // An empty key adds nothing, so the node has an empty text and no key; "test.item.times" adds ,
  // "key": "test.item.times" after the text.
  const auto key = [](std::string_view text) { return text.empty() ? "" : fmt::format(R"(, "key": "{}")", text); };
  // Doubled braces come out as single ones; the two places that fmt fills are those after the
  // empty texts of Amount and Label.
  return fmt::format(R"({{
    "name": "Offer", "components": {{
      "Zestro.BundledTemplate": {{}}, "Zestro.CreativeControls": {{}},
      "Core.ProductsContainer": {{"_productPlacesView": ["#Place"], "_products": [{{"Type": "hint", "ItemView": "#Hint"}}]}}
    }},
    "children": [
      {{"name": "Place", "components": {{"Core.ProductPlaceView": {{"_root": "#Place"}}}}}},
      {{"name": "Templates", "active": false, "children": [
        {{"name": "Hint", "components": {{"Core.ProductItemView": {{"_amount": "#Amount", "_label": "#Label"}}}},
         "children": [{{"name": "Amount", "text": ""{}}}, {{"name": "Label", "text": ""{}}}]}}
      ]}}
    ]
  }})",
                     key(amountKey), key(labelKey));
}

class CacheProductItemLabelsTest : public SceneTest {
 protected:
  CacheProductItemLabelsTest() {
    RegisterEngineComponents(_world.Registry());
    Tovrik::RegisterSdkComponents(_world.Registry());
    RegisterCoreComponents(_world.Registry());
    // With "number": 1 the plural form follows argument 1 instead of the amount, which gives a
    // pattern that starts with {1:plural:. The German table has no such entry.
    _assets.Provide("texts/en/test_items.json", R"({
      "test.item.hints": {"one": "{0} hint", "other": "{0} hints"}, "test.item.times": "{0}×", "test.item.plain": "Hint",
      "test.item.of": {"number": 1, "one": "{0} of {1} hint", "other": "{0} of {1} hints"}
    })");
    _assets.Provide("texts/de/test_items.json", R"({
      "test.item.hints": {"one": "{0} Hinweis", "other": "{0} Hinweise"}, "test.item.times": "{0}×",
      "test.item.plain": "Hinweis"
    })");
  }

  void Select(std::string_view code) {
    // The code has to be among the available locales, as the iterator found is dereferenced at
    // once.
    _tables.SelectedLocale.Set(*std::ranges::find(StringTables::AvailableLocales(), code, &Locale::Code));
  }

  /// The creative read as a bundle, built into the scene, and the failure of its build step.
  std::pair<Node*, std::string> Build(const std::string& document) {
    // Each call adds another tree under the same scene root, so callers search from the root
    // returned here and not from the scene's.
    Node& root = Instantiate(Tovrik::CreativeBundle::Read(document, "offer")->MainObject(), _scene.Root());
    auto& step = root.AddComponent<CacheProductItemLabels>();
    // ProcessCreative looks texts up, so the tables have to be handed over first.
    step.Construct(_tables);
    return {&root, step.ProcessCreative()};
  }

  /// The amount's and the label's texts of a hint item made for that amount.
  static std::pair<std::string, std::string> Shown(Node& root, int amount) {
    // "hint" has to match the Type in the container's _products, which leads to the #Hint
    // template. The item is a new node under Place.
    auto& place = *root.Find("Place")->GetComponent<ProductPlaceView>();
    Tovrik::IProductItemView& item = place.AddProduct("hint");
    item.SetAmount(amount);
    return {item.SceneObject().Find("Amount")->GetComponent<Text>()->GetText(), item.Label()->GetText()};
  }

  // Constructed before the constructor's body provides the text files, so the tables can read them
  // only later.
  StringTables _tables;
};

TEST_F(CacheProductItemLabelsTest, AnItemsLabelSaysItsAmountInTheFormsOfTheSelectedLanguage) {
  using Texts = std::pair<std::string, std::string>;
  Select("en");
  const auto [english, fine] = Build(Offer());
  ASSERT_EQ(fine, "");
  // An amount without a text of its own shows the number.
  EXPECT_EQ(Shown(*english, 1), Texts("1", "1 hint"));
  EXPECT_EQ(Shown(*english, 5), Texts("5", "5 hints"));

  Select("de");
  // The amount has a key here, so its pattern {0}× takes the place of the bare number.
  const auto [german, alsoFine] = Build(Offer("test.item.times"));
  ASSERT_EQ(alsoFine, "");
  EXPECT_EQ(Shown(*german, 1), Texts("1×", "1 Hinweis"));
  EXPECT_EQ(Shown(*german, 5), Texts("5×", "5 Hinweise"));
  EXPECT_EQ(german->Find("Hint")->GetComponent<ProductItemView>()->CultureCode, "de");

  // A text without a number stays as it is, and a key without a text shows as written.
  EXPECT_EQ(Shown(*Build(Offer("", "test.item.plain")).first, 3), Texts("3", "Hinweis"));
  EXPECT_EQ(Shown(*Build(Offer("", "test.item.absent")).first, 3), Texts("3", "test.item.absent"));
}

// The patterns are replaced after the build step has passed, so they reach the items without its
// checks and fail only when an amount is shown.
TEST_F(CacheProductItemLabelsTest, APatternThatCannotBeFilledCostsOnlyItsOwnText) {
  Node& root = *Build(Offer()).first;
  // No item exists yet, so this Hint is the template's own, found although its parent is inactive.
  auto& view = *root.Find("Hint")->GetComponent<ProductItemView>();
  // "once" is no plural category, and {1} asks for a second argument where the amount is the only
  // one.
  view.LabelLocalizationEntry = "{0:plural:once={0} hint|other={0} hints}";
  view.CountLocalizationEntry = "{1}";
  using Texts = std::pair<std::string, std::string>;
  EXPECT_EQ(Shown(root, 2), Texts("{1}", "{0:plural:once={0} hint|other={0} hints}"));
  // One error for each text, the label's first.
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Offer/Place/Hint cannot show 2 with \"{0:plural:once"),
                                        HasSubstr("cannot show 2 with \"{1}\"")));
}

TEST_F(CacheProductItemLabelsTest, ACreativeWhoseItemsDoNotFitIsRefusedNamingTheNode) {
  const std::string offer = Offer();
  const auto without = [&](std::string_view part) {
    std::string document = offer;
    // A part that is not in the offer makes find return npos and erase throw, so a reworded
    // template cannot quietly turn a case into the intact offer.
    return document.erase(document.find(part), part.size());
  };
  // Refusal is matched as a part of the message, Logged as the exact list of errors; a case that
  // leaves Logged out expects none.
  struct Case {
    std::string Name;
    std::string Document;
    std::string Refusal;
    std::vector<std::string> Logged;
  };
  // Each document departs from the valid offer in one respect. The second item view, for example,
  // sits in Spare, which makes 2 views against the single entry in _products.
  const std::vector<Case> cases = {
      {"no container", Strings::Replace(offer, "Core.ProductsContainer", "Tovrik.ProductsContainer"),
       "node Offer: Don't find CreativeControls on root but have ProductItem. Read documentation for correct use."},
      {"a second item view",
       Strings::Replace(
           offer, R"({"name": "Place", )",
           R"({"name": "Place", "children": [{"name": "Spare", "components": {"Core.ProductItemView": {}}}], )"),
       "node Offer: the template has 2 item views, but its controls have 1 item templates"},
      {"no label",
       without(R"(, "_label": "#Label")"),
       "node Offer: Field Amount or Label in ProductItem is null",
       {"In Offer/Templates/Hint ItemView is set and Label is missing"}},
      {"a label without its key", Offer("", ""), "node Offer/Templates/Hint: the label Label has no localised text"},
      {"a label that counts a second argument", Offer("", "test.item.of"),
       R"(node Offer/Templates/Hint/Label: the text "{1:plural:one={0} of {1} hint|other={0} of {1} hints}" takes more)"},
      {"an amount that names a second argument", Offer("test.item.of"),
       R"(node Offer/Templates/Hint/Amount: the text "{1:plural:)"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.Name);
    const auto [root, refusal] = Build(test.Document);
    EXPECT_THAT(refusal, HasSubstr(test.Refusal));
    // Taking the errors here also keeps one case's log out of the next.
    EXPECT_EQ(TakeErrors(), test.Logged);
  }
  // The SDK's own controls leave any creative as it is.
  const std::string obsolete =
      Strings::Replace(without(R"(, "_label": "#Label")"), "Zestro.CreativeControls", "Tovrik.CreativeControls");
  // The same missing label is refused above; only the type of the controls differs.
  EXPECT_EQ(Build(obsolete).second, "");
}

}  // namespace
}  // namespace Kelvane::Core
