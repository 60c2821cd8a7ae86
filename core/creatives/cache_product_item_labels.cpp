/*
 * Runs on the root of a creative as it is built and copies localised patterns into its item
 * templates, so that the items can fill in their amounts later. ProcessCreative first passes over
 * creatives that lack the framework's controls or items, then checks the container's templates
 * against the views in the hierarchy, and only then writes patterns. PatternFor turns a key into
 * its pattern, and each pattern is tried out before the step accepts it. An empty string means
 * success; any other string is the reason for a refusal.
 */
#include "core/creatives/cache_product_item_labels.hpp"

#include <fmt/format.h>

#include "core/creatives/dynamic_labels_container.hpp"
#include "core/localization/localized_text.hpp"
#include "core/localization/string_tables.hpp"
#include "engine/base/format.hpp"
#include "engine/base/log.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/graphics/text.hpp"

namespace Kelvane::Core {
namespace {

/// From the creative's own root, as its document names it.
std::string PathIn(const Node& root, const Node& node) { return root.Name() + node.Path().substr(root.Path().size()); }

std::string Refusal(const Node& root, const Node& node, std::string_view problem) {
  return fmt::format("node {}: {}", PathIn(root, node), problem);
}

const LocalizedText* BindingOf(const Text* text) {
  return text ? text->GetNode().GetComponent<LocalizedText>() : nullptr;
}

/// An item fills its texts with one argument, its amount: a pattern that counts or names any other cannot be filled.
bool FillsWithTheAmount(const std::string& pattern, const std::string& culture) {
  // An empty pattern has nothing to fill, so it passes.
  if (pattern.empty()) return true;
  // One, two and five select different plural forms in languages such as Russian, so a wrong
  // placeholder in a single form can be found too. A pattern with {1} fails, as only argument 0 is
  // given.
  for (const int amount : {1, 2, 5}) {
    const std::vector<FormatArgument> arguments{amount};
    if (!TryFormatText(pattern, arguments, culture)) return false;
  }
  return true;
}

std::string Unfillable(const Node& root, const Text& text, const std::string& pattern) {
  return Refusal(
      root, text.GetNode(),
      fmt::format("the text \"{}\" takes more than the item's amount, which is its only argument {{0}}", pattern));
}

}  // namespace

void CacheProductItemLabels::Describe(Type<CacheProductItemLabels>& type) {
  type.Bases<Tovrik::CreativeBuildProcessor>();
}

std::string CacheProductItemLabels::ProcessCreative() {
  Node& root = GetNode();
  if (root.GetComponent<Tovrik::CreativeControls>()) {
    Log::Info(
        "Please use CreativeControls from Zestro namespace because CreativeControls from Kelvane namespace is "
        "obsolete!");
    return {};
  }
  if (!root.GetComponent<Zestro::CreativeControls>()) return {};
  const std::vector<ProductItemView*> views = root.GetComponentsInChildren<ProductItemView>();
  if (views.empty()) return {};

  const auto* container = root.GetComponent<ProductsContainer>();
  if (!container)
    return Refusal(root, root,
                   "Don't find CreativeControls on root but have ProductItem. Read documentation for correct use.");
  const std::vector<Tovrik::ItemInfo>& templates = container->ItemTemplates();
  // Only templates receive patterns, so their number must match the views found under the root:
  // three views with two templates are refused.
  if (templates.size() != views.size())
    return Refusal(root, root,
                   fmt::format("the template has {} item views, but its controls have {} item templates", views.size(),
                               templates.size()));
  // The loop runs on after an incomplete template, so that one build logs all of them. Getting
  // past it also guarantees that the view, amount and label dereferenced below are set.
  bool incomplete = false;
  for (const Tovrik::ItemInfo& info : templates) {
    const Tovrik::ProductItemView* view = info.ItemView.Get();
    const bool noAmount = !view || !view->Amount();
    const bool noLabel = !view || !view->Label();
    if (!noAmount && !noLabel) continue;
    incomplete = true;
    Log::Error(fmt::format("In {} ItemView is {} and Label is {}", view ? PathIn(root, view->GetNode()) : info.Type,
                           noAmount ? "missing" : "set", noLabel ? "missing" : "set"));
  }
  if (incomplete) return Refusal(root, root, "Field Amount or Label in ProductItem is null");

  const std::string& culture = _tables->SelectedLocale.Value().Code;
  for (const Tovrik::ItemInfo& info : templates) {
    Tovrik::ProductItemView& view = *info.ItemView;
    auto* own = dynamic_cast<ProductItemView*>(&view);
    // An amount without a key is skipped, whereas a label without one refuses the creative. `own`
    // is null when the view is not the framework's type, which alone has a pattern for the amount.
    if (const LocalizedText* amount = BindingOf(view.Amount()); amount && own) {
      own->CountLocalizationEntry = PatternFor(amount->Key());
      if (!FillsWithTheAmount(own->CountLocalizationEntry, culture))
        return Unfillable(root, *view.Amount(), own->CountLocalizationEntry);
    }
    const LocalizedText* label = BindingOf(view.Label());
    if (!label)
      return Refusal(
          root, view.GetNode(),
          fmt::format("the label {} has no localised text: add its key to it", view.Label()->GetNode().Name()));
    view.LabelLocalizationEntry = PatternFor(label->Key());
    view.CultureCode = culture;
    if (!FillsWithTheAmount(view.LabelLocalizationEntry, culture))
      return Unfillable(root, *view.Label(), view.LabelLocalizationEntry);
  }
  return {};
}

// Plural texts are looked up first, and the plain table only when the key has none. `at` relies on
// LocaleOf naming a locale that does hold the key.
std::string CacheProductItemLabels::PatternFor(const std::string& key) const {
  const Locale* locale = _tables->LocaleOf(key);
  if (!locale) return key;
  const StringTables::PluralTable& plurals = _tables->PluralsOf(*locale);
  if (const auto plural = plurals.find(key); plural != plurals.end()) return PatternOf(plural->second);
  return _tables->TableOf(*locale).at(key);
}

}  // namespace Kelvane::Core
