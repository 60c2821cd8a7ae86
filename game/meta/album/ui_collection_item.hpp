#pragma once

#include <string>
#include <vector>

#include "engine/animation/ease.hpp"
#include "engine/animation/tween.hpp"
#include "engine/assets/assets.hpp"
#include "engine/async/cancellation.hpp"
#include "engine/async/task.hpp"
#include "engine/base/disposable.hpp"
#include "engine/reactive/subject.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/ref.hpp"
#include "game/meta/collections/collection_item_ui_data.hpp"
#include "game/meta/common/collection_item_notification.hpp"
#include "game/meta/common/ui_progress_bar.hpp"
#include "game/offers/chest_icons_container.hpp"
#include "game/popups/claim/reward_view.hpp"
#include "game/ui/animation_params.hpp"

namespace Kelvane {
class Button;
class CanvasGroup;
class Image;
class ParticleSystem;
class RectTransform;
class Text;
}  // namespace Kelvane

namespace Kelvane::Core {
class AudioService;
class ILocalizer;
}  // namespace Kelvane::Core

namespace Kelvane::Zovavod {

class CollectionInfoButton;
class CollectionNotificationsController;
class CollectionsContentCache;
class CollectionsContentProvider;

/// Collected and total cards of a set.
using CollectionProgress = decltype(CollectionItemData::Progress);

/// A tile's name, icon and backgrounds.
class CollectionItemDecor final : public Component {
 public:
  static void Describe(Type<CollectionItemDecor>& type);

  /// Each is set only when given.
  void SetupDescription(const std::string& textMaterial, const std::string& background);
  /// None hides the icon.
  void SetIcon(const std::string& sprite);
  /// None hides the background.
  void SetCollectionBackground(const std::string& sprite);
  void SetupLockDescription(const std::string& text);
  void SetDescriptionText(const std::string& text);
  void SetIconAnchoredPosition(Vec2 point);

 private:
  Ref<Text> _descriptionText;
  Ref<Image> _descriptionBackground;
  Ref<Image> _collectionImage;
  Ref<Image> _collectionBackground;
  Ref<Text> _lockLevelText;
};

/// The collected cards of a set as a bar and "3/9", with the set's reward beside it: the reward's own picture for
/// one, a chest for more.
class UICollectionItemProgressBar : public UIProgressBar {
 public:
  static void Describe(Type<UICollectionItemProgressBar>& type);

  using UIProgressBar::SetProgress;
  Task<> SetProgress(CollectionProgress progress, bool instantly);
  virtual void SetupReward(const std::vector<CollectionItemData::Reward>& rewards);

 protected:
  Ref<Image> _rewardImage;
  Ref<Text> _rewardAmountText;

 private:
  void Show(float value, int current, int total);

  Asset<RewardViewSource> _rewardIcons;
  ChestIconsContainer _chestIcons;
  Ui::AnimationParams _progressParams;
  int _lastProgressValue = 0;
};

/// One set of the album: its art and name over one of four faces, locked, in progress, completed (to claim) and
/// finished, with a badge of its unseen cards. It announces taps; the album decides what they open.
class UICollectionItem final : public Component {
 public:
  static void Describe(Type<UICollectionItem>& type);

  void Configure(Core::ILocalizer& localizer, CollectionsContentCache& contentCache,
                 const CollectionItemUIData& itemData, CollectionNotificationsController& notifications,
                 Core::AudioService& audio, CollectionsContentProvider& contentProvider);
  /// After a change of the set: the badge, and the face or the bar animated to the new state.
  Task<> UpdateState(CollectionItemUIData itemData);
  void Bounce();
  /// The sparkle of a card bought with a wild card landing in the set.
  void ShowExchangeFx();
  void SetInteractable(bool isOn);

  Observable<UICollectionItem*> Clicked() const { return _clicked; }
  Observable<UICollectionItem*> LockClicked() const { return _lockClicked; }
  const CollectionItemUIData& Data() const { return _data; }
  bool HasData() const { return _hasData; }
  bool IsInitialized() const { return _isInitialized; }
  CollectionInfoButton* LockInfoButton() const { return _lockInfoButton.Get(); }
  RectTransform* Content() const { return _content.Get(); }

 protected:
  void OnDestroy() override;

 private:
  Task<> Initialize(CollectionItemUIData itemData);
  Task<> TransitState(CollectionState state, bool instantly);
  Task<> Transit(std::vector<CanvasGroup*> hideItems, std::vector<CanvasGroup*> showItems, bool instantly);
  /// Each item from where it stands to the target, by the share that the params give at each point of their time.
  Task<> PlayScale(std::vector<CanvasGroup*> items, Vec3 target, Ui::AnimationParams params);
  Task<> PlayOpacity(std::vector<CanvasGroup*> items, float target, Ui::AnimationParams params);
  /// The set's pictures, taken through the album's cache one a frame, none on the frame that brings the tile in; a
  /// newer setup drops an older one still loading.
  Task<> SetupDecor();
  void SetupLockedDecor();
  void UpdateBadge();
  std::vector<CanvasGroup*> ProgressViews() const;
  void OpenButtonClicked();
  void LockInfoButtonClicked();

  Ref<CanvasGroup> _root;
  float _fadeTime = 0.2f;
  Ref<RectTransform> _content;
  Ref<CanvasGroup> _lockView;
  std::vector<Ref<CanvasGroup>> _progressViews;
  Ref<UICollectionItemProgressBar> _progressBar;
  Ref<CanvasGroup> _finishedView;
  Ref<Text> _completedText;
  Ref<CanvasGroup> _completedView;
  Ref<Button> _openButton;
  Ref<Text> _openButtonText;
  Ref<CollectionItemDecor> _decor;
  Ref<CollectionItemNotification> _notification;
  Ref<CollectionInfoButton> _lockInfoButton;
  Ref<ParticleSystem> _exchangeCompletedFx;
  std::string _lockedLevelKey = "collection.tile.locked.level.zovavod";
  std::string _openKey = "collection.tile.open.zovavod";
  std::string _completedKey = "collection.tile.completed.zovavod";
  Ui::AnimationParams _transitionShowScaleParams;
  Ui::AnimationParams _transitionShowOpacityParams;
  Ui::AnimationParams _transitionHideScaleParams;
  Ui::AnimationParams _transitionHideOpacityParams;
  Ui::AnimationParams _bounceParams;

  Core::ILocalizer* _localizer = nullptr;
  CollectionsContentCache* _contentCache = nullptr;
  CollectionNotificationsController* _notifications = nullptr;
  Core::AudioService* _audio = nullptr;
  CollectionsContentProvider* _contentProvider = nullptr;
  Subject<UICollectionItem*> _lockClicked;
  Subject<UICollectionItem*> _clicked;
  CollectionState _lastState = CollectionState::None;
  DisposableSet _buttonsDisposables;
  CollectionItemUIData _data;
  bool _hasData = false;
  Tween _bounceTween;
  CancellationSource _decorLoad;
  bool _isInitialized = false;
};

/// A row of the album's list: two tiles, each bound to a set or hidden.
class UICollectionItemsPack final : public Component {
 public:
  static void Describe(Type<UICollectionItemsPack>& type);

  struct Services {
    Core::ILocalizer& Localizer;
    CollectionsContentCache& ContentCache;
    CollectionNotificationsController& Notifications;
    Core::AudioService& Audio;
    CollectionsContentProvider& ContentProvider;
  };

  void Setup(const std::vector<CollectionItemUIData>& itemsData, std::function<void(UICollectionItem*)> itemClicked,
             std::function<void(UICollectionItem*)> itemLockClicked, const Services& services);
  /// The first tile bound to the set.
  UICollectionItem* TryGetItem(const std::string& id) const;
  std::vector<UICollectionItem*> GetItemsByStates(const std::vector<CollectionState>& states) const;
  int Capacity() const { return static_cast<int>(_items.size()); }

 protected:
  void OnDestroy() override { _disposables.Clear(); }

 private:
  std::vector<Ref<UICollectionItem>> _items;
  DisposableSet _disposables;
};

}  // namespace Kelvane::Zovavod
