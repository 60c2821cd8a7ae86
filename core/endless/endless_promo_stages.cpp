/*
 * Turns a campaign's attributes and its bonus product into an ordered list of stages, and a total
 * score into a place in that list. `InitializeStages` reads the targets, then `InitializeProducts`
 * attaches the rewards by position, so the two must run in that order. The score lookups
 * afterwards walk the same list, taking each filled stage's target off the score. Each target is
 * the points of its own stage, not a running total.
 */
#include "core/endless/endless_promo_stages.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "core/endless/endless_promo_constants.hpp"
#include "core/marketing/campaign_extensions.hpp"
#include "engine/base/errors.hpp"
#include "engine/base/log.hpp"

namespace Kelvane::Core {

using namespace EndlessPromoConstants;
using Json = nlohmann::ordered_json;

namespace {

// Names the held type for the error text. A JSON value adds its own kind, as in "Json.array"; an
// empty attribute and a null JSON pointer both give "null".
std::string JsonTypeName(const Tovrik::AttributeValue& value) {
  return std::visit(
      [](const auto& held) -> std::string {
        using Held = std::decay_t<decltype(held)>;
        if constexpr (std::is_same_v<Held, std::monostate>) return "null";
        if constexpr (std::is_same_v<Held, bool>) return "Boolean";
        if constexpr (std::is_same_v<Held, int64_t>) return "Int64";
        if constexpr (std::is_same_v<Held, double>) return "Double";
        if constexpr (std::is_same_v<Held, std::string>) return "String";
        if constexpr (std::is_same_v<Held, std::shared_ptr<const Json>>)
          return held ? "Json." + std::string(held->type_name()) : "null";
      },
      value);
}

// Passes JSON values through `IntAttribute`, so they convert by the same rules as plain
// attributes. Integers are tested first because `is_number` is true for them too; kinds other than
// numbers and strings give nothing.
std::optional<int> JsonInt(const Json& value) {
  if (value.is_number_integer()) return IntAttribute(Tovrik::AttributeValue(value.get<int64_t>()));
  if (value.is_number()) return IntAttribute(Tovrik::AttributeValue(value.get<double>()));
  if (value.is_string()) return IntAttribute(Tovrik::AttributeValue(value.get<std::string>()));
  return std::nullopt;
}

}  // namespace

// Appends to `Stages` without clearing it, so a second call on the same list would add the stages
// again.
void EndlessPromoStageListData::InitializeStages(const Tovrik::ICampaign& campaign) {
  const Tovrik::AttributeValue* attribute = CampaignExtensions::TryGetAttribute(campaign, StagesKey);
  if (!attribute) throw ArgumentError("[EndlessPromo][InitializeStages] Required correct argument stages");
  const auto* json = std::get_if<std::shared_ptr<const Json>>(attribute);
  if (!json || !*json || !(*json)->is_object()) {
    throw ArgumentError(
        "Attributes contains 'stages' param but its type is wrong. Expected: Dictionary<String, Object>Actual: " +
        JsonTypeName(*attribute));
  }
  const Json& stages = **json;
  // Keys are looked up by number, from 1, so the list is in numeric order however the object
  // orders its keys.
  for (size_t k = 1; k <= stages.size(); ++k) {
    const std::string key = StageIndexKey + std::to_string(k);
    const auto found = stages.find(key);
    // Stricter than `JsonInt` alone: a target of 10.5 or "10" is refused here, before any
    // conversion.
    const std::optional<int> target =
        found != stages.end() && found->is_number_integer() ? JsonInt(*found) : std::nullopt;
    // A stage that fills with nothing would divide by nothing.
    if (!target || *target <= 0) {
      Log::Error(key + " is not available.");
      continue;
    }
    Stages.emplace_back(*target);
  }
}

ProductDef EndlessPromoStageListData::InitializeProducts(const Tovrik::ICampaignWithProducts& campaign) {
  if (campaign.Products.empty() || !campaign.Products.front())
    throw ArgumentError("[EndlessPromo][InitializeProducts] The campaign must have at least one product");
  ProductDef bonus(campaign.Products.front());
  if (bonus.Source != ProductSource::Bonus)
    throw ArgumentError("[EndlessPromo][InitializeProducts] The first product in campaign must be Bonus");

  // A local copy that the pointers in `found` point into, so it must stay unchanged during the
  // loop. A bonus without payouts gives an empty list, and the first stage then throws.
  const std::vector<PayoutDef> payouts = bonus.Payout.value_or(std::vector<PayoutDef>());
  for (size_t index = 0; index < Stages.size(); ++index) {
    // Stage numbers in the payouts start at 1: the entry at index 0 takes the payout marked with
    // stage 1.
    const int number = static_cast<int>(index) + 1;
    std::vector<const PayoutDef*> found;
    for (const PayoutDef& payout : payouts) {
      if (!payout.Context || !payout.Context->is_object()) continue;
      const auto stage = payout.Context->find(PayoutStageKey);
      if (stage != payout.Context->end() && JsonInt(*stage) == number) found.push_back(&payout);
    }
    // None and several are both refused, so a stage never ends up with a reward picked by the
    // order of the payouts.
    if (found.size() != 1) {
      throw Error(fmt::format("[EndlessPromo][{0}] There should be only one item for stage={1} but get {2}",
                              "InitializeProducts", number, found.size()));
    }
    const PayoutDef& payout = *found.front();
    std::vector<PayoutDef> items;
    const auto list = payout.Context->find(ItemsKey);
    // A payout with an item list is split into one payout per item; without a list it is itself
    // the stage's single reward.
    if (list != payout.Context->end() && list->is_array()) {
      for (const Json& item : *list) {
        if (!item.is_object()) continue;
        const auto type = item.find(ItemBonusKey);
        if (type == item.end() || !type->is_string()) continue;
        const auto count = item.find(ItemQuantityKey);
        // A missing or non-numeric quantity becomes 0 and the item stays in the list, whereas an
        // item without a text type is dropped above.
        const float quantity = count != item.end() && count->is_number() ? count->get<float>() : 0.0f;
        items.emplace_back(type->get<std::string>(), quantity, std::make_shared<const Json>(item));
      }
    } else {
      items.push_back(payout);
    }
    EndlessPromoStageData& stage = Stages[index];
    // One reward leaves the stage's type empty; several, or an item list with no usable entry,
    // keep the payout's own type.
    stage.Type = items.size() == 1 ? std::string() : payout.Type;
    stage.Payouts = std::move(items);
  }
  return bonus;
}

// With targets 10, 20 and 30, a score of 15 leaves 5 after the first stage and gives 1 + 5/20 =
// 1.25. A score of exactly 10 gives 1.0, the start of the next stage, and 60 or more gives 3.0.
// The division relies on `InitializeStages` refusing targets of zero or less.
float EndlessPromoStageListData::ClampedProgress(int score) const {
  for (size_t index = 0; index < Stages.size(); ++index) {
    const int target = Stages[index].Target;
    if (score < target) return static_cast<float>(index) + static_cast<float>(score) / static_cast<float>(target);
    score -= target;
  }
  return static_cast<float>(Stages.size());
}

// Takes targets off as `ClampedProgress` does, with the same boundary: for targets 10, 20 and 30,
// a score of 9 fills none, 10 fills one, 29 still one and 60 all three.
int EndlessPromoStageListData::FilledStages(int score) const {
  int filled = 0;
  for (const EndlessPromoStageData& stage : Stages) {
    if (score < stage.Target) break;
    score -= stage.Target;
    ++filled;
  }
  return filled;
}

// Points into `Stages`, so the result holds only while the list is unchanged; it is null for an
// empty list. A full bar of three stages stands at 3, which is clamped to the last entry, 2.
const EndlessPromoStageData* EndlessPromoStageListData::ShownStage(int currentStage) const {
  if (Stages.empty()) return nullptr;
  return &Stages[std::clamp(currentStage, 0, static_cast<int>(Stages.size()) - 1)];
}

}  // namespace Kelvane::Core
