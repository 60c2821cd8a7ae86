/*
 * Draws the stages of the pass as rows of a recycling list and animates the row whose stage is
 * being filled. Data index 0 is the info row, so stage i sits at data index i + 1, and CellView
 * and GetItem convert between the two. CellView sets up a dequeued row from the stages and the
 * last viewed level and count in UserInfo, not from what the row showed before. During a progress
 * walk the caller fetches a visible row with GetItem, awaits SetProgressPreprocess, feeds
 * SetProgress and then runs SetProgressPostprocess, which takes the marker away once the row is
 * full.
 */
#include "game/offers/zovavod_pass/pass_scroll.hpp"

#include <cmath>

#include <fmt/format.h>

#include "core/audio/audio_service.hpp"
#include "engine/animation/tweens.hpp"
#include "engine/async/waits.hpp"
#include "engine/di/container.hpp"
#include "engine/scene/node.hpp"
#include "engine/scene/template.hpp"
#include "engine/ui/controls/slider.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/data/zovavod_pass/zovavod_pass_chest_handler.hpp"
#include "game/offers/zovavod_pass/pass_views.hpp"

namespace Kelvane::Zovavod {

using Core::BattlePassItemState;
using Core::BattlePassProductItemState;

void ZovavodPassScrollItem::Describe(Type<ZovavodPassScrollItem>& type) {
  type.Bases<Core::BattlePassScrollItem>();
  type.Field("_markerSlider", &ZovavodPassScrollItem::_markerSlider);
  type.Field("_markerObj", &ZovavodPassScrollItem::_markerObj);
  type.Field("_cellIdentifier", &ZovavodPassScrollItem::_cellIdentifier);
}

// The marker has a slider of its own, which has to follow the row's bar on each change.
void ZovavodPassScrollItem::SetProgress(float progressValue) {
  BattlePassScrollItem::SetProgress(progressValue);
  if (_markerSlider) _markerSlider->SetValue(progressValue);
}

// CellView and GetItem both call this on rows that may have been set up before, so repeated calls
// return at once. The first provider stays for the life of the row.
void ZovavodPassScrollItem::SetDependencies(AppliedRewardsProvider& rewardsProvider) {
  if (_isDependenciesWasSet) return;
  for (Core::BattlePassProductItem* item : {FreeItem.Get(), PaidItem.Get()})
    if (auto* view = dynamic_cast<ZovavodPassProductItem*>(item)) view->SetDependencies(rewardsProvider);
  _isDependenciesWasSet = true;
}

void ZovavodPassScrollItem::PrepareToReuse() {
  if (ItemClicked || InfoClicked) Terminate();
}

// Undoes what the animations leave behind, since the same row is shown again for other stages.
// SetProgressPreprocess shrinks the not-opened objects to 0, so they get their full scale back
// here; otherwise they would stay invisible when next shown.
void ZovavodPassScrollItem::OnStateUpdate() {
  BattlePassScrollItem::OnStateUpdate();
  if (State == BattlePassItemState::Opened || !IsActive) {
    for (const auto& object : _notOpenedObjects)
      if (object) object->SetLocalScale(Vec3(1));
    if (_markerObj) _markerObj->SetActive(false);
    return;
  }
  // SetProgressPostprocess ends with the marker at scale 0, so switching it on alone would not
  // make it visible.
  if (_markerObj) {
    _markerObj->SetLocalScale(Vec3(1));
    _markerObj->SetActive(true);
  }
  for (const auto& object : _notOpenedObjects)
    if (object) object->SetActive(false);
}

// Swaps the not-opened objects for the marker before the fill. An active row already shows its
// marker through OnStateUpdate and skips this.
Task<> ZovavodPassScrollItem::SetProgressPreprocess() {
  if (IsActive || !_markerObj) co_return;
  _markerObj->SetLocalScale(Vec3(0));
  _markerObj->SetActive(true);
  std::vector<Task<>> shrinking;
  for (const auto& object : _notOpenedObjects)
    if (object && object->IsActiveSelf()) shrinking.push_back(Tweens::Scale(*object, 0.f, 0.3f).AsTask());
  co_await WhenAll(std::move(shrinking));
  // The row can be destroyed during a wait, so the marker is checked again after it.
  if (!_markerObj) co_return;
  co_await Tweens::Sequence(*_markerObj)
      .Append(Tweens::Scale(*_markerObj, 1.2f, 0.15f))
      .Append(Tweens::Scale(*_markerObj, 1.f, 0.2f))
      .AsTask();
  co_await Delay(0.1f);
}

// A row filled only in part keeps its marker, because its stage is still in progress.
Task<> ZovavodPassScrollItem::SetProgressPostprocess() {
  if (Progress() < 1 || !_markerObj) co_return;
  co_await Tweens::Scale(*_markerObj, 1.2f, 0.15f).AsTask();
  if (!_markerObj) co_return;
  co_await Tweens::Scale(*_markerObj, 0.f, 0.3f).AsTask();
  if (_markerObj) _markerObj->SetActive(false);
  for (const auto& object : _openedObjects) {
    if (!object) continue;
    object->SetActive(true);
    object->SetLocalScale(Vec3(0));
    // Not awaited: the task ends while the opened objects are still growing.
    Tweens::Scale(*object, 1.f, 0.2f);
  }
}

void ZovavodPassScrollInfoItem::Describe(Type<ZovavodPassScrollInfoItem>& type) {
  type.Bases<Component>();
  type.Field("_cellIdentifier", &ZovavodPassScrollInfoItem::_cellIdentifier);
}

void ZovavodPassScrollView::Describe(Type<ZovavodPassScrollView>& type) {
  type.Bases<Core::BaseBattlePassScrollView>();
  type.Field("_scroller", &ZovavodPassScrollView::_scroller);
  type.Field("_scrollInfoItemTemplate", &ZovavodPassScrollView::_scrollInfoItemTemplate);
  type.Field("_tapSound", &ZovavodPassScrollView::_tapSound);
  type.Field("_claimSound", &ZovavodPassScrollView::_claimSound);
}

void ZovavodPassScrollView::Construct(Core::AudioService& audioService, AppliedRewardsProvider& rewardsProvider,
                                      Container& container) {
  _audioService = &audioService;
  _rewardsProvider = &rewardsProvider;
  _container = &container;
}

// Reads the height from an inactive copy that is destroyed straight away. An empty address or a
// template without a RectTransform gives 0, which OnInitialize takes as not yet measured.
float ZovavodPassScrollView::MeasureHeight(const std::string& address) {
  if (address.empty()) return 0;
  Node& probe = Instantiate(address, GetNode(), {.Inactive = true});
  const auto* rect = probe.GetComponent<RectTransform>();
  const float height = rect ? rect->Size().y : 0;
  probe.Destroy();
  return height;
}

// The order matters: CellSize returns the measured heights and dequeued rows need the injector, so
// both are in place before the list gets its source and loads.
void ZovavodPassScrollView::OnInitialize() {
  // Measured once from the templates, not per row.
  if (_defaultCellHeight <= 0) _defaultCellHeight = MeasureHeight(ScrollItemTemplate);
  if (_infoCellHeight <= 0) _infoCellHeight = MeasureHeight(_scrollInfoItemTemplate);
  _subscriptions.Clear();
  if (!_scroller) return;
  _scroller->SetInjector(_container);
  _subscriptions.Add(_scroller->CellWillRecycle().Subscribe([](std::pair<Node*, int> cell) {
    if (auto* row = cell.first->GetComponent<ZovavodPassScrollItem>()) row->PrepareToReuse();
  }));
  _scroller->SetSource(this);
  _scroller->ReloadData(0);
  // Taken after the reload, so that Update does not report the list's starting position as a
  // scroll.
  _lastPosition = _scroller->Position();
}

void ZovavodPassScrollView::OnCleanup() {
  _subscriptions.Clear();
  if (_scroller) _scroller->SetSource(nullptr);
}

void ZovavodPassScrollView::Update() {
  // The list tells no changes of its position: they are watched here.
  if (!_scroller) return;
  const float position = _scroller->Position();
  if (position == _lastPosition) return;
  _lastPosition = position;
  // Listeners get the vertical velocity, not the distance moved.
  ScrollMoved({0, _scroller->Velocity()});
}

// Sets every part of the row again, as it may come from another stage. With a last viewed level of
// 2, data index 2 is stage 1 and is drawn opened, while data index 3 is stage 2, the active one,
// not opened and filled by the stored count.
Node& ZovavodPassScrollView::CellView(RecyclingList& list, int dataIndex) {
  if (dataIndex == 0) return list.Dequeue(_scrollInfoItemTemplate);
  const int i = dataIndex - 1;
  const Core::BattlePassStage& stage = Stages().at(static_cast<size_t>(i));
  const int level = UserInfo().LastViewedInternalPassLevel.Value();
  const int count = UserInfo().LastViewedInternalProgressCount.Value();
  Node& view = list.Dequeue(ScrollItemTemplate);
  // Named by its stage, which a reused row changes.
  view.SetName(fmt::format("Stage{}", dataIndex));
  auto& row = view.RequireComponent<ZovavodPassScrollItem>();
  row.DataIndex = dataIndex;
  if (_rewardsProvider) row.SetDependencies(*_rewardsProvider);
  row.Initialize(
      i, i == level, GetFilteredProduct(stage.FreeProduct), GetFilteredProduct(stage.PaidProduct),
      [this](bool isPaid, int index) {
        // The sound depends on the product's state at the moment of the tap, so it is chosen
        // before the tap is passed on.
        PlayClickSound(isPaid, index, false);
        ItemTapped(isPaid, index);
      },
      [this](bool isPaid, int index) {
        PlayClickSound(isPaid, index, true);
        InfoTapped(isPaid, index);
      });
  row.SetProgress(GetProgressFor(i, level, count, stage.AmountToUnlock));
  row.SetItemState(i < level ? BattlePassItemState::Opened : BattlePassItemState::NotOpened);
  row.SetProductState(false, GetFreeProductState(i), false);
  row.SetProductState(true, GetPaidProductState(i), false);
  return view;
}

// Gives null for a stage whose row is not on screen, and callers have to handle that.
Core::BattlePassScrollItem* ZovavodPassScrollView::GetItem(int stageIndex) {
  if (!_scroller) return nullptr;
  for (const auto& [index, view] : _scroller->VisibleCells()) {
    if (index != stageIndex + 1 || !view) continue;
    auto* row = view->GetComponent<ZovavodPassScrollItem>();
    if (row && _rewardsProvider) row->SetDependencies(*_rewardsProvider);
    return row;
  }
  return nullptr;
}

// The jump itself is not awaited; the delay of the same length makes the task end with it.
Task<> ZovavodPassScrollView::ScrollTo(int stageIndex, float time) {
  if (!_scroller) co_return;
  // The row above the stage comes to the top: the stage itself is the second row.
  _scroller->JumpToIndex(stageIndex, 0, 0, time, Ease::Linear);
  if (time != 0) co_await Delay(time);
}

// Replaces only the payouts and keeps the type. Without a chest handler in the container, or for a
// type that is no rule, the reward passes through unchanged.
Core::BattlePassStageReward ZovavodPassScrollView::GetFilteredProduct(const Core::BattlePassStageReward& reward) const {
  const auto* rule = _container ? _container->TryResolve<ZovavodPassChestHandler>() : nullptr;
  if (!rule || !ZovavodPassChestHandler::IsTypeARule(reward.Type)) return reward;
  return {reward.Type, rule->GetRewardsByRule(reward.Type, reward.Payouts)};
}

// Only a tap on the item itself, with its product ready to claim, gets the claim sound; info taps
// and other states get the tap sound. An empty sound name means silence.
void ZovavodPassScrollView::PlayClickSound(bool isPaid, int stageIndex, bool isInfo) {
  if (!_audioService) return;
  const BattlePassProductItemState state = isPaid ? GetPaidProductState(stageIndex) : GetFreeProductState(stageIndex);
  const std::string& sound = !isInfo && state == BattlePassProductItemState::Available ? _claimSound : _tapSound;
  if (!sound.empty()) _audioService->PlaySound(Core::SoundKey(sound)).Forget();
}

}  // namespace Kelvane::Zovavod
