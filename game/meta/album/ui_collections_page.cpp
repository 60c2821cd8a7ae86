#include "game/meta/album/ui_collections_page.hpp"

#include <algorithm>
#include <iterator>
#include <utility>

#include "core/analytics/analytics_service.hpp"
#include "core/common/platform_navigation_stack.hpp"
#include "core/localization/localizer.hpp"
#include "core/wallet/wallet.hpp"
#include "engine/async/waits.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/controls/button.hpp"
#include "engine/ui/graphics/text.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/campaigns/tovrik_service_wrapper.hpp"
#include "game/data/boosters/currency_type.hpp"
#include "game/meta/album/collections_content_controller.hpp"
#include "game/meta/album/collections_tutorial_view.hpp"
#include "game/meta/album/text_tooltip.hpp"
#include "game/meta/album/ui_collection_item.hpp"
#include "game/meta/collections/collection_notifications_controller.hpp"
#include "game/meta/collections/collections_analytics_events.hpp"
#include "game/meta/collections/collections_manager.hpp"
#include "game/meta/collections/content_provider/collections_content_cache.hpp"
#include "game/meta/collections/content_provider/collections_content_provider.hpp"
#include "game/meta/main_screen/main_screen.hpp"
#include "game/meta/main_screen/ui_main_screen_menu.hpp"
#include "game/meta/module/meta_events_listener.hpp"
#include "game/meta/tutorial/tutorial_controller.hpp"
#include "game/popups/popups_controller.hpp"
#include "game/ui/widgets/last_clicks_provider.hpp"
#include "game/ui/widgets/ui_pointer_targets.hpp"
#include "libs/collections/collections_view.hpp"

namespace Kelvane::Zovavod {

void UIBaseCollectionsPage::Describe(Type<UIBaseCollectionsPage>& type) {
  type.Bases<UIPurchasableScreenPage>();
  type.Field("_title", &UIBaseCollectionsPage::_title);
  type.Field("_raycasters", &UIBaseCollectionsPage::_raycasters);
  type.Field("_titleKey", &UIBaseCollectionsPage::_titleKey);
  type.Field("_tooltip", &UIBaseCollectionsPage::_tooltip);
  type.Field("_collectionsContent", &UIBaseCollectionsPage::_collectionsContent);
  type.Field("_infoButton", &UIBaseCollectionsPage::_infoButton);
  type.Field("_tutorialView", &UIBaseCollectionsPage::_tutorialView);
}

void UIBaseCollectionsPage::Construct(Core::Wallet& wallet, Core::ILocalizer& localizer,
                                      Core::AnalyticsService& analytics, TovrikServiceWrapper& tovrik,
                                      Core::IPlatformNavigationStack& navigationStack,
                                      CollectionsContentProvider& contentProvider, LastClicksProvider& lastClicks,
                                      CollectionNotificationsController& notifications, PopupsController& popups,
                                      MetaEventsListener& metaEvents, TutorialController& tutorials,
                                      UiPointerTargets& pointerTargets, CollectionsManager& manager,
                                      CollectionsContentCache& contentCache) {
  _manager = &manager;
  _contentCache = &contentCache;
  _wallet = &wallet;
  _localizer = &localizer;
  _analytics = &analytics;
  _tovrik = &tovrik;
  _navigationStack = &navigationStack;
  _contentProvider = &contentProvider;
  _lastClicks = &lastClicks;
  _notifications = &notifications;
  _popups = &popups;
  _metaEvents = &metaEvents;
  _tutorials = &tutorials;
  _pointerTargets = &pointerTargets;
}

Task<> UIBaseCollectionsPage::Initialize() {
  co_await UIPurchasableScreenPage::Initialize();
  if (_tooltip) _tooltip->Initialize();
  if (_title) _title->SetText(_localizer->Translate(_titleKey));
  SetHomeItemRewardsTarget();
  if (_infoButton)
    _disposables += _infoButton->OnClick().Subscribe([this] {
      if (!_isInfoTutorialActive) ShowCollectionInfo().Forget();
    });
  if (!_menuItem) _menuItem = MainScreen().GetMenuItemByType(MainScreenPageType::Collections);
  if (_menuItem) _menuItem->HideNotificationIcon();
  if (_collectionsContent)
    _disposables +=
        _collectionsContent->CollectionViewed().Subscribe([this](const std::string&) { UpdateNotifications(); });
  for (const auto& [id, counter] : _notifications->CollectionNotifications())
    _disposables += counter->Subscribe([this, set = id](int) {
      if (!_isCardExchanged) UpdateItemData(set, /*bounce=*/false);
    });
  _disposables += _notifications->TotalNotifications().Subscribe([this](int) { UpdateNotifications(); });
  if (_collectionsContent) _collectionsContent->Hide();
  if (_tutorialView) _tutorialView->Initialize();
  SetButtonsActive(false);
  co_await _contentCache->ChooseCollections(CacheCollectionsCount);
  _isContentCached = co_await _contentProvider->IsCurrentCollectionsCached();
}

void UIBaseCollectionsPage::DeInitialize() {
  StopInfoTutorial();
  if (_collectionsContent) _collectionsContent->DeInitialize();
  _contentCache->Clear();
  _unlockedCardDisposable.Dispose();
  _claimRewardsDisposable.Dispose();
  UIPurchasableScreenPage::DeInitialize();
}

void UIBaseCollectionsPage::Show(bool isTransient) {
  UIPurchasableScreenPage::Show(isTransient);
  if (!_isContentCached) _isContentCached = _contentProvider->IsCurrentCollectionsCachedSync();
  if (_isContentCached) ShowCollectionsContent();
}

void UIBaseCollectionsPage::ShowCollectionsContent() {
  if (!_collectionsContent) return;
  _collectionsContent->Initialize(*this);
  if (!_unlockedCardDisposable)
    _unlockedCardDisposable = _collectionsContent->UnlockedCard().Subscribe(
        [this](const std::pair<std::string, ExchangeCardResult>& unlocked) {
          TryUnlockCollectionCard(unlocked).Forget();
        });
  if (!_claimRewardsDisposable)
    _claimRewardsDisposable =
        _collectionsContent->ClaimRewards().Subscribe([this](const std::string&) { UpdateNotifications(); });
  if (!std::exchange(_isArtCached, true)) _contentCache->CacheChosenCollections();
  _collectionsContent->Show();
  SetButtonsActive(true);
}

void UIBaseCollectionsPage::Hide() {
  _claimRewardsDisposable.Dispose();
  _unlockedCardDisposable.Dispose();
  StopInfoTutorial();
  if (_tooltip) _tooltip->Hide();
  if (_collectionsContent) _collectionsContent->Hide();
  UIPurchasableScreenPage::Hide();
}

void UIBaseCollectionsPage::OnNavigated() {
  UIPurchasableScreenPage::OnNavigated();
  _analytics->LogEvent(CardsTabOpenedEvent());
  if (_isContentCached || _downloading) return;
  DownloadContent().Forget();
}

Task<> UIBaseCollectionsPage::DownloadContent() {
  _downloading = true;
  const bool downloaded = co_await _contentProvider->DownloadCurrentCollections();
  _downloading = false;
  _isContentCached = downloaded;
  if (!downloaded) co_return;
  ShowCollectionsContent();
  ShowExtraContentContent();
}

void UIBaseCollectionsPage::SetInteractable(bool isInteractable) {
  UIPurchasableScreenPage::SetInteractable(isInteractable);
  for (const Ref<CanvasGroup>& raycaster : _raycasters)
    if (raycaster) raycaster->Interactable = isInteractable;
  if (!isInteractable) StopInfoTutorial();
  if (isInteractable && _isContentCached) ShowExtraContentContent();
}

void UIBaseCollectionsPage::ShowExtraContentContent() {
  if (_collectionsContent) _collectionsContent->ScrollToItemIndex(0).Forget();
  TryStartInfoTutorial().Forget();
}

void UIBaseCollectionsPage::SetButtonsActive(bool isOn) {
  if (_infoButton) _infoButton->GetNode().SetActive(isOn);
}

Task<> UIBaseCollectionsPage::TryUnlockCollectionCard(std::pair<std::string, ExchangeCardResult> unlocked) {
  if (unlocked.second.IsChosen()) {
    ExchangeCard({unlocked.second}, UsedWildCardSourceType::CardIcon).Forget();
    co_return;
  }
  UpdateNotifications();
  int missing = 0;
  for (const Collections::CardOwnership& card : Collections::CardsOf(*_wallet, unlocked.first))
    if (!card.Owned) ++missing;
  if (missing <= 0) co_return;
  _lastClicks->SetLastSpotName("uncompleted_set_closed");
  Core::SpotParameters parameters;
  parameters["card_left"] = missing;
  co_await _tovrik->RequestCampaign(std::string("uncompleted_set_closed"), parameters);
}

Task<> UIBaseCollectionsPage::ExchangeCard(std::vector<ExchangeCardResult> results, UsedWildCardSourceType source) {
  std::vector<ExchangeCardResult> chosen;
  std::ranges::copy_if(results, std::back_inserter(chosen), &ExchangeCardResult::IsChosen);
  // Nothing is spent unless every chosen card can be bought and the purchase is on disk.
  if (chosen.empty() || !_manager->Payouts().ExchangeWildCards(chosen)) {
    UpdateNotifications();
    co_return;
  }
  _isCardExchanged = true;
  for (const ExchangeCardResult& card : chosen)
    _analytics->LogEvent(WildCardUsedEvent(card.Collection, card.Item, source));
  for (const auto& [collection, card] : chosen) UpdateItemData(collection, /*bounce=*/true);
  _isCardExchanged = false;
  UpdateNotifications();
  const std::string wildCard = WireNameOf(CurrencyType::WildCard);
  Core::SpotParameters parameters;
  parameters["wildcard_left"] =
      _wallet->Currencies.IsCurrency(wildCard) ? static_cast<int>(_wallet->Currencies.Get(wildCard).Value()) : 0;
  co_await _tovrik->RequestCampaign(std::string("wildcard_used"), parameters);
}

void UIBaseCollectionsPage::UpdateItemData(const std::string& collectionId, bool bounce) {
  if (!_collectionsContent || !_collectionsContent->HasCollectionUIData(collectionId)) return;
  const CollectionItemUIData& data = _collectionsContent->UpdateCollectionUIData(collectionId);
  if (UICollectionItem* tile = _collectionsContent->TryGetVisibleItem(collectionId)) {
    if (bounce) tile->Bounce();
    tile->UpdateState(data).Forget();
  }
}

void UIBaseCollectionsPage::UpdateNotifications() {
  if (_isCardExchanged) return;
  if (auto* item = dynamic_cast<UIMainScreenCollectionMenuItem*>(_menuItem))
    item->SetCounter(_notifications->TotalNotifications().Value());
}

Task<> UIBaseCollectionsPage::TryStartInfoTutorial() {
  if (_tutorials->IsCompleted(TutorName::TUTOR_COLLECTIONS_INFO) || _isInfoTutorialActive) co_return;
  _tutorialDisposables.Clear();
  _isInfoTutorialActive = true;
  MainScreen().SetInteractable(false);
  _metaEvents->OnCollectionsInfoShowing();
  co_await ShowCollectionInfo();
  _metaEvents->OnCollectionsInfoClicked();
  ShowCollectionTutorial();
}

Task<> UIBaseCollectionsPage::ShowCollectionInfo() {
  if (!IsInteractable() && !_isInfoTutorialActive) co_return;
  _analytics->LogEvent(CollectionTutorialShownEvent());
  // The back key waits while the popup is up; the popup's own close answers it.
  const Disposable back = _navigationStack->Subscribe([] {});
  co_await _popups->ShowCollectionInfoPopup();
}

void UIBaseCollectionsPage::ShowCollectionTutorial() {
  if (!_isInfoTutorialActive || !_collectionsContent) return;
  UICollectionItem* target = nullptr;
  for (UICollectionItem* item : _collectionsContent->VisibleItems()) {
    const CollectionState state = item->Data().Info.State;
    if (state == CollectionState::InProgress || state == CollectionState::Completed ||
        state == CollectionState::Finished) {
      target = item;
      break;
    }
  }
  if (!target) {
    StopInfoTutorial();
    return;
  }
  if (_tutorialView) {
    _tutorialView->ShowBackground(/*instantly=*/true);
    _tutorialDisposables += _tutorialView->Highlight(target->GetNode());
  }
  _pointerTargets->SetTargetPoint(UiPointerTargetType::FirstAvailableCollection,
                                  Ref<RectTransform>(&target->GetNode().RequireComponent<RectTransform>()));
  _metaEvents->ShowCollectionItemPointer();
  _tutorialDisposables += target->Clicked().Subscribe([this](UICollectionItem*) {
    _analytics->LogEvent(CardsTutorialCollectionTap());
    StopInfoTutorial();
  });
}

void UIBaseCollectionsPage::StopInfoTutorial() {
  if (!_isInfoTutorialActive) return;
  MainScreen().SetInteractable(true);
  _isInfoTutorialActive = false;
  if (_tutorialView) _tutorialView->HideBackground(/*instantly=*/false);
  _tutorialDisposables.Clear();
  _metaEvents->OnCollectionsHidden();
}

}  // namespace Kelvane::Zovavod
