#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/animation/ease.hpp"
#include "engine/async/cancellation.hpp"
#include "engine/async/task.hpp"
#include "engine/base/ordered_map.hpp"
#include "engine/reactive/subject.hpp"
#include "engine/scene/template.hpp"
#include "engine/ui/layout/grid_layout.hpp"
#include "game/data/rewards/bonus_type.hpp"

namespace Kelvane {
class Image;
class RectTransform;
class Text;
}  // namespace Kelvane

namespace Kelvane::Zovavod {

enum class ChestRewardsTooltipDirection { Upwards, Downwards };
void DescribeEnum(Enum<ChestRewardsTooltipDirection>& values);

/// A reward kind and how much of it a chest holds.
using ChestRewardPair = std::pair<BonusType, int>;

struct ChestRewardsTooltipGridSettings {
  static void Describe(Type<ChestRewardsTooltipGridSettings>& type);

  Vec2 CellSize{125};
  Vec2 Spacing{70, 15};
  GridCorner StartCorner = GridCorner::UpperLeft;
  GridAxis StartAxis = GridAxis::Horizontal;
  Vec2 ChildAlignment{0.5f};
  GridConstraint Constraint = GridConstraint::FixedColumnCount;
};

/// The sizes of the tooltip and the look of each reward, shared by every screen that shows one.
struct ChestRewardsPopupConfig {
  static void Describe(Type<ChestRewardsPopupConfig>& type);

  void ConfigureTooltipGrid(GridLayout& grid, std::pair<int, int> columnsAndRows) const;
  /// Empty for a kind it has no picture of.
  std::string MapRewardIcon(BonusType type) const;
  const Template& MapRewardTemplate(BonusType type) const;

  float LeftRightBorder = 50;
  float UpperBorder = 20;
  float LowerBorder = 50;
  float IconsVerticalSpacing = 15;
  float IconsHorizontalSpacing = 70;
  Vec2 ContentSize{125};
  float ShowAnimationDuration = 0.1f;
  Ease ShowAnimationEase = Ease::InQuad;
  ChestRewardsTooltipGridSettings GridSettings;
  Asset<Template> CommonIconTemplate;
  Asset<Template> CoinsIconTemplate;
  OrderedMap<BonusType, std::string> RewardIconsMap;
};

/// One reward in the tooltip: its picture, its amount, and a plus sign before it.
class ChestRewardIcon final : public Component {
 public:
  static void Describe(Type<ChestRewardIcon>& type);

  void SetRewardIcon(const std::string& sprite);
  /// Not before the first icon of a row; halfway back to the icon before.
  void SetPlusIcon(int index, int columns, float spacing, float width);
  /// "x3" up to 1000, "1.5k" above; nothing for 0.
  void SetRewardAmount(float amount);
  static std::string AmountText(float amount);

 private:
  Ref<Image> _rewardIcon;
  Ref<Image> _rewardPlusIcon;
  Ref<Text> _rewardAmountText;
};

/// The columns and rows of so many rewards, at most three columns; none for no rewards.
std::optional<std::pair<int, int>> TooltipGridShape(int count);

/// The bubble with the grid of a chest's rewards.
class ChestRewardsTooltip final : public Component {
 public:
  static constexpr int ColumnsMaxAmount = 3;

  static void Describe(Type<ChestRewardsTooltip>& type);

  void Initialize(Ref<RectTransform> pinPoint, const ChestRewardsPopupConfig& config,
                  ChestRewardsTooltipDirection direction, std::vector<ChestRewardPair> rewardsList);
  /// False, with nothing built, for an empty chest.
  bool BuildTooltip();
  Node& Root() const { return _root ? *_root : GetNode(); }

 protected:
  void Awake() override;

 private:
  Ref<Node> _root;
  Ref<RectTransform> _tooltipBody;
  Ref<GridLayout> _tooltipContentGrid;
  const ChestRewardsPopupConfig* _config = nullptr;
  Ref<RectTransform> _pinPoint;
  ChestRewardsTooltipDirection _direction = ChestRewardsTooltipDirection::Upwards;
  std::vector<ChestRewardPair> _rewardsList;
};

/// A tooltip of a chest's rewards pinned to a button, until the next tap anywhere.
class ChestRewardsPopup final : public Component {
 public:
  static void Describe(Type<ChestRewardsPopup>& type);

  /// False for an empty chest, which shows nothing.
  bool Initialize(Ref<RectTransform> pinPoint, std::vector<ChestRewardPair> rewards);
  Task<> ShowAndWaitForHideAsync();
  void HidePanel();

 protected:
  void LateUpdate() override;

 private:
  Asset<ChestRewardsPopupConfig> _config;
  Ref<ChestRewardsTooltip> _tooltip;
  ChestRewardsTooltipDirection _tooltipDirection = ChestRewardsTooltipDirection::Upwards;
  CancellationSource _cancellationTokenSource;
  std::optional<CompletionSource<>> _completionSource;
  /// The tap that opened it is over before it exists; taps count from the frame after it began to show.
  bool _listening = false;
};

/// The button of a chest that opens its tooltip. A tap of a second finger is ignored. Without a button on its node it
/// only gives tooltips its pin point.
class BaseTooltipButton : public Component {
 public:
  static void Describe(Type<BaseTooltipButton>& type);

  Observable<Ref<BaseTooltipButton>> ButtonClicked() const { return _buttonClicked; }
  Ref<RectTransform> PinPoint() const { return _pinPoint; }
  void SetButtonInteractive(bool isOn);

 protected:
  void Start() override;
  /// Whether a click opens anything.
  virtual bool AcceptsClick() const { return true; }

 private:
  Ref<Image> _image;
  Ref<RectTransform> _pinPoint;
  Subject<Ref<BaseTooltipButton>> _buttonClicked;
};

class LocationTaskChestRewardsPopupOpenButton final : public BaseTooltipButton {};

}  // namespace Kelvane::Zovavod
