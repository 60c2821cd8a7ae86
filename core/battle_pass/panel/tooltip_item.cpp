/*
 * Fills, sizes and places a tooltip that shows either reward cells or a text. Both ways of showing
 * it advance a shared counter, set the size, place the tooltip with its arrow and activate the
 * node last. For rewards, a coroutine then adds the cells one at a time, and compares its own
 * number with the counter after each wait to learn whether it is still wanted. The cells come from
 * a pool and go back to it when the tooltip is hidden.
 */
#include "core/battle_pass/panel/tooltip_item.hpp"

#include <algorithm>
#include <stdexcept>

#include "core/battle_pass/panel/reward_item.hpp"
#include "core/config/common_config.hpp"
#include "engine/describe/enum_info.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphics/text.hpp"
#include "engine/ui/layout/grid_layout.hpp"
#include "engine/ui/rect_transform.hpp"

namespace Kelvane::Core {

void DescribeEnum(Enum<TooltipPivotType>& values) {
  values.Add(TooltipPivotType::None, "None")
      .Add(TooltipPivotType::LeftBottom, "LeftBottom")
      .Add(TooltipPivotType::LeftTop, "LeftTop")
      .Add(TooltipPivotType::RightBottom, "RightBottom")
      .Add(TooltipPivotType::RightTop, "RightTop");
}

void TooltipPivotData::Describe(Type<TooltipPivotData>& type) {
  type.Field("PivotType", &TooltipPivotData::PivotType);
  type.Field("XPos", &TooltipPivotData::XPos);
  type.Field("YPosOneRow", &TooltipPivotData::YPosOneRow);
  type.Field("YPosTwoRows", &TooltipPivotData::YPosTwoRows);
  type.Field("ImageObject", &TooltipPivotData::ImageObject);
}

void BattlePassTooltipItem::Describe(Type<BattlePassTooltipItem>& type) {
  type.Bases<Component>();
  type.Field("_minSize", &BattlePassTooltipItem::_minSize);
  type.Field("_sizeModifier", &BattlePassTooltipItem::_sizeModifier);
  type.Field("_maxRewardsCount", &BattlePassTooltipItem::_maxRewardsCount).Range(1, 24);
  type.Field("_minToEnableSecondRow", &BattlePassTooltipItem::_minToEnableSecondRow).Range(1, 24);
  type.Field("_maxTopPosition", &BattlePassTooltipItem::_maxTopPosition);
  type.Field("_isPlusIconRequired", &BattlePassTooltipItem::_isPlusIconRequired);
  type.Field("_rect", &BattlePassTooltipItem::_rect);
  type.Field("_label", &BattlePassTooltipItem::_label);
  type.Field("_contentRoot", &BattlePassTooltipItem::_contentRoot);
  type.Field("_gridLayout", &BattlePassTooltipItem::_gridLayout);
  type.Field("_rewardItemTemplate", &BattlePassTooltipItem::_rewardItemTemplate);
  type.Field("_tooltipPivots", &BattlePassTooltipItem::_tooltipPivots);
}

void BattlePassTooltipItem::Construct(CommonConfig& commonConfig) { _commonConfig = &commonConfig; }

NodePool& BattlePassTooltipItem::Pool() {
  // The template and the content root are read once, when the first cell is needed. Without a
  // content root the cells go under the tooltip's own node.
  if (!_rewardsPool)
    _rewardsPool = std::make_unique<NodePool>(_rewardItemTemplate, _contentRoot ? *_contentRoot : GetNode());
  return *_rewardsPool;
}

bool BattlePassTooltipItem::IsVisible() const { return GetNode().IsActiveSelf(); }

void BattlePassTooltipItem::Show(const std::vector<BattlePassStageRewardItem>& rewards, Vec2 position) {
  // A longer list loses its tail: with the default limit of 6, eight rewards show as the first
  // six.
  const int count = std::min(static_cast<int>(rewards.size()), _maxRewardsCount);
  const int rows = GetNumberOfRows(count);
  if (_gridLayout) {
    // The row count is fixed and the columns follow from it. By default five items make one row
    // and six make two.
    _gridLayout->Constraint = GridConstraint::FixedRowCount;
    _gridLayout->ConstraintCount = rows;
  }
  _isHiddenInternally = false;
  _canBeClosedInternally = true;
  if (_label) _label->GetNode().SetActive(false);
  // The filling gets its own copy because it outlives this call and the caller's list may be gone
  // by then. It carries the number this show has just taken, so an earlier filling that still
  // waits holds a smaller one and stops.
  AddRewards(std::vector(rewards.begin(), rewards.begin() + count), ++_showing).Forget();
  SetSizeFor(count);
  ShowAtPos(position, rows, TooltipPivotType::None);
  GetNode().SetActive(true);
}

void BattlePassTooltipItem::Show(const std::string& text, Vec2 position, TooltipPivotType pivotType,
                                 bool canBeClosedInternally) {
  // Stops a reward filling that still waits for an icon, so it adds no further cells behind the
  // text.
  ++_showing;
  _isHiddenInternally = false;
  _canBeClosedInternally = canBeClosedInternally;
  if (_label) {
    _label->GetNode().SetActive(true);
    _label->SetText(text);
  }
  // A text takes the minimum size as it is; the size modifier applies to reward grids only.
  SetSize(_minSize);
  ShowAtPos(position, 1, pivotType);
  GetNode().SetActive(true);
}

void BattlePassTooltipItem::Hide() {
  // A repeated call on an inactive tooltip changes neither the counter nor the cells.
  if (!IsVisible()) return;
  ++_showing;
  for (const TooltipPivotData& pivot : _tooltipPivots)
    if (pivot.ImageObject) pivot.ImageObject->SetActive(false);
  GetNode().SetActive(false);
  for (const auto& view : _rewards)
    if (view) Pool().Release(view->GetNode());
  _rewards.clear();
}

void BattlePassTooltipItem::OnPointerClick(const Pointer&) {
  if (!_canBeClosedInternally) return;
  // Hide leaves this flag alone, so a caller can tell a close by tap from a close by code
  // afterwards.
  _isHiddenInternally = true;
  Hide();
}

// With the default limit of 1, an offset of (-2, 3) from the middle gives LeftTop. An offset of
// (0, 1) gives RightBottom, since zero counts as right and the limit itself as bottom.
TooltipPivotType BattlePassTooltipItem::GetTooltipPivotType(Vec2 position) const {
  // From the middle of the screen: the interface stands in its camera's world with its origin there.
  const Canvas* canvas = GetNode().GetComponentInParent<Canvas>();
  const Node* screen = canvas ? &canvas->GetNode() : nullptr;
  // Climbs to the outermost canvas, because a nested one may stand away from the middle of the
  // screen.
  while (screen && screen->Parent() && screen->Parent()->GetComponentInParent<Canvas>())
    screen = &screen->Parent()->GetComponentInParent<Canvas>()->GetNode();
  if (screen) position -= Vec2(screen->Position());
  const bool top = position.y > _maxTopPosition;
  if (position.x < 0) return top ? TooltipPivotType::LeftTop : TooltipPivotType::LeftBottom;
  return top ? TooltipPivotType::RightTop : TooltipPivotType::RightBottom;
}

void BattlePassTooltipItem::SetSize(Vec2 size) {
  if (RectTransform* rect = _rect ? _rect.Get() : GetNode().GetComponent<RectTransform>()) rect->SetSize(size);
}

// Needs an entry in _tooltipPivots for each type it can be asked for or choose itself; a missing
// one throws before anything is moved.
void BattlePassTooltipItem::ShowAtPos(Vec2 position, int rows, TooltipPivotType pivotType) {
  if (pivotType == TooltipPivotType::None) pivotType = GetTooltipPivotType(position);
  const auto pivot = std::ranges::find(_tooltipPivots, pivotType, &TooltipPivotData::PivotType);
  if (pivot == _tooltipPivots.end())
    throw std::out_of_range("The tooltip has no placement " + std::string(NameOf(pivotType)));
  RectTransform* rect = _rect ? _rect.Get() : GetNode().GetComponent<RectTransform>();
  if (rect) rect->SetPivot({pivot->XPos, rows == 1 ? pivot->YPosOneRow : pivot->YPosTwoRows});
  Node& node = rect ? rect->GetNode() : GetNode();
  node.SetPosition({position.x, position.y, node.Position().z});
  if (pivot->ImageObject) {
    // The arrow takes only the target's x; its height and depth stay as they are once the tooltip
    // has moved.
    const Vec3 arrow = pivot->ImageObject->Position();
    pivot->ImageObject->SetPosition({position.x, arrow.y, arrow.z});
    pivot->ImageObject->SetActive(true);
  }
}

// The height counts _minSize.y for each row, not the cell's height. With default fields and no
// grid, five items give 5 columns of 100 and one row, so 500 by 150; six give 3 columns and two
// rows, so 300 by 300.
void BattlePassTooltipItem::SetSizeFor(int count) {
  const Vec2 cell = _gridLayout ? _gridLayout->CellSize : Vec2(100);
  const Vec2 spacing = _gridLayout ? _gridLayout->Spacing : Vec2(0);
  const Padding padding = _gridLayout ? _gridLayout->Margins : Padding{};
  const auto columns = static_cast<float>(ColumnsFor(count));
  const auto rows = static_cast<float>(GetNumberOfRows(count));
  const float width = _sizeModifier.x * (cell.x * columns + spacing.x * columns + padding.Left + padding.Right);
  const float height = (_minSize.y * rows + padding.Bottom + padding.Top) * _sizeModifier.y;
  SetSize({width, height});
}

// Waits for each icon in turn, so the cells appear in list order and the index matches the place
// in the grid.
Task<> BattlePassTooltipItem::AddRewards(std::vector<BattlePassStageRewardItem> rewards, int showing) {
  const int columns = ColumnsFor(static_cast<int>(rewards.size()));
  for (int index = 0; index < static_cast<int>(rewards.size()); ++index) {
    const BattlePassStageRewardItem& entry = rewards[static_cast<size_t>(index)];
    const auto [icon, amount] = co_await GetRewardData(entry.Type, entry.Quantity);
    // Hidden, or shown anew, while the icon came: this filling is over.
    if (showing != _showing) co_return;
    // Taken from the pool only once the icon is there, so a filling that stops early leaves no
    // unused cell behind.
    auto& view = Pool().Get<BattlePassRewardItem>();
    view.SetIcon(icon);
    view.SetAmount(amount);
    if (_isPlusIconRequired) {
      const float cell = _gridLayout ? _gridLayout->CellSize.x : 100;
      const float gap = _gridLayout ? _gridLayout->Spacing.x : 0;
      view.SetPlusIcon(index, columns, cell, gap);
    } else {
      // A reused view may still carry the plus icon of its last use, so it is switched off
      // explicitly.
      view.HidePlusIcon();
    }
    // A view from the pool can stand anywhere among its siblings; the index puts it back in list
    // order.
    view.GetNode().SetSiblingIndex(index);
    view.GetNode().SetActive(true);
    _rewards.emplace_back(view);
  }
}

Task<std::pair<std::string, float>> BattlePassTooltipItem::GetRewardData(std::string type, float amount) {
  // The reward's type serves as the wallet id. Without a config or settings for that id the icon
  // stays empty.
  const CurrencySettings* settings = _commonConfig ? _commonConfig->GetCurrencySettings(WalletId(type)) : nullptr;
  // A reference that names no asset gives no icon; the amount shows all the same.
  std::string icon = settings && settings->DefaultIcon.IsValid() ? settings->DefaultIcon.Address : std::string();
  co_return std::pair{std::move(icon), amount};
}

void BattlePassTooltipItem::OnDestroy() {
  // Ends a filling that still waits. The views are only dropped here, not released to the pool as
  // in Hide.
  ++_showing;
  _rewards.clear();
}

}  // namespace Kelvane::Core
