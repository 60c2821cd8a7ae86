#pragma once

#include <string>

#include "engine/scene/component.hpp"
#include "engine/scene/ref.hpp"

namespace Kelvane {
class Image;
class Text;
}  // namespace Kelvane

namespace Kelvane::Core {

/// One icon-and-amount cell of a season pass reward: in the reward tooltip, the rewards bubble and the claim's rise.
class BattlePassRewardItem : public Component {
 public:
  static void Describe(Type<BattlePassRewardItem>& type);

  /// An empty address leaves the icon blank.
  void SetIcon(const std::string& sprite);
  /// The amount shows only above 0, after the prefix, written as the shortest number ("5", "2.5").
  void SetAmount(float amount);
  /// A plus sign before every cell that is not the first of its row, half a cell and half a gap to its left.
  void SetPlusIcon(int index, int columnsAmount, float size, float spacing);
  void HidePlusIcon();

 private:
  Ref<Image> _rewardIcon;
  Ref<Image> _rewardPlusIcon;
  Ref<Text> _rewardAmountText;
  std::string _rewardAmountPrefix;
};

}  // namespace Kelvane::Core
