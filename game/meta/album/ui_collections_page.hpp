#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/async/task.hpp"
#include "engine/base/disposable.hpp"
#include "engine/scene/ref.hpp"
#include "game/data/collections/collection_types.hpp"
#include "game/data/collections/exchange_card_result.hpp"
#include "game/meta/main_screen/main_screen_page.hpp"

namespace Kelvane {
class Button;
class CanvasGroup;
class Text;
}  // namespace Kelvane

namespace Kelvane::Collections {
class CollectionsConfig;
}  // namespace Kelvane::Collections

namespace Kelvane::Core {
class AnalyticsService;
class AudioService;
class ILocalizer;
class IPlatformNavigationStack;
class PanelHelper;
class Wallet;
}  // namespace Kelvane::Core

namespace Kelvane::Zovavod {

class CollectionNotificationsController;
class CollectionsContentCache;
class CollectionsProgress;
class CollectionsProgressBar;
class CollectionsContentController;
class CollectionsManager;
class CollectionsContentProvider;
class CollectionsTutorialView;
class LastClicksProvider;
class MetaConfig;
class MetaEventsListener;
class PlayerProgress;
class PopupsController;
class TextTooltip;
class TovrikServiceWrapper;
class TutorialController;
class UIMainScreenMenuItem;
class UiPointerTargets;
class WildCardButton;

/// The corners of a rectangle, in the order of its world corners.
enum class WorldCornersIndex { BottomLeft = 0, TopLeft = 1, TopRight = 2, BottomRight = 3 };

/// The album's four points beyond the corners of its list, where cards of sets out of view fly.
struct ScrollerOutOfBoundsItems {
  static void Describe(Type<ScrollerOutOfBoundsItems>& type);

  /// Throws for a value that is no corner.
  Ref<Node> GetTransform(WorldCornersIndex align) const;

  Ref<Node> TopLeft;
  Ref<Node> TopRight;
  Ref<Node> BottomLeft;
  Ref<Node> BottomRight;
};

/// The album: every set as a tile of a scrolling list, under a header with the bar of tokens toward the next wild card
/// and the wild cards to spend, and an info button. It claims completed sets and opens them through its list, turns
/// full bars into wild cards and spends them in the exchange, teaches itself once with the info popup and a pointer at
/// the first open set, and keeps the bottom menu's count of unseen cards.
class UIBaseCollectionsPage : public UIPurchasableScreenPage {
 public:
  /// How many sets are chosen when the page is set up, whose pictures are loaded when the list is first shown.
  static constexpr int CacheCollectionsCount = 6;

  static void Describe(Type<UIBaseCollectionsPage>& type);
  void Construct(Core::Wallet& wallet, Core::ILocalizer& localizer, Core::AnalyticsService& analytics,
                 TovrikServiceWrapper& tovrik, Core::IPlatformNavigationStack& navigationStack,
                 CollectionsContentProvider& contentProvider, LastClicksProvider& lastClicks,
                 CollectionNotificationsController& notifications, PopupsController& popups,
                 MetaEventsListener& metaEvents, TutorialController& tutorials, UiPointerTargets& pointerTargets,
                 CollectionsManager& manager, CollectionsContentCache& contentCache, Core::PanelHelper& panelHelper,
                 MetaConfig& metaConfig, Collections::CollectionsConfig& collectionsConfig,
                 PlayerProgress& playerProgress, CollectionsProgress& collectionsProgress,
                 Core::AudioService& audioService);

  MainScreenPageType PageType() const override { return MainScreenPageType::Collections; }
  Task<> Initialize() override;
  void DeInitialize() override;
  void Show(bool isTransient) override;
  void Hide() override;
  void ApplyInteractable(bool isInteractable, bool wasInteractable) override;
  void OnNavigated() override;

  TextTooltip* Tooltip() const { return _tooltip.Get(); }
  CollectionsContentController* Content() const { return _collectionsContent.Get(); }
  WildCardButton* WildCardBadge() const { return _wildCardButton.Get(); }
  CollectionsProgressBar* ProgressBar() const { return _collectionsProgressBar.Get(); }
  bool IsInfoTutorialActive() const { return _isInfoTutorialActive; }

  /// The set's tile shows its new state, after a bounce and the sparkle of an exchange when asked.
  void UpdateItemData(const std::string& collectionId, bool bounce, bool fx);
  /// Where a bought card of the set flies: its tile when it is built, else the corner beyond the list on its row's
  /// side.
  Ref<Node> ExchangeTarget(const std::string& collectionId) const;
  const ScrollerOutOfBoundsItems& OutOfBoundsItems() const { return _scrollerOutOfBoundsItems; }
  void UpdateNotifications();
  Task<> ShowCollectionInfo();
  void StopInfoTutorial();

 private:
  void ShowCollectionsContent();
  /// Once the screen is quiet, the bar turns full bars of tokens into wild cards.
  Task<> UpdateWildCards();
  Task<> WildCardInfoClicked();
  /// The exchange when a wild card can buy a missing card, else how to get one.
  Task<> WindCardExchangeButtonClicked(ShowWildCardSourceType source);
  void SetWildCardsCount(int count);
  void ShowExtraContentContent();
  Task<> TryUnlockCollectionCard(std::pair<std::string, ExchangeCardResult> unlocked);
  /// Spends a wild card on each chosen card, all saved together, and plays their exchange into their sets.
  Task<> ExchangeCard(std::vector<ExchangeCardResult> results, UsedWildCardSourceType source);
  Task<> TryStartInfoTutorial();
  void ShowCollectionTutorial();
  void SetButtonsActive(bool isOn);
  Task<> DownloadContent();

  Ref<Text> _title;
  std::vector<Ref<CanvasGroup>> _raycasters;
  std::string _titleKey = "zovavod.collections.title.zovavod";
  Ref<TextTooltip> _tooltip;
  Ref<CollectionsContentController> _collectionsContent;
  Ref<Button> _wildCardButtonBar;
  Ref<WildCardButton> _wildCardButton;
  Ref<Node> _wildCardTargetPoint;
  Ref<CollectionsProgressBar> _collectionsProgressBar;
  Ref<Button> _wildCardProgressButton;
  Ref<Button> _infoButton;
  Ref<CollectionsTutorialView> _tutorialView;
  Ref<Node> _exchangeRoot;
  ScrollerOutOfBoundsItems _scrollerOutOfBoundsItems;

  Core::Wallet* _wallet = nullptr;
  Core::ILocalizer* _localizer = nullptr;
  Core::AnalyticsService* _analytics = nullptr;
  TovrikServiceWrapper* _tovrik = nullptr;
  Core::IPlatformNavigationStack* _navigationStack = nullptr;
  CollectionsContentProvider* _contentProvider = nullptr;
  LastClicksProvider* _lastClicks = nullptr;
  CollectionNotificationsController* _notifications = nullptr;
  PopupsController* _popups = nullptr;
  MetaEventsListener* _metaEvents = nullptr;
  TutorialController* _tutorials = nullptr;
  UiPointerTargets* _pointerTargets = nullptr;
  CollectionsManager* _manager = nullptr;
  CollectionsContentCache* _contentCache = nullptr;
  Core::PanelHelper* _panelHelper = nullptr;
  MetaConfig* _metaConfig = nullptr;
  Collections::CollectionsConfig* _collectionsConfig = nullptr;
  PlayerProgress* _playerProgress = nullptr;
  CollectionsProgress* _collectionsProgress = nullptr;
  Core::AudioService* _audioService = nullptr;

  Disposable _unlockedCardDisposable;
  Disposable _claimRewardsDisposable;
  DisposableSet _tutorialDisposables;
  UIMainScreenMenuItem* _menuItem = nullptr;
  bool _isInfoTutorialActive = false;
  bool _isCardExchanged = false;
  bool _isWildCardPopupOpen = false;
  bool _isContentCached = false;
  /// The chosen sets' pictures have been loaded: when the list was first shown, so that a player who plays on without
  /// opening the album does not hold them.
  bool _isArtCached = false;
  bool _downloading = false;
};

class UIRegularCollectionsPage final : public UIBaseCollectionsPage {
 public:
  static void Describe(Type<UIRegularCollectionsPage>& type) { type.Bases<UIBaseCollectionsPage>(); }
  MainScreenPageSkinType SkinType() const override { return MainScreenPageSkinType::Regular; }
};

class UISpaceCollectionsPage final : public UIBaseCollectionsPage {
 public:
  static void Describe(Type<UISpaceCollectionsPage>& type) { type.Bases<UIBaseCollectionsPage>(); }
  MainScreenPageSkinType SkinType() const override { return MainScreenPageSkinType::SpaceLeague; }
};

}  // namespace Kelvane::Zovavod
