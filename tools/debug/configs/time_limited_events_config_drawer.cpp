#include "tools/debug/configs/time_limited_events_config_drawer.hpp"

#include "tools/debug/configs/collections_config_drawer.hpp"
#include "tools/debug/gui/gui_tools.hpp"
#include "tools/debug/gui/object_editor.hpp"

namespace Kelvane::Tools {

using namespace GUITools;
using namespace Zovavod;

bool TimeLimitedEventsConfigDrawer::Draw(Utilities::Prefs&, TimeLimitedEventsConfig& config) {
  // The records among the switches are no switches: the events are drawn below, and the mode button's record not.
  bool edited = DrawSimpleFields(Reflect(config), {"Events", "ChangeModeButtonDefaultScreen"});
  edited |= DrawEvents(config.Events);
  return edited;
}

bool TimeLimitedEventsConfigDrawer::DrawEvents(EventConfigData& events) {
  bool edited = false;
  const Disposable section = BeginSection("Events:");
  for (size_t index = 0; index < events.Items.size(); ++index) {
    const Disposable id = BeginId(std::to_string(index));
    const Disposable box = BeginSection();
    if (Button("-", EditButtonSize)) {
      events.Items.erase(events.Items.begin() + std::ptrdiff_t(index));
      return true;
    }
    edited |= DrawSimpleFields(Reflect(events.Items[index]), {"RewardChest"});
    edited |= DrawReward(events.Items[index].RewardChest);
  }
  if (Button("+", ShortLabelSize)) {
    events.Items.emplace_back();
    edited = true;
  }
  return edited;
}

bool TimeLimitedEventsConfigDrawer::DrawReward(RewardChestSetup& chest) {
  bool edited = false;
  const Disposable section = BeginSection("Rewards");
  for (int index = 0; index < int(chest.Rewards.size()); ++index) {
    ChestRewardSetup& row = chest.Rewards[size_t(index)];
    const Disposable id = BeginId(std::to_string(index));
    const Disposable box = BeginSection();
    edited |= DrawEnumField("Type", row.BonusType, index, ShortLabelSize, LabelSize);
    edited |= DrawIntField("Amount", row.Amount, LabelSize);
    // The generator stays when the row is switched to another kind and back.
    if (row.BonusType == BonusType::CollectionCards) {
      if (!row.CollectionsGenerator) row.CollectionsGenerator.emplace();
      edited |= DrawCollectionGenerator(*row.CollectionsGenerator);
    }
  }
  if (Button("+", ShortLabelSize)) {
    chest.Rewards.emplace_back();
    edited = true;
  }
  return edited;
}

bool TimeLimitedEventsConfigDrawer::DrawCollectionGenerator(CollectionGeneratorData& generator) {
  const Disposable row = BeginSharedRow({150, 100});
  bool edited = DrawTextField("Collections generator id:", generator.GeneratorId);
  edited |= DrawIntField("Iterations count:", generator.Amount);
  return edited;
}

bool TimeLimitedEventsConfigDrawer::DrawEnumField(std::string_view label, int64_t& number, const EnumInfo& values,
                                                  int index, float size, float labelSize) {
  // The label leaves the row's cursor at its width.
  if (!label.empty()) FieldLabel(fmt::format("{}:", label), labelSize);
  bool& open = _enumFoldouts["T_" + std::to_string(index)];
  if (Button("...", EditButtonSize)) open = !open;
  SameRow();
  FieldLabel(values.Text(number, &EnumMember::Name), size);
  // The name ends the picker's row.
  Space(0);
  if (!open) return false;
  const Disposable box = BeginSection();
  for (const EnumMember& member : values.Members) {
    bool isCurrent = member.Number == number;
    if (DrawToggle(std::string(member.Name), isCurrent) && member.Number != number) {
      number = member.Number;
      open = false;
      return true;
    }
  }
  return false;
}

}  // namespace Kelvane::Tools
