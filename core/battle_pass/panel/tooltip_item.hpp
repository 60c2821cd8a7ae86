#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/battle_pass/battle_pass_profile.hpp"
#include "engine/async/object.hpp"
#include "engine/async/task.hpp"
#include "engine/input/pointer_handler.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/node_pool.hpp"
#include "engine/scene/ref.hpp"

namespace Kelvane {
class GridLayout;
class RectTransform;
class Text;
}  // namespace Kelvane

namespace Kelvane::Core {

class BattlePassRewardItem;
class CommonConfig;

/// Where a tooltip stands beside its reward; `None` chooses by the reward's place on the screen.
enum class TooltipPivotType { None = -1, LeftBottom = 0, LeftTop = 1, RightBottom = 2, RightTop = 3 };
void DescribeEnum(Enum<TooltipPivotType>& values);

/// One placement of the tooltip: its pivot, by its number of rows, and the arrow that goes with it.
struct TooltipPivotData {
  static void Describe(Type<TooltipPivotData>& type);

  TooltipPivotType PivotType = TooltipPivotType::LeftBottom;
  float XPos = 0;
  float YPosOneRow = 0;
  float YPosTwoRows = 0;
  Ref<Node> ImageObject;
};

/// The one tooltip of the pass panel: a text, or a grid of a reward's items, beside the tapped reward with an arrow
/// pointing at it. Shown and hidden in place.
class BattlePassTooltipItem : public Component, public IPointerHandler {
 public:
  static void Describe(Type<BattlePassTooltipItem>& type);
  void Construct(CommonConfig& commonConfig);

  /// The first items of a reward at a world position; a tap on the tooltip closes it. The list is not changed.
  void Show(const std::vector<BattlePassStageRewardItem>& rewards, Vec2 position);
  void Show(const std::string& text, Vec2 position, TooltipPivotType pivotType, bool canBeClosedInternally);
  void Hide();

  bool IsVisible() const;
  /// The player closed it by tapping it, until the next show.
  bool IsHiddenInternally() const { return _isHiddenInternally; }
  int GetNumberOfRows(int rewardsCount) const { return rewardsCount < _minToEnableSecondRow ? 1 : 2; }
  TooltipPivotType GetTooltipPivotType(Vec2 position) const;
  void SetSize(Vec2 size);
  /// The item views shown now, in order.
  const std::vector<Ref<BattlePassRewardItem>>& Rewards() const { return _rewards; }

  void OnPointerClick(const Pointer&) override;

 protected:
  /// The icon's address and the amount of an item.
  virtual Task<std::pair<std::string, float>> GetRewardData(std::string type, float amount);

  void OnDestroy() override;

 private:
  void ShowAtPos(Vec2 position, int rows, TooltipPivotType pivotType);
  void SetSizeFor(int count);
  int ColumnsFor(int count) const { return count < _minToEnableSecondRow ? count : 3; }
  Task<> AddRewards(std::vector<BattlePassStageRewardItem> rewards, int showing);
  NodePool& Pool();

  Vec2 _minSize{500, 150};
  Vec2 _sizeModifier{1, 1};
  int _maxRewardsCount = 6;
  int _minToEnableSecondRow = 6;
  float _maxTopPosition = 1;
  bool _isPlusIconRequired = false;
  Ref<RectTransform> _rect;
  Ref<Text> _label;
  Ref<Node> _contentRoot;
  Ref<GridLayout> _gridLayout;
  std::string _rewardItemTemplate;
  std::vector<TooltipPivotData> _tooltipPivots;

  CommonConfig* _commonConfig = nullptr;
  std::unique_ptr<NodePool> _rewardsPool;
  std::vector<Ref<BattlePassRewardItem>> _rewards;
  bool _isHiddenInternally = false;
  bool _canBeClosedInternally = false;
  /// Each show fills its own grid: a filling that a hide cut short adds nothing to a later one.
  int _showing = 0;
};

}  // namespace Kelvane::Core
