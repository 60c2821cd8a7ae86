/*
 * Edits the card generators of the meta section, which are held in four maps by id, one for each
 * kind of generator. Draw passes each map to DrawTable, which lists the generators, lets them be
 * removed or renamed and has each open one draw its own settings. The DrawConfig overloads hold
 * the layout for each kind, and DrawAnyConfig chooses among them by the object's actual type.
 * Removing or renaming a generator ends the pass for its own table only, and the other tables are
 * still drawn.
 */
#include "tools/debug/configs/meta_config_drawer.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "engine/describe/type.hpp"
#include "libs/utilities/prefs.hpp"
#include "tools/debug/gui/gui_tools.hpp"
#include "tools/debug/gui/object_editor.hpp"

namespace Kelvane::Tools {
namespace {

using namespace GUITools;
using namespace Zovavod;

/// The indent of a tier's fields under its row.
constexpr float TierIndent = 22;
/// Cards a run may give, as the settings read them.
constexpr double MostCards = 1000;

/// Only the ratios of a tier's weights count, so each is edited from 0 to 1.
bool DrawWeight(std::string_view label, float& weight) {
  double value = weight;
  if (!DrawSliderField(label, value, 0, 1)) return false;
  weight = static_cast<float>(value);
  return true;
}

/// A number of cards, typed as the number it is: a part of a card is a card more in some runs.
bool DrawCount(std::string_view label, float& count) {
  double value = count;
  if (!DrawFloatField(label, value)) return false;
  // The typed value is kept from 0 to MostCards, so -2 becomes 0 and 1500 becomes 1000, while a
  // fraction such as 2.5 stays.
  count = static_cast<float>(std::clamp(value, 0.0, MostCards));
  return true;
}

bool DrawTier(GeneralCardGeneratorConfig::GenerateData& tier) {
  // The four weights are left out here because they get sliders below, and would otherwise be
  // shown twice.
  bool edited = DrawSimpleFields(
      Reflect(tier), {"CommonChance", "LegendaryChance", "DuplicateCommonChance", "DuplicateLegendaryChance"});
  edited |= DrawWeight("CommonChance", tier.CommonChance);
  edited |= DrawWeight("LegendaryChance", tier.LegendaryChance);
  edited |= DrawWeight("DuplicateCommonChance", tier.DuplicateCommonChance);
  edited |= DrawWeight("DuplicateLegendaryChance", tier.DuplicateLegendaryChance);
  return edited;
}

bool DrawCounts(const std::string& title, LocationCompleteCardGeneratorConfig::GenerateData& counts) {
  const Disposable section = BeginSection(title);
  bool edited = DrawCount("CommonCount", counts.CommonCount);
  edited |= DrawCount("LegendaryCount", counts.LegendaryCount);
  return edited;
}

bool DrawTiers(const std::string& title, std::vector<GeneralCardGeneratorConfig::GenerateData>& tiers) {
  bool edited = false;
  const Disposable section = BeginSection(title);
  for (size_t index = 0; index < tiers.size(); ++index) {
    const Disposable id = BeginId(std::to_string(index));
    if (Button("-", EditButtonSize)) {
      tiers.erase(tiers.begin() + std::ptrdiff_t(index));
      // The next tier now has this index and is drawn in the same pass. The unsigned index may
      // wrap at 0, and the loop's ++ undoes that.
      --index;
      edited = true;
      continue;
    }
    SameRow();
    Label(MetaConfigDrawer::TierLabel(tiers, index));
    const Disposable indent = Indent(TierIndent);
    const Disposable box = BeginSection();
    edited |= DrawTier(tiers[index]);
  }
  if (Button("+", EditButtonSize)) {
    tiers.emplace_back();
    edited = true;
  }
  return edited;
}

bool DrawIntroFlow(IntroFlowGenerateData& data) {
  bool edited = false;
  {
    // The inner scope closes this box before the next one opens, so the two stand one under the
    // other and not one inside the other.
    const Disposable section = BeginSection("Generate data:");
    edited |= DrawSimpleFields(Reflect(data), {"CustomCards"});
  }
  const Disposable section = BeginSection("Custom cards");
  for (size_t index = 0; index < data.CustomCards.size(); ++index) {
    const Disposable id = BeginId(std::to_string(index));
    // The reference points into the vector, so it must not be used after the erase below; the
    // continue sees to that.
    IntroFlowGenerateData::CollectionData& entry = data.CustomCards[index];
    if (Button("-", EditButtonSize)) {
      data.CustomCards.erase(data.CustomCards.begin() + std::ptrdiff_t(index));
      --index;
      edited = true;
      continue;
    }
    SameRow();
    edited |= DrawTextField("Collection ID:", entry.CollectionId);
    const Disposable cards = BeginSection("Cards");
    for (size_t card = 0; card < entry.GuaranteedIssueCards.size(); ++card) {
      // Cards get an id within that of their entry, so the buttons of card 0 in two entries are
      // told apart.
      const Disposable cardId = BeginId(std::to_string(card));
      if (Button("-", EditButtonSize)) {
        entry.GuaranteedIssueCards.erase(entry.GuaranteedIssueCards.begin() + std::ptrdiff_t(card));
        --card;
        edited = true;
        continue;
      }
      SameRow();
      edited |= DrawTextField("", entry.GuaranteedIssueCards[card], 0);
    }
    if (Button("+", EditButtonSize)) {
      entry.GuaranteedIssueCards.emplace_back();
      edited = true;
    }
  }
  if (Button("+", EditButtonSize)) {
    // Appending may move the whole vector, which is harmless here because no reference to an entry
    // is held after the loop.
    data.CustomCards.emplace_back();
    edited = true;
  }
  return edited;
}

}  // namespace

std::string MetaConfigDrawer::TierLabel(const std::vector<GeneralCardGeneratorConfig::GenerateData>& tiers,
                                        size_t index) {
  // A tier reaches up to one below the start of the next. With starts of 1, 4 and 9 the labels
  // read "from 1 to 3 (inclusive):", "from 4 to 8 (inclusive):" and "from 9 to ∞:". The tiers are
  // taken in the order they are listed and are not sorted here.
  const std::string to = index + 1 < tiers.size()
                             ? fmt::format("{0} (inclusive)", tiers[index + 1].CollectionsRequired - 1)
                             : std::string("∞");
  return fmt::format("from {0} to {1}:", tiers[index].CollectionsRequired, to);
}

bool MetaConfigDrawer::DrawAnyConfig(Collections::BaseGeneratorConfig& config) {
  // Each cast gives null unless the object is of that kind, so the first match decides. A config
  // of another kind draws nothing and reports no edit.
  if (auto* general = dynamic_cast<GeneralCardGeneratorConfig*>(&config)) return DrawConfig(*general);
  if (auto* introNew = dynamic_cast<IntroFlowNewCardGeneratorConfig*>(&config)) return DrawConfig(*introNew);
  if (auto* introOld = dynamic_cast<IntroFlowOldCardGeneratorConfig*>(&config)) return DrawConfig(*introOld);
  if (auto* location = dynamic_cast<LocationCompleteCardGeneratorConfig*>(&config)) return DrawConfig(*location);
  return false;
}

bool MetaConfigDrawer::DrawConfig(GeneralCardGeneratorConfig& config) {
  bool edited = DrawTiers("Old Players:", config.OldPlayersData);
  edited |= DrawTiers("New Players:", config.NewPlayersData);
  return edited;
}

bool MetaConfigDrawer::DrawConfig(IntroFlowNewCardGeneratorConfig& config) { return DrawIntroFlow(config.Data); }

bool MetaConfigDrawer::DrawConfig(IntroFlowOldCardGeneratorConfig& config) { return DrawIntroFlow(config.Data); }

bool MetaConfigDrawer::DrawConfig(LocationCompleteCardGeneratorConfig& config) {
  const bool edited = DrawCounts("Old Players:", config.OldPlayersData);
  // The call stands to the left of || so that the second box is drawn even when the first was
  // edited.
  return DrawCounts("New Players:", config.NewPlayersData) || edited;
}

template <class Config>
bool MetaConfigDrawer::DrawTable(Utilities::Prefs& prefs, const std::string& title, const std::string& name,
                                 std::map<std::string, Config>& table) {
  const Disposable id = BeginId(name);
  // The page keeps the order that it first found; what came or went since then is followed.
  std::vector<std::string>& queue = _generatorsQueue[name];
  // Ids that have left the table are dropped first, so the find in the loop below gives a valid
  // entry for each one that remains.
  std::erase_if(queue, [&](const std::string& generator) { return !table.contains(generator); });
  for (const auto& [generator, config] : table) {
    // New ids go to the end. If the queue holds B and A and the table gains C, the page shows B,
    // A, C, although the map itself sorts them as A, B, C.
    if (std::ranges::find(queue, generator) == queue.end()) queue.push_back(generator);
  }
  const Disposable section = BeginSection(title + " Generators:");
  const Disposable indent = Indent(TierIndent);
  const auto visibleKey = [&](const std::string& generator) { return name + "." + generator + ".Visible"; };
  bool edited = false;
  for (size_t position = 0; position < queue.size(); ++position) {
    const std::string generator = queue[position];
    auto entry = table.find(generator);
    // By its place, so that its id field keeps the typing as the generator moves to each new id.
    const Disposable generatorId = BeginId(std::to_string(position));
    // The rest of the group is drawn again in the next pass.
    if (Button("-", EditButtonSize)) {
      // The table and the queue are changed together, and the return keeps the erased iterator
      // from being used again.
      table.erase(entry);
      queue.erase(queue.begin() + std::ptrdiff_t(position));
      return true;
    }
    SameRow();
    const bool open =
        DrawFoldout(fmt::format("{} ({})", generator, TypeOf<Config>().Name()), prefs.GetBool(visibleKey(generator)));
    // Visibility is stored by table and id, so a generator that is removed or added does not shift
    // the folds of the others.
    prefs.SetBool(visibleKey(generator), open);
    if (!open) continue;
    const Disposable box = BeginSection();
    // A new id that is free takes the generator at once, open, in its place; an empty or used one changes nothing,
    // and the field shows the current id again.
    std::string typed = generator;
    if (DrawTextField("ID:", typed) && !typed.empty() && !table.contains(typed)) {
      // Taking the node out lets its key be changed without copying the config. The insert cannot
      // meet an equal key, as the condition above has already found the new id free.
      auto moved = table.extract(entry);
      moved.key() = typed;
      table.insert(std::move(moved));
      // Without this the old id would be dropped from the queue in the next pass and the new one
      // added at the end, so the generator would jump to the bottom.
      queue[position] = typed;
      prefs.SetBool(visibleKey(typed), true);
      return true;
    }
    edited |= entry->second.DrawConfig();
  }
  Space(5);
  return edited;
}

bool MetaConfigDrawer::Draw(Utilities::Prefs& prefs, MetaConfig& config) {
  // The four maps are kept out of the plain fields and drawn as tables below. The second name
  // given to DrawTable serves for ids, queues and fold keys, so it has to differ for each table.
  bool edited = DrawSimpleFields(Reflect(config), {"GeneralGenerators", "IntroFlowNewGenerators",
                                                   "IntroFlowOldGenerators", "LocationCompleteGenerators"});
  edited |= DrawTable(prefs, "General", "GeneralGenerators", config.GeneralGenerators);
  edited |= DrawTable(prefs, "Location Complete", "LocationCompleteGenerators", config.LocationCompleteGenerators);
  edited |= DrawTable(prefs, "Intro Flow For New Players", "IntroFlowNewGenerators", config.IntroFlowNewGenerators);
  edited |= DrawTable(prefs, "Intro Flow For Old Players", "IntroFlowOldGenerators", config.IntroFlowOldGenerators);
  return edited;
}

}  // namespace Kelvane::Tools
