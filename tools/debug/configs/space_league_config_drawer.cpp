#include "tools/debug/configs/space_league_config_drawer.hpp"

#include "core/profile/profile_section.hpp"
#include "tools/debug/configs/collections_config_drawer.hpp"
#include "tools/debug/gui/gui_tools.hpp"
#include "tools/debug/gui/object_editor.hpp"

namespace Kelvane::Tools {
namespace {

using namespace GUITools;
using namespace Zovavod;

/// Of the fields of a row of "Rewards data:".
constexpr float ElementWidth = 75;

bool Changed(int& value, int edited) {
  if (edited == value) return false;
  value = edited;
  return true;
}

/// A row's place or points, within what the document may hold.
bool DrawRowNumber(std::string_view label, int& value) {
  auto wide = int64_t(value);
  if (!GUITools::DrawIntField(label, wide, 0, int64_t(Core::MostSavedCount), ElementWidth)) return false;
  value = int(wide);
  return true;
}

}  // namespace

int SpaceLeagueConfigDrawer::DrawIntField(std::string_view label, int value, float width) {
  int edited = value;
  Tools::DrawIntField(label, edited, width);
  return edited;
}

bool SpaceLeagueConfigDrawer::Draw(Utilities::Prefs&, SpaceLeagueConfig& config) {
  bool edited = DrawSimpleFields(Reflect(config), {"LeaderboardConfig"});
  const Disposable section = BeginSection();
  LeaderboardConfigModel& board = config.LeaderboardConfig;
  edited |= Changed(board.EventTime, DrawIntField("Event time:", board.EventTime, LabelSize));
  edited |= DrawRecordList("Rewards data:", board.Items, [this](LeaderboardItemModel& row) { return DrawRow(row); });
  return edited;
}

bool SpaceLeagueConfigDrawer::DrawRow(LeaderboardItemModel& row) {
  bool edited = DrawRowNumber("Place", row.Place);
  edited |= DrawRowNumber("Points", row.Points);
  edited |= DrawToggleField("HasChest", row.HasChest, ElementWidth);
  edited |= DrawRecordList("Rewards:", row.RewardsPacks,
                           [this](LeaderboardRewardsPackModel& pack) { return DrawPack(pack); });
  edited |= DrawRecordList("Collections Rewards:", row.CollectionRewards,
                           [this](LeaderboardCollectionRewardModel& reward) { return DrawCollectionReward(reward); });
  return edited;
}

bool SpaceLeagueConfigDrawer::DrawPack(LeaderboardRewardsPackModel& pack) {
  bool edited = Changed(pack.RewardsCount, DrawIntField("Count: ", pack.RewardsCount, LabelSize));
  edited |= DrawRecordList("Data:", pack.Rewards, [](LeaderboardRewardModel& reward) {
    bool changed = DrawTextField("Reward: ", reward.Booster, LabelSize);
    double weight = reward.Weight;
    if (DrawFloatField("Weight: ", weight, LabelSize)) {
      reward.Weight = float(weight);
      changed = true;
    }
    return changed;
  });
  return edited;
}

bool SpaceLeagueConfigDrawer::DrawCollectionReward(LeaderboardCollectionRewardModel& reward) {
  bool edited = DrawTextField("Reward: ", reward.Booster, LabelSize);
  if (reward.Booster != _collectionsReward)
    return edited | Changed(reward.Count, DrawIntField("Count: ", reward.Count, LabelSize));
  CollectionGeneratorData& generator = reward.CollectionsGenerator;
  const Disposable row = BeginSharedRow({150, 100});
  edited |= DrawTextField("Collections generator id:", generator.GeneratorId);
  edited |= Changed(generator.Amount, DrawIntField("Iterations count:", generator.Amount));
  return edited;
}

}  // namespace Kelvane::Tools
