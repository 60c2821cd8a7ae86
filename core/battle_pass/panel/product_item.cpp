/*
 * Shows one stage reward and passes taps on its two buttons on as events of its own. Initialize
 * stores the reward, wires the buttons again, then lets the overridable hooks draw; later changes
 * come through SetState, which redraws just the state marks. The hooks read _product and _state
 * rather than take them as arguments, so both are stored before a hook runs.
 */
#include "core/battle_pass/panel/product_item.hpp"

#include <fmt/format.h>

#include "engine/describe/enum_info.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/controls/button.hpp"
#include "engine/ui/graphics/text.hpp"
#include "engine/ui/rect_transform.hpp"

namespace Kelvane::Core {

void DescribeEnum(Enum<BattlePassProductItemState>& values) {
  values.Add(BattlePassProductItemState::Unavailable, "Unavailable")
      .Add(BattlePassProductItemState::Available, "Available")
      .Add(BattlePassProductItemState::Claimed, "Claimed");
}

void BattlePassProductItem::Describe(Type<BattlePassProductItem>& type) {
  type.Bases<Component>();
  type.Field("_itemRect", &BattlePassProductItem::_itemRect);
  type.Field("_infoButton", &BattlePassProductItem::_infoButton);
  type.Field("_collectButton", &BattlePassProductItem::_collectButton);
  type.Field("ItemLabel", &BattlePassProductItem::_itemLabel);
  type.Field("ClaimedObj", &BattlePassProductItem::_claimedObj);
  type.Field("CollectObject", &BattlePassProductItem::_collectObject);
}

void BattlePassProductItem::Initialize(bool isPaid, BattlePassStageReward product, BattlePassProductItemState state) {
  _product = std::move(product);
  _isPaid = isPaid;
  // A view can be initialized again for another reward; without this, one tap would be reported
  // once per earlier binding.
  _disposables.Clear();
  if (_collectButton) _disposables.Add(_collectButton->OnClick().Subscribe([this] { _itemClicked.OnNext(); }));
  if (_infoButton) _disposables.Add(_infoButton->OnClick().Subscribe([this] { _infoClicked.OnNext(); }));
  _state = state;
  OnSetState(false);
  UpdateView();
  OnInitialized();
}

void BattlePassProductItem::SetState(BattlePassProductItemState state, bool withAnimation) {
  _state = state;
  OnSetState(withAnimation);
}

void BattlePassProductItem::UpdateView() {
  if (_infoButton) _infoButton->GetNode().SetActive(IsInfoShouldBeVisible());
}

RectTransform* BattlePassProductItem::GetItemRect() const {
  // A prefab without a separate item rectangle falls back to the one on this component's own node.
  return _itemRect ? _itemRect.Get() : GetNode().GetComponent<RectTransform>();
}

void BattlePassProductItem::OnInitialized() {
  if (!_itemLabel) return;
  // The reward's own type wins over its payouts; otherwise the first payout stands for all, so a
  // type "coins" with quantity 50 reads "coins = 50". With neither, the label keeps its text.
  if (!_product.Type.empty()) {
    _itemLabel->SetText(_product.Type);
  } else if (!_product.Payouts.empty()) {
    const BattlePassStageRewardItem& first = _product.Payouts.front();
    _itemLabel->SetText(fmt::format("{} = {}", first.Type, first.Quantity));
  }
}

void BattlePassProductItem::OnSetState(bool) {
  // Unavailable matches neither comparison, so both marks are hidden.
  if (_collectObject) _collectObject->SetActive(_state == BattlePassProductItemState::Available);
  if (_claimedObj) _claimedObj->SetActive(_state == BattlePassProductItemState::Claimed);
}

bool BattlePassProductItem::IsInfoShouldBeVisible() const { return _product.Payouts.size() > 1; }

}  // namespace Kelvane::Core
