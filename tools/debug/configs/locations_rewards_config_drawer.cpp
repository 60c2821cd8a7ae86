/*
 * Edits the rewards of locations as two nested record lists, items outside and the rewards of
 * their chests inside. DrawReward is static and serves as the callback of the inner list, and it
 * borrows the number field and the card generator's editor from other drawers.
 */
#include "tools/debug/configs/locations_rewards_config_drawer.hpp"

#include "tools/debug/configs/collections_config_drawer.hpp"
#include "tools/debug/configs/time_limited_events_config_drawer.hpp"
#include "tools/debug/gui/gui_tools.hpp"
#include "tools/debug/gui/object_editor.hpp"

namespace Kelvane::Tools {

using namespace GUITools;
using namespace Zovavod;

bool LocationsRewardsConfigDrawer::DrawReward(ChestRewardSetup& reward) {
  bool edited = DrawEnumToggles("Type", reward.BonusType, 200, LabelSize);
  edited |= DrawIntField("Amount", reward.Amount, LabelSize);
  // The generator stays when the reward is switched to another kind and back.
  if (reward.BonusType == BonusType::CollectionCards) {
    // The optional has to hold a generator before it is dereferenced below. Creating it is not
    // itself reported as an edit.
    if (!reward.CollectionsGenerator) reward.CollectionsGenerator.emplace();
    edited |= TimeLimitedEventsConfigDrawer::DrawCollectionGenerator(*reward.CollectionsGenerator);
  }
  return edited;
}

bool LocationsRewardsConfigDrawer::Draw(Utilities::Prefs&, LocationsRewardsConfig& config) {
  bool edited = DrawSimpleFields(Reflect(config), {"Data"});
  edited |= DrawRecordList("Rewards data:", config.Data.Items, [](LocationRewardItemData& item) {
    bool changed = DrawSimpleFields(Reflect(item), {"RewardChest"});
    // RewardChest is left out of the plain fields above because its rewards are drawn here as a
    // list.
    changed |= DrawRecordList("Rewards", item.RewardChest.Rewards, &DrawReward);
    return changed;
  });
  return edited;
}

}  // namespace Kelvane::Tools
