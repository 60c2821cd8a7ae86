/*
 * Builds the pass list, one row per stage, and carries taps from the reward views up to the panel.
 * A tap goes from the reward view to its row, which adds the stage index and calls the callback
 * that the list gave it, and the list publishes it as a PassTap. Row and reward states come from
 * the last viewed level and the collected stages in the user info, so the list opens as it was
 * last seen and the progress updaters move it on. Initialize has to run before anything reads the
 * stages, the user info or a row.
 */
#include "core/battle_pass/panel/scroll_view.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "engine/async/time.hpp"
#include "engine/describe/enum_info.hpp"
#include "engine/scene/node.hpp"
#include "engine/scene/template.hpp"
#include "engine/ui/controls/scroll_view.hpp"
#include "engine/ui/controls/slider.hpp"
#include "engine/ui/graphics/text.hpp"
#include "engine/ui/rect_transform.hpp"

namespace Kelvane::Core {

void DescribeEnum(Enum<BattlePassItemState>& values) {
  values.Add(BattlePassItemState::NotOpened, "NotOpened").Add(BattlePassItemState::Opened, "Opened");
}

void BattlePassScrollItem::Describe(Type<BattlePassScrollItem>& type) {
  type.Bases<Component>();
  type.Field("FreeItem", &BattlePassScrollItem::FreeItem);
  type.Field("PaidItem", &BattlePassScrollItem::PaidItem);
  type.Field("_progressSlider", &BattlePassScrollItem::_progressSlider);
  type.Field("_levelLabel", &BattlePassScrollItem::_levelLabel);
  type.Field("_notOpenedObjects", &BattlePassScrollItem::_notOpenedObjects);
  type.Field("_openedObjects", &BattlePassScrollItem::_openedObjects);
}

void BattlePassScrollItem::Initialize(int stageIndex, bool isActive, BattlePassStageReward freeProduct,
                                      BattlePassStageReward stagePaidProduct, PassClickEvent onItemClicked,
                                      PassClickEvent onInfoClicked) {
  Index = stageIndex;
  IsActive = isActive;
  FreeProduct = std::move(freeProduct);
  PaidProduct = std::move(stagePaidProduct);
  ItemClicked = std::move(onItemClicked);
  InfoClicked = std::move(onInfoClicked);
  // The hooks read the index, the products and the reward views from the members, so these are
  // filled first.
  OnInitialize();
  State = BattlePassItemState::NotOpened;
  OnStateUpdate();
}

void BattlePassScrollItem::SetItemState(BattlePassItemState state) {
  State = state;
  OnStateUpdate();
}

void BattlePassScrollItem::SetProductState(bool isPaid, BattlePassProductItemState state, bool withAnimation) {
  if (BattlePassProductItem* item = Item(isPaid)) item->SetState(state, withAnimation);
}

void BattlePassScrollItem::SetProgress(float progressValue) {
  // An amount beyond what the stage needs, such as 60 of 50, shows as a full bar.
  if (_progressSlider) _progressSlider->SetValue(std::clamp(progressValue, 0.f, 1.f));
}

float BattlePassScrollItem::Progress() const { return _progressSlider ? _progressSlider->Value() : 0; }

void BattlePassScrollItem::OnInitialize() {
  UpdateView();
  InitializeButtons();
  AddListeners();
}

void BattlePassScrollItem::UpdateView() {
  if (_levelLabel) _levelLabel->SetText(fmt::format("{}", Index + 1));
}

void BattlePassScrollItem::InitializeButtons() {
  // Both rewards start as unavailable; whoever sets up the row gives them their real states
  // afterwards, as PrepareItems does.
  if (FreeItem) FreeItem->Initialize(false, FreeProduct, BattlePassProductItemState::Unavailable);
  if (PaidItem) PaidItem->Initialize(true, PaidProduct, BattlePassProductItemState::Unavailable);
}

void BattlePassScrollItem::AddListeners() {
  // A row bound a second time would otherwise report each tap twice.
  _listeners.Clear();
  if (FreeItem) {
    _listeners.Add(FreeItem->OnItemClicked().Subscribe([this] { FreeClicked(); }));
    _listeners.Add(FreeItem->OnInfoClicked().Subscribe([this] { FreeInfoClicked(); }));
  }
  if (PaidItem) {
    _listeners.Add(PaidItem->OnItemClicked().Subscribe([this] { PaidClicked(); }));
    _listeners.Add(PaidItem->OnInfoClicked().Subscribe([this] { PaidInfoClicked(); }));
  }
}

void BattlePassScrollItem::OnStateUpdate() {
  // Both lists are hidden before one is shown, so an object that belongs to both stays visible in
  // either state.
  for (const auto& object : _notOpenedObjects)
    if (object) object->SetActive(false);
  for (const auto& object : _openedObjects)
    if (object) object->SetActive(false);
  for (const auto& object : State == BattlePassItemState::Opened ? _openedObjects : _notOpenedObjects)
    if (object) object->SetActive(true);
}

// Also called from OnDestroy, so it can run twice for one row. The emptied callbacks are why the
// click handlers test them before calling.
void BattlePassScrollItem::Terminate() {
  ItemClicked = nullptr;
  InfoClicked = nullptr;
  if (FreeItem) FreeItem->Terminate();
  if (PaidItem) PaidItem->Terminate();
  RemoveListeners();
}

void BattlePassScrollItem::FreeClicked() {
  if (ItemClicked) ItemClicked(false, Index);
}
void BattlePassScrollItem::PaidClicked() {
  if (ItemClicked) ItemClicked(true, Index);
}
void BattlePassScrollItem::FreeInfoClicked() {
  if (InfoClicked) InfoClicked(false, Index);
}
void BattlePassScrollItem::PaidInfoClicked() {
  if (InfoClicked) InfoClicked(true, Index);
}

Vec2 BattlePassScrollItem::GetPosition(bool isPaid) const {
  const BattlePassProductItem* item = Item(isPaid);
  const RectTransform* rect = item ? item->GetItemRect() : nullptr;
  // A row without this reward view, or a view without a rectangle, answers with the row's own
  // position.
  return rect ? Vec2(rect->GetNode().Position()) : Vec2(GetNode().Position());
}

void BaseBattlePassScrollView::Describe(Type<BaseBattlePassScrollView>& type) {
  type.Bases<Component>();
  type.Field("ScrollItemTemplate", &BaseBattlePassScrollView::ScrollItemTemplate);
  type.Field("ContentRoot", &BaseBattlePassScrollView::ContentRoot);
}

void BaseBattlePassScrollView::Initialize(const std::vector<BattlePassStage>* stages, BattlePassUserInfo* userInfo) {
  // Pointers are kept, not copies, so both objects must outlive the list. They are set before
  // OnInitialize because that hook reads them through Stages() and UserInfo(), which dereference
  // without a check.
  _stages = stages;
  _userInfo = userInfo;
  OnInitialize();
}

BattlePassScrollItem* BaseBattlePassScrollView::GetItem(int stageIndex) {
  // The position in _items is the stage index; an index outside the list makes at() throw
  // std::out_of_range.
  return _items.at(static_cast<size_t>(stageIndex)).Get();
}

BattlePassProductItemState BaseBattlePassScrollView::ProductState(int stageIndex, bool isPaid) const {
  // The level counts the stages reached, so at level 3 stages 0, 1 and 2 are open and stage 3 is
  // still in progress.
  if (stageIndex >= _userInfo->LastViewedInternalPassLevel.Value()) return BattlePassProductItemState::Unavailable;
  return OpenedProductState(stageIndex, isPaid);
}

BattlePassProductItemState BaseBattlePassScrollView::OpenedProductState(int stageIndex, bool isPaid) const {
  if (!_userInfo) return BattlePassProductItemState::Available;
  // Free and paid rewards are collected separately, so one stage can show one claimed and the
  // other still available.
  const std::vector<int>& collected = isPaid ? _userInfo->CollectedPaidTierStages : _userInfo->CollectedFreeTierStages;
  return std::ranges::find(collected, stageIndex) != collected.end() ? BattlePassProductItemState::Claimed
                                                                     : BattlePassProductItemState::Available;
}

BattlePassProductItemState BaseBattlePassScrollView::GetFreeProductState(int stageIndex) const {
  return ProductState(stageIndex, /*isPaid=*/false);
}

BattlePassProductItemState BaseBattlePassScrollView::GetPaidProductState(int stageIndex) const {
  return ProductState(stageIndex, /*isPaid=*/true);
}

// With active stage 2 at 30 of 120, stages 0 and 1 give 1, stage 2 gives 0.25 and stage 3 gives 0.
// An active stage that needs 0 also gives 0, without a division.
float BaseBattlePassScrollView::GetProgressFor(int level, int activeLevel, int activeProgress, int progressToLevelUp) {
  if (level < activeLevel) return 1;
  if (level == activeLevel && progressToLevelUp != 0)
    return static_cast<float>(activeProgress) / static_cast<float>(progressToLevelUp);
  return 0;
}

void BattlePassScrollView::Describe(Type<BattlePassScrollView>& type) {
  type.Bases<BaseBattlePassScrollView>();
  type.Field("_scrollView", &BattlePassScrollView::_scrollView);
}

void BattlePassScrollView::OnInitialize() {
  _watching = _scrollView.Get() != nullptr;
  // Starting from the present offset keeps the first Update from reporting a move that never
  // happened.
  _lastOffset = _scrollView ? _scrollView->Offset() : 0;
  PrepareItems();
}

void BattlePassScrollView::Update() {
  // The engine's scroll view tells no changes: its offset is watched instead, and the velocity is the change's speed.
  if (!_watching || !_scrollView) return;
  const float offset = _scrollView->Offset();
  if (offset == _lastOffset) return;
  const float delta = Time::Delta();
  // A move from 100 to 110 within 0.02 seconds gives 500. When no time has passed the change is
  // still reported, with velocity 0.
  const float velocity = delta > 0 ? (offset - _lastOffset) / delta : 0;
  _lastOffset = offset;
  ScrollMoved({0, velocity});
}

void BattlePassScrollView::PrepareItems() {
  // Rows of an earlier build are destroyed first, so opening the list again does not stack a
  // second set under the content root.
  for (const auto& item : _items)
    if (item) item->GetNode().Destroy();
  _items.clear();
  // Without a template or a content root the list stays empty, and the scroller updater's
  // Initialize then throws.
  if (ScrollItemTemplate.empty() || !ContentRoot) return;
  const BattlePassUserInfo& info = UserInfo();
  const int level = info.LastViewedInternalPassLevel.Value();
  const int count = info.LastViewedInternalProgressCount.Value();
  _items.reserve(Stages().size());
  for (int i = 0; i < static_cast<int>(Stages().size()); ++i) {
    const BattlePassStage& stage = Stages()[static_cast<size_t>(i)];
    auto& item = Instantiate(ScrollItemTemplate, *ContentRoot).RequireComponent<BattlePassScrollItem>();
    // Initialize resets the row to not opened and its rewards to unavailable, so the progress and
    // the states below must be set after it.
    item.Initialize(
        i, i == level, stage.FreeProduct, stage.PaidProduct,
        [this](bool isPaid, int index) { ItemTapped(isPaid, index); },
        [this](bool isPaid, int index) { InfoTapped(isPaid, index); });
    item.SetProgress(GetProgressFor(i, level, count, stage.AmountToUnlock));
    // The row at the current level stays not opened, since its stage is still filling; the
    // progress updater opens it once its bar is full.
    item.SetItemState(i < level ? BattlePassItemState::Opened : BattlePassItemState::NotOpened);
    item.SetProductState(false, GetFreeProductState(i), false);
    item.SetProductState(true, GetPaidProductState(i), false);
    // Rows are added in stage order with none skipped, which GetItem relies on.
    _items.emplace_back(item);
  }
}

}  // namespace Kelvane::Core
