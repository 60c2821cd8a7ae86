/*
 * Fills, places and takes down a bubble that lists rewards. Show clears the previous showing,
 * takes reward views from a pool, sizes the grid, picks a corner and its placement from the given
 * position, and starts two timers that share one cancellation token. A tap, the hide timer and
 * disabling the component lead to Hide, which returns the views, cancels the timers and drops the
 * listeners. Configure has to run before rewards are shown, since it creates the pool their views
 * come from.
 */
#include "game/meta/zovavod_pass/zovavod_pass_lto_rewards_tooltip.hpp"

#include <fmt/format.h>

#include "core/battle_pass/panel/reward_item.hpp"
#include "core/localization/localizer.hpp"
#include "engine/assets/assets.hpp"
#include "engine/async/waits.hpp"
#include "engine/base/errors.hpp"
#include "engine/describe/enum_info.hpp"
#include "engine/input/input.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/graphics/image.hpp"
#include "engine/ui/graphics/text.hpp"
#include "engine/ui/layout/grid_layout.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/campaigns/applied_rewards_provider.hpp"
#include "game/data/rewards/bonus_type.hpp"
#include "game/popups/claim/reward_view.hpp"

namespace Kelvane::Zovavod {

void DescribeEnum(Enum<TooltipPivotType>& values) {
  using enum TooltipPivotType;
  values.Add(None, "None").Add(LeftBottom, "LeftBottom").Add(LeftTop, "LeftTop");
  values.Add(RightBottom, "RightBottom").Add(RightTop, "RightTop");
}

void TooltipPivotSettings::Describe(Type<TooltipPivotSettings>& type) {
  type.Field("PivotType", &TooltipPivotSettings::PivotType);
  type.Field("TooltipSprite", &TooltipPivotSettings::TooltipSprite);
  type.Field("PivotX", &TooltipPivotSettings::PivotX);
  type.Field("PivotY", &TooltipPivotSettings::PivotY);
  type.Field("XShift", &TooltipPivotSettings::XShift);
  type.Field("YShift", &TooltipPivotSettings::YShift);
}

void ZovavodPassLtoRewardsTooltip::Describe(Type<ZovavodPassLtoRewardsTooltip>& type) {
  type.Bases<Component>();
  type.Field("_tooltipRect", &ZovavodPassLtoRewardsTooltip::_tooltipRect);
  type.Field("_rewardIcons", &ZovavodPassLtoRewardsTooltip::_rewardIcons);
  type.Field("_headerText", &ZovavodPassLtoRewardsTooltip::_headerText);
  type.Field("_headerLocalizationKey", &ZovavodPassLtoRewardsTooltip::_headerLocalizationKey);
  type.Field("_minSize", &ZovavodPassLtoRewardsTooltip::_minSize);
  type.Field("_padding", &ZovavodPassLtoRewardsTooltip::_padding);
  type.Field("_maxRewardsCount", &ZovavodPassLtoRewardsTooltip::_maxRewardsCount);
  type.Field("_minToEnableSecondRow", &ZovavodPassLtoRewardsTooltip::_minToEnableSecondRow);
  type.Field("_maxTopPosition", &ZovavodPassLtoRewardsTooltip::_maxTopPosition);
  type.Field("_isPlusIconRequired", &ZovavodPassLtoRewardsTooltip::_isPlusIconRequired);
  type.Field("_rewardItemTemplate", &ZovavodPassLtoRewardsTooltip::_rewardItemTemplate);
  type.Field("_tooltipImage", &ZovavodPassLtoRewardsTooltip::_tooltipImage);
  type.Field("_contentRoot", &ZovavodPassLtoRewardsTooltip::_contentRoot);
  type.Field("_tooltipLayout", &ZovavodPassLtoRewardsTooltip::_tooltipLayout);
  type.Field("_gridLayout", &ZovavodPassLtoRewardsTooltip::_gridLayout);
  type.Field("_tooltipPivots", &ZovavodPassLtoRewardsTooltip::_tooltipPivots);
}

ZovavodPassLtoRewardsTooltip::ZovavodPassLtoRewardsTooltip() = default;

// Keeps plain pointers to both services, so they have to outlive the bubble. The pool is made only
// when the content root and the template are both set; without it, CreateTooltipReward throws on
// the first reward.
void ZovavodPassLtoRewardsTooltip::Configure(Core::ILocalizer& localizer, AppliedRewardsProvider* rewardsProvider) {
  _localizer = &localizer;
  _rewardsProvider = rewardsProvider;
  _icons = RewardViewSource::Load(Assets::Current(), _rewardIcons);
  if (_contentRoot && !_rewardItemTemplate.empty()) _rewardsPool.emplace(_rewardItemTemplate, *_contentRoot);
}

// A bubble without a rect counts as hidden, which lets EndShowing reach through the rect after
// asking here.
bool ZovavodPassLtoRewardsTooltip::IsVisible() const { return _tooltipRect && _tooltipRect->GetNode().IsActiveSelf(); }

// The task completes as soon as the bubble is up and does not wait for either timer.
Task<> ZovavodPassLtoRewardsTooltip::Show(OrderedMap<std::string, float> rewards, int nonCloseTime, int hideTime,
                                          Vec3 position) {
  _canBeClosedInternally = false;
  if (_headerText && _localizer) _headerText->SetText(_localizer->Translate(_headerLocalizationKey));
  // Rewards past the limit are cut in the map's order: with the default of 6, a list of eight
  // keeps its first six. The count after the cut also sets the columns and the width, so the grid
  // fits what is drawn.
  OrderedMap<std::string, float> shown;
  for (const auto& [type, amount] : rewards) {
    if (static_cast<int>(shown.size()) >= _maxRewardsCount) break;
    shown[type] = amount;
  }
  // A second showing takes the place of the first, with the same listeners.
  EndShowing();
  AddRewards(shown);
  SetSizeFor(static_cast<int>(shown.size()));
  // None leaves the choice of corner to GetTooltipPivotType.
  ShowAtPos(position.x, position.y, TooltipPivotType::None);
  _tooltipRect->GetNode().SetActive(true);
  _isShowing = true;
  // Taken after EndShowing, which puts in a new source: a token from before it would be canceled
  // already, and both timers would end without doing anything.
  const CancellationToken token = _showing.Token();
  AllowClosingAfter(nonCloseTime, token).Forget();
  HideAfter(hideTime, token).Forget();
  co_return;
}

// A canceled wait leaves the flag alone, so the timer of an ended showing cannot unlock the next
// one early.
Task<> ZovavodPassLtoRewardsTooltip::AllowClosingAfter(int seconds, CancellationToken token) {
  if (!co_await Delay(static_cast<float>(seconds), token).UnlessCanceled()) co_return;
  _canBeClosedInternally = true;
}

Task<> ZovavodPassLtoRewardsTooltip::HideAfter(int seconds, CancellationToken token) {
  if (!co_await Delay(static_cast<float>(seconds), token).UnlessCanceled()) co_return;
  Hide();
}

void ZovavodPassLtoRewardsTooltip::Update() {
  if (_isShowing && Input::WasPointerPressed()) OnClick(Input::PointerPosition());
}

void ZovavodPassLtoRewardsTooltip::OnClick(Vec2 pointer) {
  if (!_tooltipRect) return;
  if (_tooltipRect->Bounds().Contains(_tooltipRect->OnScreen().ToLocal(pointer))) {
    // Sent before Hide, which replaces the subject: the other way round, the subscribers would be
    // gone before they heard the tap. This branch does not look at _canBeClosedInternally, so a
    // tap on the bubble counts at once.
    _onPressed.OnNext();
    Hide();
  } else if (IsVisible() && _canBeClosedInternally) {
    Hide();
  }
}

void ZovavodPassLtoRewardsTooltip::EndShowing() {
  if (IsVisible()) _tooltipRect->GetNode().SetActive(false);
  // The views go back to the pool before the list is cleared, because the list is what remembers
  // which views are in use.
  for (Core::BattlePassRewardItem* reward : _rewards)
    if (_rewardsPool) _rewardsPool->Release(reward->GetNode());
  _rewards.clear();
  _isShowing = false;
  _canBeClosedInternally = false;
  _showing.Cancel();
  // A canceled source stays canceled, so the next showing needs a new one for its timers.
  _showing = CancellationSource();
}

void ZovavodPassLtoRewardsTooltip::OnDisable() { Hide(); }

void ZovavodPassLtoRewardsTooltip::Hide() {
  EndShowing();
  // Whoever listened to this showing does not hear the next one.
  _onPressed = Subject<>();
}

// Both comparisons are strict. With the default _maxTopPosition of 1, the point (-2, 1.5) gives
// LeftTop, while (0, 1) gives RightBottom: x of 0 counts as right and y of exactly 1 as bottom.
TooltipPivotType ZovavodPassLtoRewardsTooltip::GetTooltipPivotType(float x, float y) const {
  const bool top = y > _maxTopPosition;
  if (x < 0) return top ? TooltipPivotType::LeftTop : TooltipPivotType::LeftBottom;
  return top ? TooltipPivotType::RightTop : TooltipPivotType::RightBottom;
}

// Each corner that can be chosen needs an entry in _tooltipPivots. The lookup throws before the
// bubble is moved or redrawn, and the first entry wins if a corner is listed twice.
void ZovavodPassLtoRewardsTooltip::ShowAtPos(float x, float y, TooltipPivotType pivotType) {
  if (pivotType == TooltipPivotType::None) pivotType = GetTooltipPivotType(x, y);
  const auto setting = std::ranges::find(_tooltipPivots, pivotType, &TooltipPivotSettings::PivotType);
  if (setting == _tooltipPivots.end())
    throw Error(fmt::format("{} has no placement for {}", GetNode().Path(), NameOf(pivotType)));
  _tooltipRect->SetPivot({setting->PivotX, setting->PivotY});
  // The point is the widget's, in the plane of the bubble's parent, which may stand anywhere.
  Node& bubble = _tooltipRect->GetNode();
  Node* parent = bubble.Parent();
  // The parent's own z is used, so the point lies in the parent's plane before it is turned into
  // local coordinates. The shifts are added afterwards and are therefore in the parent's units.
  const Vec3 at = parent ? parent->InverseTransformPoint({x, y, parent->Position().z}) : Vec3{x, y, 0};
  _tooltipRect->SetAnchoredPosition({at.x + setting->XShift, at.y + setting->YShift});
  if (_tooltipImage) _tooltipImage->SetSprite(setting->TooltipSprite);
  if (_tooltipLayout) {
    // The full padding goes to the side the corner is on and half to the other: with the default
    // 40, a left corner gets 40 on the left and 20 on the right.
    const bool left = pivotType == TooltipPivotType::LeftBottom || pivotType == TooltipPivotType::LeftTop;
    _tooltipLayout->Margins.Left = static_cast<float>(left ? _padding : _padding / 2);
    _tooltipLayout->Margins.Right = static_cast<float>(left ? _padding / 2 : _padding);
  }
}

// With the defaults, three rewards take three columns in one row, and five take three columns in
// two rows. GetRowsCount switches at the same threshold, so the two have to change together.
int ZovavodPassLtoRewardsTooltip::GetColumnsCount(int rewardsCount) const {
  return rewardsCount < _minToEnableSecondRow ? rewardsCount : 3;
}

void ZovavodPassLtoRewardsTooltip::SetSizeFor(int rewardsCount) {
  if (!_gridLayout) return;
  _gridLayout->Constraint = GridConstraint::FixedColumnCount;
  // The grid gets at least one column even for an empty list, while the width below uses the real
  // count.
  _gridLayout->ConstraintCount = std::max(GetColumnsCount(rewardsCount), 1);
  const auto columns = static_cast<float>(GetColumnsCount(rewardsCount));
  // Spacing is counted once per column. With cells 100 wide, spacing 10 and margins of 20 on each
  // side, five rewards give 3 * 100 + 3 * 10 + 40 = 370, which the default minimum raises to 400.
  // The height stays as it was.
  const float width = columns * _gridLayout->CellSize.x + columns * _gridLayout->Spacing.x + _gridLayout->Margins.Left +
                      _gridLayout->Margins.Right;
  SetSize({std::max(width, _minSize.x), _tooltipRect->Size().y});
}

void ZovavodPassLtoRewardsTooltip::SetSize(Vec2 size) { _tooltipRect->SetSize(size); }

void ZovavodPassLtoRewardsTooltip::AddRewards(const OrderedMap<std::string, float>& rewards) {
  // The same count goes to SetSizeFor, so the plus icons are placed for the columns the grid
  // really has.
  const int columns = GetColumnsCount(static_cast<int>(rewards.size()));
  int index = 0;
  for (const auto& [type, amount] : rewards) {
    Core::BattlePassRewardItem& view = CreateTooltipReward();
    // The cast drops the fraction, so an amount of 2.7 is handled as 2.
    const auto [sprite, count] = GetRewardData(type, static_cast<int>(amount));
    view.SetIcon(sprite);
    view.SetAmount(static_cast<float>(count));
    if (_isPlusIconRequired && _gridLayout)
      view.SetPlusIcon(index, columns, _gridLayout->CellSize.x, _gridLayout->Spacing.x);
    view.GetNode().SetActive(true);
    _rewards.push_back(&view);
    ++index;
  }
}

Core::BattlePassRewardItem& ZovavodPassLtoRewardsTooltip::CreateTooltipReward() {
  if (!_rewardsPool) throw Error(fmt::format("{} has no reward template", GetNode().Path()));
  return _rewardsPool->Get<Core::BattlePassRewardItem>();
}

// The provider may change both the name and the count, so the picture is looked up by the changed
// name. A known bonus takes its own sprite, then a currency its icon, and what is left falls back
// to the event picture. Without loaded icons the sprite name is empty.
std::pair<std::string, int> ZovavodPassLtoRewardsTooltip::GetRewardData(const std::string& type, int amount) const {
  const auto [name, count] =
      _rewardsProvider ? _rewardsProvider->FilterProductData(type, amount) : std::pair<std::string, int>{type, amount};
  BonusType bonus = GetBonusType(name);
  if (bonus == BonusType::None && _rewardsProvider) {
    if (std::string icon = _rewardsProvider->CurrencyIcon(name); !icon.empty()) return {std::move(icon), count};
  }
  // Any other name of no bonus, such as an event mode, shows the event's picture.
  if (bonus == BonusType::None) bonus = BonusType::TimeLimitedEvent;
  return {_icons ? _icons->GetSprite(bonus) : "", count};
}

}  // namespace Kelvane::Zovavod
