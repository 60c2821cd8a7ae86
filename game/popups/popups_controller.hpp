#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/common/binding_ids.hpp"
#include "core/marketing/campaign_result.hpp"
#include "core/panels/popup.hpp"
#include "engine/base/math.hpp"
#include "engine/describe/injection.hpp"
#include "engine/reactive/reactive_collection.hpp"
#include "game/data/collections/exchange_card_result.hpp"
#include "game/data/levels/level_lost_reason.hpp"
#include "game/data/meta/download_result.hpp"
#include "game/data/rewards/bonus_type.hpp"
#include "game/data/rewards/reward_records.hpp"
#include "game/popups/popup_types.hpp"
#include "game/popups/popups_provider.hpp"

namespace Kelvane {
class RectTransform;
}  // namespace Kelvane

namespace Kelvane::Core {
class AudioService;
class LoadingPanel;
class PanelHelper;
}  // namespace Kelvane::Core

namespace Kelvane::Zovavod {

enum class LocationTasksResult;
enum class LeaderboardResult;
enum class NotEnoughStarsPopupMode;
enum class NotEnoughStarsResult;
class ChestPopup;
class ContinueButtonPopup;
class ZovavodPassPurchaseSuccessPopupProvider;
class LocationViewStateInfo;
enum class ChestAnimationPlacement;
struct CollectionRewardData;
struct CollectionItemUIData;

/// The one way to show the game's popups and await their results. It keeps the stack of those that are open, on which
/// a new one hides all below it. The operations for a level's popups are defined beside those popups, in
/// core_game/popups/level_popups.cpp, and those of the farm's in meta/popups/meta_popups.cpp.
class PopupsController final : public Object {
 public:
  using Action = std::function<void()>;
  using PlainResult = Core::Popup::Result;

  /// Closes the claims whenever the shown location gets busy.
  PopupsController(Core::IPanelOf<Core::LoadingPanel>& blurTransfer, LocationViewStateInfo& locationViewStateInfo,
                   Core::AudioService& audioService,
                   ZovavodPassPurchaseSuccessPopupProvider& zovavodPassSuccessPopupProvider,
                   Core::PanelHelper& panelHelper,
                   Named<RectTransform, Core::Ids::SystemPopupsRootId> systemPopupsRoot);

  /// In the order they opened; a kind that is open twice is listed twice.
  const ReactiveCollection<PopupType>& ActivePopups() const { return _activePopups; }
  bool HasAnyActivePopup() const { return _activePopups.Count() > 0; }

  /// It serves for as long as its module keeps it.
  void SetGamePopupProvider(std::weak_ptr<const BasePopupsProvider> provider) { _popupsProvider = std::move(provider); }
  /// The popup stays registered until the result is let go of. Nothing is restored then.
  Disposable RegisterPopup(PopupType type, Ref<IZovavodPopup> popup);

  /// These act on the top of the stack, if there is one.
  void RestoreLastPopup(const std::vector<PopupType>& skip = {}) const;
  void TemporaryHideLastPopup() const;
  void HideLastPopup() const;
  /// A pair, for one popup at a time.
  void TryTemporaryHideShowedPopup();
  void TryShowTemporaryHiddenPopup();

  Task<PopupResult<PauseResult>> ShowPause(Action onHome, Action onRestart, Action onContinue);
  Task<PopupResult<WinResult>> ShowWin(Action actionsOnContinue);
  /// Asks a level of the space league whether to restart; its Ok has run `onRestart`.
  Task<PopupResult<Core::Popup::Result>> ShowSpaceRestartPopup(Action onRestart);
  /// Any kind but the three of losing shows nothing, and gives Restart.
  Task<PopupResult<LoseResult>> ShowLoseByType(Action home, Action restart, PopupType type, LevelLostReason lostReason);
  Task<PopupResult<LoseResult>> ShowLose(LevelLostReason lostReason, Action home, Action restart);
  Task<PopupResult<LoseResult>> ShowLoseRevive(LevelLostReason lostReason, Action home, Action restart);
  Task<PopupResult<LoseResult>> ShowPlayOnRevive(Action home, Action restart);

  /// The farm's. `onChestPosition`, which may be empty, is told where the area's chest is once the popup is shown.
  Task<PopupResult<LocationTasksResult>> ShowLocationTasksPopup(bool showChest,
                                                                std::function<void(Vec2)> onChestPosition,
                                                                Action playAction, bool isInstantShow,
                                                                bool skipNotEnoughStarsPopup);
  /// Ok opens the area.
  Task<PopupResult<PlainResult>> ShowNewAreaPopup(std::string locationId);
  Task<PopupResult<NotEnoughStarsResult>> ShowNotEnoughStarsPopup(NotEnoughStarsPopupMode mode, Action play,
                                                                  bool isInstantShow);
  Task<PopupResult<PlainResult>> ShowAreaCompletedPopup();
  Task<PopupResult<PlainResult>> ShowCompleteAllAreasPopup();
  Task<PopupResult<PlainResult>> ShowTleAreaCompletedPopup();
  Task<PopupResult<PlainResult>> ShowTleCompleteAllAreasPopup();
  /// The space league's round: with `leaveSpaceLeagueMode` its end leaves space mode too. `onChestDataSet`, which may
  /// be empty, is told where a won chest starts and its colour.
  Task<PopupResult<LeaderboardResult>> ShowLeaderboardPopup(
      bool leaveSpaceLeagueMode, std::function<void(std::pair<Vec2, ChestColor>)> onChestDataSet);
  /// New areas of the farm have come while the player is in space; Ok ends the round so as to go back.
  Task<PopupResult<PlainResult>> ShowNewLocationsPopup();
  /// The way into the space league once every area is built; only Ok goes in. `onLoaded`, which may be empty, is
  /// called before it shows.
  Task<PopupResult<PlainResult>> ShowEnterSpacePopup(Action onLoaded);

  /// Takes texts, not keys.
  Task<> ShowAlert(std::string title, std::string message, bool smallTitle);
  Task<PopupResult<PlainResult>> ShowInAppSuccess(std::string titleKey, std::string messageText, std::string buttonKey);
  /// The thanks for the season pass's paid track, in the look its season asks for, in any module; restores the popup
  /// below it.
  Task<PopupResult<PlainResult>> ShowZovavodPassSuccess();
  /// Ok means that the player wants to try again.
  Task<PlainResult> ShowRewardErrorPopup(Core::CampaignResult campaignResult, bool isLto);
  Task<PlainResult> ShowErrorPopup(Core::CampaignResult campaignResult);
  /// True for Retry. The panel is not registered.
  Task<bool> ShowErrorPopup(bool isNoInternet);
  /// Freezes and blurs the screen until the result is let go of.
  Task<Disposable> ShowBlurTransfer();

  // The farm's downloads; defined beside their popups, in meta/assets/download_popups.cpp.
  /// Runs the download behind the loader, which closes with its result.
  Task<DownloadResult> ShowAreaLoaderPopup(std::vector<std::string> keys, DownloadHandler handler, bool isGameStart);
  /// Ok to retry, Close to give up; it can be closed only when it is not the game's start.
  Task<PlainResult> ShowNoConnectionPopup(DownloadResult downloadResult, bool isGameStart);

  // The chests of the farm, defined beside them in meta/popups/chest_popups.cpp. They end when the chest has hidden,
  // after its rewards have flown to their counters. Neither pays: whoever grants a chest has credited it.
  Task<PopupResult<PlainResult>> ShowChestPopup(Vec2 startPosition, std::vector<BonusRewardData> rewards,
                                                Action onContinueClicked, Action onRewardItemFlied,
                                                ChestAnimationPlacement placement);
  Task<PopupResult<PlainResult>> ShowColoredChestPopup(Vec2 startPosition, ChestColor color,
                                                       std::vector<BonusRewardData> rewards, Action onRewardItemFlied,
                                                       ChestAnimationPlacement placement);

  // The claims of rewards granted elsewhere, defined beside their popups in popups/claim/claim_popups.cpp. Each shows
  // what its caller has already credited, and ends when the popup has hidden. None is opened while the location's
  // chest plays, except those of the pass and of cards.
  Task<PopupResult<PlainResult>> ShowClaimRewardsPopup(std::vector<BonusRewardData> rewards, bool isInApp);
  Task<PopupResult<PlainResult>> ShowClaimZovavodPassRewardsPopup(std::vector<BonusRewardData> rewards);
  Task<PopupResult<PlainResult>> ShowClaimComebackRewardsPopup(std::vector<BonusRewardData> rewards);
  /// A grant of cards alone, and a completed set's cards with its rewards; both are defined beside their popups in
  /// meta/collections/popups/.
  Task<PopupResult<PlainResult>> ShowClaimCardsOnlyPopup(std::vector<CollectionRewardData> rewards);
  Task<PopupResult<PlainResult>> ShowClaimCollectionRewardsPopup(std::string collectionId,
                                                                 std::vector<BonusRewardData> rewards);
  /// A wild card that the bar has granted flies from `startPoint` to the middle and, at a tap, on to `endPoint`;
  /// defined beside its popup in meta/collections/popups/.
  Task<PopupResult<PlainResult>> ShowClaimWildCardPopup(Ref<Node> startPoint, Ref<Node> endPoint);
  /// The welcome to collections, beside its popup in meta/collections/popups/; ends when the player goes on.
  Task<PopupResult<PlainResult>> ShowCollectionIntroPopup();

  // The album's own popups, defined beside them in meta/album/collection_popups.cpp.
  /// A set's cards; ends with the card chosen for a wild card, or with nothing chosen.
  Task<PopupResult<ExchangeCardResult>> ShowCollectionPopup(CollectionItemUIData data);
  /// How collections work; ends when it is closed.
  Task<PopupResult<PlainResult>> ShowCollectionInfoPopup();

  // The exchange of wild cards, defined beside its popups in meta/popups/exchange/. None of them spends.
  /// How to get wild cards; Ok when one can buy a missing card now and the player wants to.
  Task<PopupResult<PlainResult>> ShowPrepareToExchangeWildCardsPopup();
  /// The cards the player chose, in tick order; none when the popup is closed without its exchange button.
  Task<PopupResult<std::vector<ExchangeCardResult>>> ShowExchangeCardsPopup();
  Task<PopupResult<PlainResult>> ShowExchangeWildCardsInfoPopup();
  /// The wild cards just spent turn into the bought cards, which fly to `cardsInfo`'s nodes; `completeAction` is
  /// called with each card's set as it lands. Ends when the last has landed.
  Task<PopupResult<PlainResult>> ShowExchangeWildCardsPopup(std::vector<ExchangeWildCardData> cardsInfo,
                                                            Ref<Node> startPoint, Ref<Node> root,
                                                            std::function<void(const std::string&)> completeAction);
  /// Collects every open claim of rewards, and ends when none is left.
  Task<> CloseClaimRewardsPopups();
  /// Ends when the location's chest is not playing.
  Task<> TryWaitForLocationChest();

 private:
  struct OpenedPopup {
    PopupType Type;
    Ref<IZovavodPopup> Popup;
  };

  /// Under its loader's default parent unless given another.
  template <class TPopup>
  Task<Ref<TPopup>> Load(PopupsProviderKeys key, std::optional<Core::PanelParent> parent = {}) {
    const auto provider = _popupsProvider.lock();
    auto* loader = provider ? provider->GetLoader<TPopup>(key) : nullptr;
    if (!loader) ThrowNoPopup(key);
    return loader->LoadPanel(std::move(parent));
  }
  /// Loads the popup, shows it registered as `type` while it is shown, and gives its result.
  template <class TPopup>
  Task<PopupResult<PlainResult>> ShowRegistered(PopupsProviderKeys key, PopupType type) {
    const auto popup = co_await Load<TPopup>(key);
    const Disposable registration = RegisterPopup(type, *popup);
    co_return co_await popup->ShowAndWaitForResult();
  }
  /// What comes before anything else at the start stands above everything.
  static std::optional<Core::PanelParent> StartParent(bool isGameStart) {
    return isGameStart ? std::optional<Core::PanelParent>(Core::PanelParentType::Overlay) : std::nullopt;
  }
  /// The system's layer while a panel of it is on the screen, such as the calendar whose chest a claim shows, so that
  /// the claim shows over it; else the popup's own.
  std::optional<Core::PanelParent> ClaimParent() const;
  [[noreturn]] static void ThrowNoPopup(PopupsProviderKeys key);
  void UnregisterPopup(PopupType type);
  IZovavodPopup* TopPopup() const { return _popupStack.empty() ? nullptr : _popupStack.back().Popup.Get(); }
  Task<PlainResult> ShowCampaignFailure(PopupsProviderKeys key, Core::CampaignResult campaignResult, bool isLto);
  Task<> HideBlurTransfer();
  Task<PopupResult<PlainResult>> RunChestPopup(Ref<ContinueButtonPopup> buttons, Ref<ChestPopup> chest,
                                               Vec2 startPosition, std::vector<BonusRewardData> rewards,
                                               Action onContinueClicked, Action onRewardItemFlied,
                                               ChestAnimationPlacement placement);
  struct ClaimSteps;
  template <class TPopup>
  Task<PopupResult<PlainResult>> ShowClaim(PopupsProviderKeys key, ClaimSteps steps,
                                           std::function<void(TPopup&, Ref<ContinueButtonPopup>)> setUp);

  Core::IPanelOf<Core::LoadingPanel>& _blurTransfer;
  Core::PanelHelper& _panelHelper;
  RectTransform& _systemPopupsRoot;
  LocationViewStateInfo& _locationViewStateInfo;
  Core::AudioService& _audioService;
  ZovavodPassPurchaseSuccessPopupProvider& _zovavodPassSuccessPopupProvider;
  std::weak_ptr<const BasePopupsProvider> _popupsProvider;
  std::vector<OpenedPopup> _popupStack;
  ReactiveCollection<PopupType> _activePopups;
  Ref<IZovavodPopup> _lastPopup;
  Disposable _locationStates;
};

}  // namespace Kelvane::Zovavod
