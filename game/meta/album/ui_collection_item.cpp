/*
 * Dresses and animates the album's tiles, each of which shows one of four faces: locked, in
 * progress, completed or finished. A pack hands data and services to its tiles through Configure,
 * whose first call also wires the buttons, and which sets the face without animation. Later data
 * arrives through UpdateState, which compares it with the last state and plays the change. Both
 * ways meet in TransitState, which prepares the decor and then swaps the groups in Transit. The
 * services are kept as pointers, so they must outlive the tile, and Configure has to come before
 * UpdateState.
 */
#include "game/meta/album/ui_collection_item.hpp"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "core/audio/audio_service.hpp"
#include "core/localization/localizer.hpp"
#include "engine/animation/tweens.hpp"
#include "engine/assets/assets.hpp"
#include "engine/async/waits.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/controls/button.hpp"
#include "engine/ui/graphics/image.hpp"
#include "engine/ui/graphics/text.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/audio/sound_tables.hpp"
#include "game/meta/album/text_tooltip.hpp"
#include "game/meta/collections/collection_notifications_controller.hpp"
#include "game/meta/collections/content_provider/collections_content_cache.hpp"
#include "game/meta/collections/content_provider/collections_content_provider.hpp"
#include "game/meta/common/ui_progress_bar.hpp"
#include "game/popups/claim/reward_view.hpp"
#include "libs/utilities/widgets/input_utility.hpp"

namespace Kelvane::Zovavod {

void CollectionItemDecor::Describe(Type<CollectionItemDecor>& type) {
  type.Bases<Component>();
  type.Field("_descriptionText", &CollectionItemDecor::_descriptionText);
  type.Field("_descriptionBackground", &CollectionItemDecor::_descriptionBackground);
  type.Field("_collectionImage", &CollectionItemDecor::_collectionImage);
  type.Field("_collectionBackground", &CollectionItemDecor::_collectionBackground);
  type.Field("_lockLevelText", &CollectionItemDecor::_lockLevelText);
}

// An empty name leaves the present style or background as it is, unlike the icon and the
// collection background, which an empty name hides.
void CollectionItemDecor::SetupDescription(const std::string& textMaterial, const std::string& background) {
  if (!textMaterial.empty() && _descriptionText) _descriptionText->SetStyle(textMaterial);
  if (!background.empty() && _descriptionBackground) _descriptionBackground->SetSprite(background);
}

void CollectionItemDecor::SetIcon(const std::string& sprite) {
  if (!_collectionImage) return;
  _collectionImage->GetNode().SetActive(!sprite.empty());
  if (sprite.empty()) return;
  _collectionImage->SetSprite(sprite);
  // As large as its picture, which a streamed image has not made yet: its size comes from its file or document.
  _collectionImage->GetNode().RequireComponent<RectTransform>().SetSize(Vec2(Asset<Sprite>(sprite)->Size()));
}

void CollectionItemDecor::SetCollectionBackground(const std::string& sprite) {
  if (!_collectionBackground) return;
  _collectionBackground->GetNode().SetActive(!sprite.empty());
  if (!sprite.empty()) _collectionBackground->SetSprite(sprite);
}

void CollectionItemDecor::SetupLockDescription(const std::string& text) {
  if (_lockLevelText) _lockLevelText->SetText(text);
}

void CollectionItemDecor::SetDescriptionText(const std::string& text) {
  if (_descriptionText) _descriptionText->SetText(text);
}

void CollectionItemDecor::SetIconAnchoredPosition(Vec2 point) {
  if (_collectionImage) _collectionImage->GetNode().RequireComponent<RectTransform>().SetAnchoredPosition(point);
}

void UICollectionItemProgressBar::Describe(Type<UICollectionItemProgressBar>& type) {
  type.Bases<UIProgressBar>();
  type.Field("_rewardImage", &UICollectionItemProgressBar::_rewardImage);
  type.Field("_rewardAmountText", &UICollectionItemProgressBar::_rewardAmountText);
  type.Field("_rewardIcons", &UICollectionItemProgressBar::_rewardIcons);
  type.Field("_chestIcons", &UICollectionItemProgressBar::_chestIcons);
  type.Field("_progressParams", &UICollectionItemProgressBar::_progressParams);
}

// The bar takes the fractional value while the label takes whole numbers: a value of 3.4 with a
// current of 4 and a total of 10 fills 0.34 and reads "4/10". A total of 0 gives an empty bar
// instead of a division by zero.
void UICollectionItemProgressBar::Show(float value, int current, int total) {
  if (!_fill || !_fillContainer || !_label) return;
  SetProgress(total > 0 ? value / static_cast<float>(total) : 0, /*isAnimation=*/false);
  SetText(std::to_string(current) + "/" + std::to_string(total));
}

Task<> UICollectionItemProgressBar::SetProgress(CollectionProgress progress, bool instantly) {
  // The new value is stored before the animation runs, so a later call starts from this call's
  // target even if the bar has not reached it yet.
  const int previous = std::exchange(_lastProgressValue, progress.current);
  if (instantly) {
    Show(static_cast<float>(progress.current), progress.current, progress.total);
    co_return;
  }
  const Ui::AnimationParams params = _progressParams;
  co_await Tweens::Value(GetNode(), 0.f, 1.f, params.Duration, [this, previous, progress, params](float t) {
    // The tween runs evenly from 0 to 1 and the curve is applied here. The clamp keeps a curve
    // that overshoots from carrying the count past its target.
    const float a = std::clamp(params.At(t), 0.f, 1.f);
    const float v = static_cast<float>(previous) + a * static_cast<float>(progress.current - previous);
    // Rounding up makes the label count ahead of the bar: from 3 to 5, a quarter of the way gives
    // 3.5 and the label says 4. At the end it is exactly the current count.
    Show(v, static_cast<int>(std::ceil(v)), progress.total);
  }).SetEase(Ease::Linear);
}

// A single reward shows its own icon and count, such as "x5". Several share a red chest with no
// count, and with none both the picture and the amount are hidden.
void UICollectionItemProgressBar::SetupReward(const std::vector<CollectionItemData::Reward>& rewards) {
  if (_rewardImage) {
    _rewardImage->GetNode().SetActive(!rewards.empty());
    if (rewards.size() == 1 && _rewardIcons) _rewardImage->SetSprite(_rewardIcons->GetSprite(rewards.front().type));
    if (rewards.size() > 1) _rewardImage->SetSprite(_chestIcons.GetIcon(ChestColor::Red));
  }
  if (_rewardAmountText) {
    _rewardAmountText->GetNode().SetActive(rewards.size() == 1);
    if (rewards.size() == 1) _rewardAmountText->SetText("x" + std::to_string(rewards.front().count));
  }
}

void UICollectionItem::Describe(Type<UICollectionItem>& type) {
  type.Bases<Component>();
  type.Field("_root", &UICollectionItem::_root);
  type.Field("_fadeTime", &UICollectionItem::_fadeTime);
  type.Field("_content", &UICollectionItem::_content);
  type.Field("_lockView", &UICollectionItem::_lockView);
  type.Field("_progressViews", &UICollectionItem::_progressViews);
  type.Field("_progressBar", &UICollectionItem::_progressBar);
  type.Field("_finishedView", &UICollectionItem::_finishedView);
  type.Field("_completedText", &UICollectionItem::_completedText);
  type.Field("_completedView", &UICollectionItem::_completedView);
  type.Field("_openButton", &UICollectionItem::_openButton);
  type.Field("_openButtonText", &UICollectionItem::_openButtonText);
  type.Field("_decor", &UICollectionItem::_decor);
  type.Field("_notification", &UICollectionItem::_notification);
  type.Field("_lockInfoButton", &UICollectionItem::_lockInfoButton);
  type.Field("_lockedLevelKey", &UICollectionItem::_lockedLevelKey);
  type.Field("_openKey", &UICollectionItem::_openKey);
  type.Field("_completedKey", &UICollectionItem::_completedKey);
  type.Field("_transitionShowScaleParams", &UICollectionItem::_transitionShowScaleParams);
  type.Field("_transitionShowOpacityParams", &UICollectionItem::_transitionShowOpacityParams);
  type.Field("_transitionHideScaleParams", &UICollectionItem::_transitionHideScaleParams);
  type.Field("_transitionHideOpacityParams", &UICollectionItem::_transitionHideOpacityParams);
  type.Field("_bounceParams", &UICollectionItem::_bounceParams);
  type.Field("_exchangeCompletedFx", &UICollectionItem::_exchangeCompletedFx);
}

void UICollectionItem::Configure(Core::ILocalizer& localizer, CollectionsContentCache& contentCache,
                                 const CollectionItemUIData& itemData, CollectionNotificationsController& notifications,
                                 Core::AudioService& audio, CollectionsContentProvider& contentProvider) {
  // Runs once per tile. Later calls bring new data only: the services they pass are ignored, and
  // the buttons are not subscribed to again, which would answer one press twice.
  if (!_isInitialized) {
    _localizer = &localizer;
    _contentCache = &contentCache;
    _notifications = &notifications;
    _audio = &audio;
    _contentProvider = &contentProvider;
    _isInitialized = true;
    if (_openButton) _buttonsDisposables += _openButton->OnClick().Subscribe([this] { OpenButtonClicked(); });
    if (_lockInfoButton)
      _buttonsDisposables +=
          _lockInfoButton->ButtonClicked().Subscribe([this](const auto&) { LockInfoButtonClicked(); });
  }
  Initialize(itemData).Forget();
}

void UICollectionItem::OnDestroy() {
  // A decor load still under way must not go on to dress a tile that is being destroyed.
  _decorLoad.Cancel();
  _buttonsDisposables.Clear();
  Component::OnDestroy();
}

std::vector<CanvasGroup*> UICollectionItem::ProgressViews() const {
  std::vector<CanvasGroup*> views;
  // Unset references are dropped here, because Transit uses the pointers it gets without a check.
  for (const Ref<CanvasGroup>& view : _progressViews)
    if (view) views.push_back(view.Get());
  return views;
}

void UICollectionItem::UpdateBadge() {
  if (!_notification || !_notifications) return;
  const auto& counters = _notifications->CollectionNotifications();
  const auto counter = counters.find(_data.Info.Id);
  // A collection without a counter counts as 0, which also replaces a number left from earlier
  // data.
  _notification->SetCounter(counter == counters.end() ? 0 : counter->second->Value());
}

// The data is taken by value because the coroutine can outlive the call that started it, and a
// reference parameter would then dangle.
Task<> UICollectionItem::Initialize(CollectionItemUIData itemData) {
  _data = std::move(itemData);
  _hasData = true;
  // The tile stays transparent while its pictures load and its face is set, and fades in at the
  // end, so no half-dressed tile is seen.
  if (_root) _root->Alpha = 0;
  if (_decor) _decor->SetDescriptionText(_localizer->Translate(_data.Source.DescriptionKey));
  co_await TransitState(_data.Info.State, /*instantly=*/true);
  if (_progressBar) _progressBar->SetProgress(_data.Info.Progress, /*instantly=*/true).Forget();
  // UpdateState compares the next data with this to tell a change of state from mere progress.
  _lastState = _data.Info.State;
  UpdateBadge();
  if (_root) Tweens::Field(GetNode(), _root->Alpha, 1.f, _fadeTime);
}

Task<> UICollectionItem::UpdateState(CollectionItemUIData itemData) {
  _data = std::move(itemData);
  _hasData = true;
  // The new state is recorded before anything is awaited, so an update that comes during the
  // animation compares itself with this one.
  const CollectionState previous = std::exchange(_lastState, _data.Info.State);
  const CollectionState state = _data.Info.State;
  UpdateBadge();
  // No tap reaches the album while the tile changes, however the change ends.
  const Disposable input = Utilities::InputUtility::DisableEventSystem();
  if (state != previous) {
    // The bar fills while it is still on show; the transition that follows hides the progress
    // groups, and the other way round the last step would go unseen.
    if (state == CollectionState::Completed && _progressBar)
      co_await _progressBar->SetProgress(_data.Info.Progress, /*instantly=*/false);
    co_await TransitState(state, /*instantly=*/false);
  } else if (state == CollectionState::InProgress && _progressBar) {
    // With the state unchanged, only a set in progress has something to animate. The other states
    // just get their badge refreshed.
    co_await _progressBar->SetProgress(_data.Info.Progress, /*instantly=*/false);
  }
}

Task<> UICollectionItem::TransitState(CollectionState state, bool instantly) {
  std::vector<CanvasGroup*> progress = ProgressViews();
  // Takes its list by value, so the progress groups are not altered by the additions, and skips
  // unset groups for the sake of Transit.
  auto with = [](std::vector<CanvasGroup*> groups, std::initializer_list<CanvasGroup*> more) {
    for (CanvasGroup* group : more)
      if (group) groups.push_back(group);
    return groups;
  };
  // Each of the four faces hides the groups of all three others and not just those of the previous
  // state, so the result is right whichever face was up before. None leaves the tile as it stands.
  switch (state) {
    case CollectionState::Locked:
      SetupLockedDecor();
      co_await Transit(with(progress, {_completedView.Get(), _finishedView.Get()}), with({}, {_lockView.Get()}),
                       instantly);
      break;
    case CollectionState::InProgress:
      // The decor is awaited ahead of the transition, so that the face is not brought in before
      // its pictures are ready.
      co_await SetupDecor();
      if (_progressBar) _progressBar->SetupReward(_data.Info.Rewards);
      co_await Transit(with({}, {_lockView.Get(), _completedView.Get(), _finishedView.Get()}), progress, instantly);
      break;
    case CollectionState::Completed:
      co_await SetupDecor();
      if (_openButtonText) _openButtonText->SetText(_localizer->Translate(_openKey));
      // The sound belongs to a change the player watches; a tile that is merely being filled in
      // stays silent.
      if (!instantly) _audio->PlaySound(CollectionsSounds::ChangeToOpen).Forget();
      co_await Transit(with(progress, {_lockView.Get(), _finishedView.Get()}), with({}, {_completedView.Get()}),
                       instantly);
      break;
    case CollectionState::Finished:
      co_await SetupDecor();
      if (_completedText) _completedText->SetText(_localizer->Translate(_completedKey));
      co_await Transit(with(progress, {_lockView.Get(), _completedView.Get()}), with({}, {_finishedView.Get()}),
                       instantly);
      break;
    case CollectionState::None:
      break;
  }
}

// No group may be in both lists: it would be shown and then deactivated by the last line.
Task<> UICollectionItem::Transit(std::vector<CanvasGroup*> hideItems, std::vector<CanvasGroup*> showItems,
                                 bool instantly) {
  // An earlier transition may have deactivated these groups, and an inactive one would not be seen
  // growing in.
  for (CanvasGroup* group : showItems) group->GetNode().SetActive(true);
  if (instantly) {
    for (CanvasGroup* group : hideItems) {
      // Scale and opacity get the very values the animated way ends on, so a later animation can
      // start from either.
      group->GetNode().SetLocalScale(Vec3(0));
      group->Alpha = 0;
    }
    for (CanvasGroup* group : showItems) {
      group->GetNode().SetLocalScale(Vec3(1));
      group->Alpha = 1;
    }
  } else {
    std::vector<Task<>> hides;
    hides.push_back(PlayScale(hideItems, Vec3(0), _transitionHideScaleParams));
    hides.push_back(PlayOpacity(hideItems, 0, _transitionHideOpacityParams));
    // The old face is gone before the new one starts. Scale and opacity run side by side, so with
    // durations of 0.2 and 0.3 seconds this stage takes 0.3.
    co_await WhenAll(std::move(hides));
    std::vector<Task<>> shows;
    shows.push_back(PlayScale(showItems, Vec3(1), _transitionShowScaleParams));
    shows.push_back(PlayOpacity(showItems, 1, _transitionShowOpacityParams));
    co_await WhenAll(std::move(shows));
  }
  // Deactivation comes last, as doing it sooner would cut the hiding animation short.
  for (CanvasGroup* group : hideItems) group->GetNode().SetActive(false);
}

Task<> UICollectionItem::PlayScale(std::vector<CanvasGroup*> items, Vec3 target, Ui::AnimationParams params) {
  std::vector<std::pair<Ref<CanvasGroup>, Vec3>> from;
  // Each group starts from the scale it has now, so one caught halfway goes on from there without
  // a jump. The references are checked on every step, since a group can be destroyed while the
  // tween runs.
  for (CanvasGroup* item : items) from.emplace_back(Ref<CanvasGroup>(*item), item->GetNode().LocalScale());
  // The tween runs its full duration even for an empty list, so a transition with nothing to hide
  // still waits out that stage.
  co_await Tweens::Value(GetNode(), 0.f, 1.f, params.Duration, [from, target, params](float t) {
    const float a = params.At(t);
    for (const auto& [item, start] : from) {
      // The curve is not clamped here, so it may overshoot: from 0 to 1, a curve value of 1.1
      // gives a scale of 1.1 before it settles.
      if (item) item->GetNode().SetLocalScale(start + (target - start) * a);
    }
  }).SetEase(Ease::Linear);
}

// Works as PlayScale does, from each group's present opacity and on its own curve and duration.
Task<> UICollectionItem::PlayOpacity(std::vector<CanvasGroup*> items, float target, Ui::AnimationParams params) {
  std::vector<std::pair<Ref<CanvasGroup>, float>> from;
  for (CanvasGroup* item : items) from.emplace_back(Ref<CanvasGroup>(*item), item->Alpha);
  co_await Tweens::Value(GetNode(), 0.f, 1.f, params.Duration, [from, target, params](float t) {
    const float a = params.At(t);
    for (const auto& [item, start] : from) {
      if (item) item->Alpha = start + (target - start) * a;
    }
  }).SetEase(Ease::Linear);
}

Task<> UICollectionItem::SetupDecor() {
  if (!_decor) co_return;
  const CancellationToken token = _decorLoad.Renew();
  // A copy, because an update may replace the tile's data while the pictures are being awaited,
  // and the pointers in the loop must stay valid across those waits.
  const CollectionSourceData source = _data.Source;
  // The pictures come through the album's cache, which holds them until the album lets them go.
  for (const Utilities::AssetReference* picture : {&source.DescriptionBackground, &source.Icon, &source.Background})
    if (!co_await _contentCache->HoldSpriteInTurn(*picture, token)) co_return;
  // Nothing on the tile is touched until all three pictures are held, so it changes its look in
  // one go, and a load that is given up leaves the old look whole.
  _decor->SetupDescription(source.DescriptionMaterial.Address, source.DescriptionBackground.Address);
  _decor->SetIcon(source.Icon.Address);
  _decor->SetCollectionBackground(source.Background.Address);
  _decor->SetIconAnchoredPosition(source.AnchoredPosition);
}

void UICollectionItem::SetupLockedDecor() {
  // Stops a load begun for another state, whose pictures would otherwise arrive late and cover the
  // locked look.
  _decorLoad.Cancel();
  if (!_decor) return;
  const LockedCollectionSourceData& locked = _contentProvider->LockedCollectionData();
  _decor->SetupDescription(locked.DescriptionMaterial.Address, locked.DescriptionBackground.Address);
  // Empty names hide the icon and the background, so a locked tile keeps only its description and
  // the level it waits for.
  _decor->SetIcon("");
  _decor->SetCollectionBackground("");
  _decor->SetupLockDescription(_localizer->Translate(_lockedLevelKey, _data.Info.LevelNumber));
}

void UICollectionItem::Bounce() {
  if (!_content) return;
  // A bounce still running is brought to its end first, so that the scale read below is the
  // resting one. Read halfway at 1.1, it would become the new base, and a curve peaking at 1.1
  // would then reach 1.21.
  _bounceTween.Complete();
  _bounceTween.Kill();
  const Vec3 scale = _content->GetNode().LocalScale();
  const Ref<RectTransform> content = _content;
  const Ui::AnimationParams params = _bounceParams;
  _bounceTween = Tweens::Value(GetNode(), 0.f, 1.f, params.Duration, [content, scale, params](float t) {
                   // The curve is a factor on the resting scale, so it has to end at 1 for the
                   // content to return to its size.
                   if (content) content->GetNode().SetLocalScale(scale * params.At(t));
                 }).SetEase(Ease::Linear);
}

void UICollectionItem::ShowExchangeFx() {
  if (_exchangeCompletedFx) _exchangeCompletedFx->Play();
}

void UICollectionItem::SetInteractable(bool isOn) {
  if (_lockInfoButton) _lockInfoButton->SetButtonInteractive(isOn);
  if (_openButton) _openButton->Interactable = isOn;
}

void UICollectionItem::OpenButtonClicked() {
  // The two buttons split the states between them: this one answers in every state but Locked, the
  // lock's info button in Locked alone. Before any data has come, neither does.
  if (!_hasData || _data.Info.State == CollectionState::Locked) return;
  _audio->PlaySound(UiSounds::Click).Forget();
  _clicked.OnNext(this);
}

void UICollectionItem::LockInfoButtonClicked() {
  if (!_hasData || _data.Info.State != CollectionState::Locked) return;
  _audio->PlaySound(UiSounds::Click).Forget();
  _lockClicked.OnNext(this);
}

void UICollectionItemsPack::Describe(Type<UICollectionItemsPack>& type) {
  type.Bases<Component>();
  type.Field("_items", &UICollectionItemsPack::_items);
}

void UICollectionItemsPack::Setup(const std::vector<CollectionItemUIData>& itemsData,
                                  std::function<void(UICollectionItem*)> itemClicked,
                                  std::function<void(UICollectionItem*)> itemLockClicked, const Services& services) {
  // The pack's slots set the count, not the data. With 6 slots and 4 entries the last two tiles
  // are hidden; with 8 entries the last two are not shown, so the caller has to split longer
  // lists.
  for (size_t i = 0; i < _items.size(); ++i) {
    UICollectionItem* item = _items[i].Get();
    if (!item) continue;
    if (i >= itemsData.size()) {
      item->GetNode().SetActive(false);
      continue;
    }
    // Has to be asked before Configure, which marks the tile as initialized. A tile is thus
    // subscribed to once, and callbacks passed to a later Setup do not replace the first ones.
    if (!item->IsInitialized()) {
      _disposables += item->Clicked().Subscribe(itemClicked);
      _disposables += item->LockClicked().Subscribe(itemLockClicked);
    }
    item->Configure(services.Localizer, services.ContentCache, itemsData[i], services.Notifications, services.Audio,
                    services.ContentProvider);
    item->GetNode().SetName(itemsData[i].Info.Id);
    item->GetNode().SetActive(true);
  }
}

// Gives the first match in slot order, or null when no tile carries the id. Tiles that have had no
// data yet are passed over.
UICollectionItem* UICollectionItemsPack::TryGetItem(const std::string& id) const {
  for (const Ref<UICollectionItem>& item : _items)
    if (item && item->HasData() && item->Data().Info.Id == id) return item.Get();
  return nullptr;
}

// Keeps the order of the slots. The states are read at the time of the call, so the list does not
// follow later updates, and an empty set of states finds nothing.
std::vector<UICollectionItem*> UICollectionItemsPack::GetItemsByStates(
    const std::vector<CollectionState>& states) const {
  std::vector<UICollectionItem*> found;
  for (const Ref<UICollectionItem>& item : _items)
    if (item && item->HasData() && std::ranges::find(states, item->Data().Info.State) != states.end())
      found.push_back(item.Get());
  return found;
}

}  // namespace Kelvane::Zovavod
