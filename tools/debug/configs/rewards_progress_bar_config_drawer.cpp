#include "tools/debug/configs/rewards_progress_bar_config_drawer.hpp"

#include "tools/debug/gui/gui_tools.hpp"
#include "tools/debug/gui/object_editor.hpp"

namespace Kelvane::Tools {

using namespace GUITools;
using namespace Zovavod;

namespace {

constexpr std::string_view Prefix = "RewardsProgressBarConfig";
constexpr std::string_view CardsReward = "collection_cards";

}  // namespace

bool RewardsProgressBarConfigDrawer::Draw(Utilities::Prefs& prefs, RewardsProgressBarConfig& config) {
  bool edited = DrawSimpleFields(Reflect(config));
  edited |= DrawSimpleFields(Reflect(config.ConfigData));
  std::vector<RewardsProgressBarStage>& stages = config.ConfigData.ProgressBarStages;
  for (size_t index = 0; index < stages.size(); ++index) {
    const Disposable id = BeginId(std::to_string(index));
    // Whether a stage is open is kept in the preferences, under the section's name.
    if (!IsFolded(fmt::format("{} Stage {}", Prefix, index + 1), prefs)) continue;
    const Disposable box = BeginSection();
    if (Button("Remove Stage")) {
      stages.erase(stages.begin() + std::ptrdiff_t(index));
      return true;
    }
    edited |= DrawStage(stages[index]);
  }
  if (Button("Add New Progress Bar Stage")) {
    stages.emplace_back();
    edited = true;
  }
  return edited;
}

bool RewardsProgressBarConfigDrawer::DrawStage(RewardsProgressBarStage& stage) {
  bool edited = DrawSimpleFields(Reflect(stage), {"StageRewards"});
  for (size_t index = 0; index < stage.StageRewards.size(); ++index) {
    ProgressBarStageReward& reward = stage.StageRewards[index];
    const Disposable id = BeginId(std::to_string(index));
    const Disposable box = BeginSection();
    if (Button("-", EditButtonSize)) {
      stage.StageRewards.erase(stage.StageRewards.begin() + std::ptrdiff_t(index));
      return true;
    }
    edited |= DrawSimpleFields(Reflect(reward), {"CollectionsGenerator"});
    if (reward.RewardType == CardsReward) {
      if (!reward.CollectionsGenerator) reward.CollectionsGenerator.emplace();
      const Disposable row = BeginSharedRow({150, 100});
      edited |= DrawTextField("Generator id:", reward.CollectionsGenerator->GeneratorId);
      int64_t runs = reward.CollectionsGenerator->Amount;
      if (DrawIntField("Iterations count:", runs, 0, 1000)) {
        reward.CollectionsGenerator->Amount = int(runs);
        edited = true;
      }
    }
  }
  if (Button("Add New Reward")) {
    stage.StageRewards.emplace_back();
    edited = true;
  }
  return edited;
}

}  // namespace Kelvane::Tools
