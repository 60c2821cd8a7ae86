#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/async/cancellation.hpp"
#include "engine/async/task.hpp"
#include "engine/base/ordered_map.hpp"
#include "engine/reactive/subject.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/node_pool.hpp"
#include "engine/scene/ref.hpp"

namespace Kelvane {
class GridLayout;
class Image;
class LayoutGroup;
class RectTransform;
class Text;
}  // namespace Kelvane

namespace Kelvane::Core {
class BattlePassRewardItem;
class ILocalizer;
}  // namespace Kelvane::Core

namespace Kelvane::Zovavod {

class AppliedRewardsProvider;
class RewardViewSource;

/// Which corner of the bubble sits at the point it shows at.
enum class TooltipPivotType { None = -1, LeftBottom = 0, LeftTop = 1, RightBottom = 2, RightTop = 3 };
void DescribeEnum(Enum<TooltipPivotType>& values);

/// The bubble's look and place for one corner: its picture, whose tail points at the widget, its pivot and its
/// shift from the point.
struct TooltipPivotSettings {
  static void Describe(Type<TooltipPivotSettings>& type);

  TooltipPivotType PivotType = TooltipPivotType::None;
  std::string TooltipSprite;
  float PivotX = 0;
  float PivotY = 0;
  float XShift = 0;
  float YShift = 0;
};

/// The speech bubble beside the season pass's widget that lists the rewards waiting in the pass, at most six, in one
/// row or two. A tap on it presses it and hides it; a tap elsewhere hides it once `nonCloseTime` has passed, and it
/// hides by itself after `hideTime`.
class ZovavodPassLtoRewardsTooltip final : public Component {
 public:
  static void Describe(Type<ZovavodPassLtoRewardsTooltip>& type);
  ZovavodPassLtoRewardsTooltip();

  /// Without a rewards provider, every reward shows as it is named.
  void Configure(Core::ILocalizer& localizer, AppliedRewardsProvider* rewardsProvider);

  /// One value per tap on the bubble. Its subscribers are dropped when it hides.
  Observable<> Pressed() const { return _onPressed; }
  /// `position` is the widget's, in the world; times are seconds from the moment it shows.
  Task<> Show(OrderedMap<std::string, float> rewards, int nonCloseTime, int hideTime, Vec3 position);
  void Hide();
  bool IsVisible() const;
  bool CanBeClosedInternally() const { return _canBeClosedInternally; }
  /// A press of the pointer at that point of the screen, in pixels.
  void OnClick(Vec2 pointer);
  void ShowAtPos(float x, float y, TooltipPivotType pivotType);
  TooltipPivotType GetTooltipPivotType(float x, float y) const;
  int GetColumnsCount(int rewardsCount) const;
  int GetRowsCount(int rewardsCount) const { return rewardsCount < _minToEnableSecondRow ? 1 : 2; }
  void SetSizeFor(int rewardsCount);
  /// The picture and count that a reward shows as.
  std::pair<std::string, int> GetRewardData(const std::string& type, int amount) const;
  const std::vector<Core::BattlePassRewardItem*>& Rewards() const { return _rewards; }

  void Update() override;

 protected:
  void OnDisable() override;
  void OnDestroy() override { Hide(); }

 private:
  /// Hides the views and stops the timers, keeping the listeners.
  void EndShowing();
  void AddRewards(const OrderedMap<std::string, float>& rewards);
  Core::BattlePassRewardItem& CreateTooltipReward();
  void SetSize(Vec2 size);
  Task<> AllowClosingAfter(int seconds, CancellationToken token);
  Task<> HideAfter(int seconds, CancellationToken token);

  Ref<RectTransform> _tooltipRect;
  std::string _rewardIcons = "rewards/sprites";
  Ref<Text> _headerText;
  std::string _headerLocalizationKey;
  Vec2 _minSize{400, 150};
  int _padding = 40;
  int _maxRewardsCount = 6;
  int _minToEnableSecondRow = 4;
  float _maxTopPosition = 1;
  bool _isPlusIconRequired = false;
  /// The template of one reward's view.
  std::string _rewardItemTemplate;
  Ref<Image> _tooltipImage;
  Ref<Node> _contentRoot;
  Ref<LayoutGroup> _tooltipLayout;
  Ref<GridLayout> _gridLayout;
  std::vector<TooltipPivotSettings> _tooltipPivots;

  Core::ILocalizer* _localizer = nullptr;
  AppliedRewardsProvider* _rewardsProvider = nullptr;
  std::shared_ptr<RewardViewSource> _icons;
  std::optional<NodePool> _rewardsPool;
  CancellationSource _showing;
  bool _isShowing = false;
  bool _canBeClosedInternally = false;
  std::vector<Core::BattlePassRewardItem*> _rewards;
  Subject<> _onPressed;
};

}  // namespace Kelvane::Zovavod
