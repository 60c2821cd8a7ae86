/*
 * Fills one reward cell with its icon, amount and plus sign, and skips each part whose reference
 * is not set.
 */
#include "core/battle_pass/panel/reward_item.hpp"

#include <fmt/format.h>

#include "engine/scene/node.hpp"
#include "engine/ui/graphics/image.hpp"
#include "engine/ui/graphics/text.hpp"

namespace Kelvane::Core {

void BattlePassRewardItem::Describe(Type<BattlePassRewardItem>& type) {
  type.Bases<Component>();
  type.Field("_rewardIcon", &BattlePassRewardItem::_rewardIcon);
  type.Field("_rewardPlusIcon", &BattlePassRewardItem::_rewardPlusIcon);
  type.Field("_rewardAmountText", &BattlePassRewardItem::_rewardAmountText);
  type.Field("_rewardAmountPrefix", &BattlePassRewardItem::_rewardAmountPrefix);
}

void BattlePassRewardItem::SetIcon(const std::string& sprite) {
  if (_rewardIcon) _rewardIcon->SetSprite(sprite);
}

void BattlePassRewardItem::SetAmount(float amount) {
  if (!_rewardAmountText) return;
  // Zero and negative amounts disable the label, though its text is still written.
  _rewardAmountText->SetEnabled(amount > 0);
  _rewardAmountText->SetText(fmt::format("{}{}", _rewardAmountPrefix, amount));
}

void BattlePassRewardItem::SetPlusIcon(int index, int columnsAmount, float size, float spacing) {
  if (!_rewardPlusIcon) return;
  // With 3 columns, cells 0, 3 and 6 start a row and get no plus. The test for more than 0 columns
  // comes first to keep the modulo from dividing by zero.
  const bool shown = columnsAmount > 0 && index % columnsAmount != 0;
  _rewardPlusIcon->GetNode().SetActive(shown);
  // A size of 100 and a spacing of 20 put the plus at x = -60.
  if (shown) _rewardPlusIcon->GetNode().SetLocalPosition({-(size * 0.5f + spacing * 0.5f), 0, 0});
}

void BattlePassRewardItem::HidePlusIcon() {
  if (_rewardPlusIcon) _rewardPlusIcon->GetNode().SetActive(false);
}

}  // namespace Kelvane::Core
