#pragma once

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/async/task.hpp"
#include "engine/base/disposable.hpp"
#include "engine/reactive/subject.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/ref.hpp"
#include "engine/ui/controls/recycling_list.hpp"
#include "game/data/collections/exchange_card_result.hpp"
#include "game/meta/collections/collection_item_ui_data.hpp"

namespace Kelvane {
class Button;
class RectTransform;
}  // namespace Kelvane

namespace Kelvane::Core {
class AnalyticsService;
class AudioService;
class ILocalizer;
}  // namespace Kelvane::Core

namespace Kelvane::Zovavod {

class CollectionNotificationsController;
class AreasPageScrollButton;
class CollectionsContentCache;
class CollectionsContentProvider;
class CollectionsManager;
class CollectionsProgress;
class PlayerProgress;
class PopupsController;
class TovrikServiceWrapper;
class UIBaseCollectionsPage;
class UICollectionItem;

/// The album's list of sets, two tiles a row. It claims a completed set when its tile is tapped, opens the set's
/// popup, notices the sets that come into view, and tells the page what came of each.
class CollectionsContentController final : public Component, public IRecyclingListSource {
 public:
  static void Describe(Type<CollectionsContentController>& type);
  void Construct(Core::ILocalizer& localizer, Core::AudioService& audio, TovrikServiceWrapper& tovrik,
                 Core::AnalyticsService& analytics, CollectionsManager& manager, PopupsController& popups,
                 CollectionsProgress& progress, PlayerProgress& player,
                 CollectionNotificationsController& notifications, CollectionsContentProvider& contentProvider,
                 CollectionsContentCache& contentCache);

  void Initialize(UIBaseCollectionsPage& page);
  void DeInitialize();
  void Show();
  void Hide();

  bool HasCollectionUIData(const std::string& id) const;
  /// Throws for a set that the list does not hold or that has no content.
  const CollectionItemUIData& UpdateCollectionUIData(const std::string& id);
  /// Centres the row at once.
  Task<> ScrollToItemIndex(int row);
  /// Centres the row, eased.
  Task<> ScrollToItemIndex(int row, Ease ease);
  /// The tiles of the rows now built, row by row.
  std::vector<UICollectionItem*> VisibleItems() const;
  UICollectionItem* TryGetVisibleItem(const std::string& id) const;

  int CellCount() override;
  float CellSize(int dataIndex) override;
  Node& CellView(RecyclingList& list, int dataIndex) override;

  /// A set popup closed, with what was chosen in it.
  Observable<std::pair<std::string, ExchangeCardResult>> UnlockedCard() const { return _unlockedCard; }
  /// An open set came into view for the first time since the list was shown.
  Observable<std::string> CollectionViewed() const { return _collectionViewed; }
  /// A completed set's rewards were claimed.
  Observable<std::string> ClaimRewards() const { return _claimRewards; }
  const std::vector<CollectionItemUIData>& Data() const { return _itemsData; }
  RecyclingList* Scroller() const { return _scroller.Get(); }

 private:
  /// The height of a template's own rectangle, or `otherwise` when it gives none.
  static float TemplateHeight(const std::string& address, float otherwise);
  void OnItemClicked(UICollectionItem* item);
  Task<> ItemClicked(CollectionItemUIData data);
  void OnItemLockClicked(UICollectionItem* item);
  Task<> ShowSet(CollectionItemUIData data);
  void CheckViewed();
  void OnScrolled();
  /// Hides one button, jumps to the row and then shows the other for a while.
  Task<> ScrollByButton(int row, AreasPageScrollButton* hide, AreasPageScrollButton* show);
  Task<> Jump(int row, float seconds, Ease ease);
  void ShowScrollButton(AreasPageScrollButton* button);
  void HideScrollButton(AreasPageScrollButton* button);

  std::string _itemsPackTemplate = "templates/meta/collections/tiles_row";
  Ref<Node> _content;
  Ref<RecyclingList> _scroller;
  int _cellsInRow = 2;
  Ref<AreasPageScrollButton> _topScrollButton;
  Ref<AreasPageScrollButton> _bottomScrollButton;
  float _scrollButtonsShowDuration = 2;
  float _scrollByButtonsDuration = 0.3f;
  std::string _lockedCollectionInfoTextKey = "collection.locked.info.zovavod";
  /// The alert of a claim that could not be saved, and so paid nothing.
  std::string _claimNotSavedTitleKey = "popup.saves.failed.title";
  std::string _claimNotSavedTextKey = "collection.claim.not.saved.zovavod";
  Ref<RectTransform> _tooltipArea;
  float _tooltipOffsetY = 0;
  Ref<RectTransform> _viewportRect;
  /// The row template's height, read as the list is set up; this until then.
  float _itemHeight = 600;

  Core::ILocalizer* _localizer = nullptr;
  Core::AudioService* _audio = nullptr;
  TovrikServiceWrapper* _tovrik = nullptr;
  Core::AnalyticsService* _analytics = nullptr;
  CollectionsManager* _manager = nullptr;
  PopupsController* _popups = nullptr;
  CollectionsProgress* _progress = nullptr;
  PlayerProgress* _player = nullptr;
  CollectionNotificationsController* _notifications = nullptr;
  CollectionsContentProvider* _contentProvider = nullptr;
  CollectionsContentCache* _contentCache = nullptr;

  std::vector<CollectionItemUIData> _itemsData;
  std::set<std::string> _collectionsToShow;
  DisposableSet _disposables;
  Disposable _scrollDisposable;
  UIBaseCollectionsPage* _collectionsPage = nullptr;
  bool _isScrollerTweening = false;
  /// A set's claim or popup runs from a tap.
  bool _isItemFlowRunning = false;
  bool _alreadyScrolled = false;
  float _lastPosition = -1;
  Subject<std::pair<std::string, ExchangeCardResult>> _unlockedCard;
  Subject<std::string> _collectionViewed;
  Subject<std::string> _claimRewards;
};

}  // namespace Kelvane::Zovavod
