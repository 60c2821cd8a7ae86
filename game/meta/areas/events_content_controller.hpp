#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/marketing/campaign_result.hpp"
#include "core/marketing/spot_parameters.hpp"
#include "engine/reactive/subject.hpp"
#include "game/data/levels/level_lost_reason.hpp"
#include "game/meta/areas/content_controller.hpp"
#include "game/meta/areas/modes_list.hpp"

namespace Kelvane {
class RectTransform;
}  // namespace Kelvane

namespace Kelvane::Core {
class BlurController;
class PriceList;
}  // namespace Kelvane::Core

namespace Kelvane::Zovavod {

class AreasEventsStateService;
class IFlyingElementsAnimator;
class LastClicksProvider;
class IEventLocationNavigator;
class PopupsController;
class PurchasesRewardClaimer;
class TasksController;
class TovrikServiceWrapper;
class UIAreasPageEventItem;
class UIAreasPageEventSpecialOfferItem;
class UIBaseAreasPage;

/// The modes tab: back to the regular game while a mode is current, the special offer, and one cell per mode in the
/// order of its groups. It buys modes through their campaigns, unlocks those that the wallet holds with an effect,
/// previews a finished mode's location, enters a mode, and tells when every newly available mode has been seen.
class EventsContentController final : public ContentController {
 public:
  static constexpr const char* SpecialOffer = "special_offer";
  static constexpr const char* ModeButtonInTabSpot = "mode_button_in_tab";
  static constexpr const char* ModeButtonSpecialSpot = "mode_button_special";

  static void Describe(Type<EventsContentController>& type);
  /// A new mode is seen once its cell is wholly in view, as an album row is.
  static bool IsCellSeen(const Rect& cell, const Rect& viewport) {
    return cell.Min.y >= viewport.Min.y && cell.Max.y <= viewport.Max.y;
  }
  void Construct(TovrikServiceWrapper& tovrik, Core::PriceList& prices, PopupsController& popups,
                 Core::BlurController& blur, IFlyingElementsAnimator& flyingElements,
                 AreasEventsStateService& areasEventsState, PurchasesRewardClaimer& rewardClaimer,
                 LastClicksProvider& lastClicks, TasksController* tasksController,
                 IEventLocationNavigator& eventNavigator);

  const LocationPopupSetupsSource* LocationsPopupSource() const override;
  const Zovavod::LocationsSource* LocationsSource() const override;
  void Initialize(IAreasPage& page) override;
  void DeInitialize() override;
  Task<> Show(OpeningTabSource source) override;
  void Hide() override;
  std::vector<std::shared_ptr<IBaseAreasPageItemData>> CreateData(
      const Zovavod::LocationsSource* locationsSource, const LocationPopupSetupsSource* locationsPopupSource) override;
  float CellSize(int dataIndex) override;
  Node& CellView(RecyclingList& list, int dataIndex) override;
  /// The page's scroll to the current area does not concern the modes.
  Task<> ScrollToItemIndex(int) override { co_return; }
  Task<> LoadLocationPreview(std::string locationId, int locationNumber, CancellationToken token) override;
  Task<> UnloadLocationPreview() override;

  /// Fires once the last newly available mode has been seen.
  Observable<> AllNewEventsViewed() const { return _allNewEventsViewed; }
  /// Unlocks every mode that the wallet holds and the progress does not; overlapping calls make one more pass.
  Task<> TryCompletePurchasedItems(EventUnlockType unlockType);
  Task<> TryBuyItem(std::string spot, Core::SpotParameters parameters);
  /// The price shown for a mode, or under "special_offer"; absent until its campaign's price is known.
  std::optional<std::pair<std::string, bool>> PriceOf(const std::string& key) const;
  const std::vector<std::string>& EventsToShow() const { return _eventsToShow; }

 private:
  ModesListInputs Inputs() const;
  void FindPrices(const std::string& key, const std::string& spot, const Core::SpotParameters& parameters);
  bool HasOffer();
  int IndexOf(const std::string& id) const;
  UIAreasPageEventItem* ActiveCellOf(const std::string& id) const;
  std::string CurrentModeName() const;
  LevelMode GetLevelMode() const;

  void OnLockedClicked(UIAreasPageEventItem* cell, bool visible);
  void OnViewClicked(UIAreasPageEventItem* cell);
  void OnPlayClicked(UIAreasPageEventItem* cell);
  void OnBuyClicked(UIAreasPageEventItem* cell);
  void OnSpecialBuyClicked();
  void OnBackToDefaultClicked();
  Task<> Play(std::string eventId);
  void SendExitEvent(const std::string& nextMode);

  Task<Core::CampaignResult> ProcessError(Core::CampaignResult result, std::string spot,
                                          Core::SpotParameters parameters, Disposable* blur);
  Task<> TryCompletePurchaseItem(EventUnlockType unlockType);
  void CompleteBuyItem(const std::string& eventId, EventUnlockType unlockType, UIAreasPageEventItem* item, bool isLast);
  void ApplyBuyEvent(const std::string& eventId);
  void PreloadEvent(const std::string& eventId);
  void UpdateItem(const std::string& itemId, UIAreasPageEventItem* item, bool isGlowEffect);
  Task<> ShowUnlockLocationEffect(Ref<Node> cell, bool isLast);
  void TryRemoveOffer();
  Task<bool> TryDelay(float seconds);
  void UnpauseClaiming();

  void InitNotificationState();
  void DeinitNotificationState();
  void CreateCellToShowDisposable(const std::string& eventId, Node& cell);
  void CheckCellToShowVisibility(Node& cell, const std::string& eventId);
  void ClearCellToShowDisposables();

  std::string _pageEventItemTemplate = "templates/meta/areas/mode_item";
  std::string _pageBackToDefaultItemTemplate = "templates/meta/areas/back_to_default_item";
  std::string _pageCurrentDefaultItemTemplate = "templates/meta/areas/current_default_item";
  std::string _pageEventSpecialOfferTemplate = "templates/meta/areas/special_offer_item";
  float _delayBeforePurchaseFx = 0.15f;
  float _delayAfterPurchaseFx = 0.65f;
  Ref<RectTransform> _viewportRect;
  Ref<Node> _fxRoot;
  float _itemBackToDefaultHeight = 200;
  float _itemEventHeight = 420;

  TovrikServiceWrapper* _tovrik = nullptr;
  Core::PriceList* _priceList = nullptr;
  PopupsController* _popups = nullptr;
  Core::BlurController* _blur = nullptr;
  IFlyingElementsAnimator* _flyingElements = nullptr;
  AreasEventsStateService* _areasEventsState = nullptr;
  PurchasesRewardClaimer* _rewardClaimer = nullptr;
  LastClicksProvider* _lastClicks = nullptr;
  IEventLocationNavigator* _eventNavigator = nullptr;
  TasksController* _tasksController = nullptr;

  std::map<std::string, std::pair<std::string, bool>> _prices;
  DisposableSet _disposable;
  bool _needToHideNotification = false;
  std::vector<std::string> _eventsToShow;
  std::map<std::string, Disposable> _itemsDisposables;
  Subject<> _allNewEventsViewed;
  bool _hasOfferData = false;
  bool _isNeedCompletedPurchase = false;
  bool _isCompletePurchaseAnim = false;
};

}  // namespace Kelvane::Zovavod
