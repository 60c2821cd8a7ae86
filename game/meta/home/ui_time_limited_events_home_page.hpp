#pragma once

#include <map>
#include <string>
#include <tuple>

#include "core/marketing/campaign_result.hpp"
#include "game/data/events/event_types.hpp"
#include "game/data/levels/level_lost_reason.hpp"
#include "game/meta/home/ui_area_home_page.hpp"

namespace Kelvane {
class Image;
}  // namespace Kelvane

namespace Kelvane::Core {
class CommonProfile;
class NetworkService;
class PriceList;
class Wallet;
}  // namespace Kelvane::Core

namespace Kelvane::Zovavod {

class BackToDefaultModeButton;
class LastClicksProvider;
class LocationsConfigProvider;
class TimeLimitedEventsConfig;
class TimeLimitedEventsCurrency;
class TleButton;
class TutorialController;
struct EventConfigItemData;

/// The home page of an event mode, over the mode's own area: its stars, the button of its next level, the area's
/// tasks paid with its stars, its chest and completion, and the way back to the regular farm. Once the free levels are
/// played and the mode is not held, the offer that unlocks it takes the level button's place.
class UITimeLimitedEventsHomePage final : public UIAreaHomePage {
 public:
  static void Describe(Type<UITimeLimitedEventsHomePage>& type);
  void Construct(TimeLimitedEventsCurrency& tleCurrency, Core::CommonProfile& commonProfile,
                 Core::NetworkService& network, LastClicksProvider& lastClicks, Core::PriceList& prices);

  MainScreenPageSkinType SkinType() const override { return MainScreenPageSkinType::TimeLimitedEvent; }
  Task<> Initialize() override;
  void DeInitialize() override;
  void ShowSavedProgress() override;

  /// The mode's tasks, then whatever the player chose in them.
  Task<> ShowTasksPopup(bool showChest, bool isInstantShow) override;
  Task<> ShowChestPopup(Vec2 startPosition);
  /// Past the free levels the preview's tasks come first, and once every level is passed the area's.
  Task<bool> TryOpenTasksOrLocation() override;
  /// The offer that unlocks the mode, run at a spot; a payout that grants the mode unlocks it.
  Task<> TryBuyItem(std::string eventId, std::string spot);
  /// The offer that an unaffordable task of the preview opens once the tasks popup has closed: whether bought or not,
  /// the farm takes taps again after it.
  Task<> TryBuyItemFromTasks(std::string eventId);
  Task<> ShowCompleteMode();
  /// Every mode offered at the regular levels played has its area finished; true when none is offered.
  bool IsAllModesCompleted() const;
  void SendExitEvent(EventExitSource source);
  /// Leaves the mode: the farm starts again in the regular game, which asks the campaign of "mode_exit".
  void GoToDefault(EventExitSource exitSource);
  /// The offer or the level button, as the wallet and the mode's played levels say.
  void TryShowBuyButton();
  /// The free levels are played and the mode is not held.
  bool IsPreviewPaywall() const;
  LevelMode GetLevelMode() const;

 protected:
  std::tuple<int, int, int> GetTasksProgress() const override;
  int AvailableTasksCount() const override;
  /// The mode's bubble on the modes button, once a mode.
  void OnArrived() override;
  /// The season pass moves on before the campaign that the level handed over, which is told whether it completed;
  /// the rewards bar after it.
  Task<> PlayProgressAndHandedOverCampaign(HomePageShow show) override;
  Task<> OnStarsPanelClick() override;
  /// The task's building; after the area's last, the tasks show again with the chest.
  Task<Construction> BuildBoughtTask() override;
  void TryGetTimeLimitedEvent(const Core::PurchaseInfo& info, OpeningTabSource source) override;

 private:
  const std::string& EventId() const;
  const EventConfigItemData& StoredConfigItem() const;
  int PassedEventLevels() const;
  bool IsCurrentModePurchase(const Core::PurchaseInfo& info) const;
  Task<> CompleteBuyItemNextFrame(std::string eventId, EventUnlockType type);
  void CompleteBuyItem(const std::string& eventId, EventUnlockType type);
  Task<Core::CampaignResult> ProcessError(Core::CampaignResult result, std::string spot,
                                          Core::SpotParameters parameters, Disposable* blur);
  Task<> SetupLevelButton();
  Task<> SetupBuyButton();
  void SetupAreaButton();
  HomePageAreaButtonType GetAreaButtonType() const;
  Task<> SetAreaButtonType(HomePageAreaButtonType type);
  Task<> OnAreaButtonClick(HomePageAreaButtonType type);
  Task<> OnBuyButtonClick();
  void SubscribeToBackToDefaultButtonEvent();

  Ref<HomePageLevelButton> _buyButton;
  Ref<BackToDefaultModeButton> _backToDefaultButton;
  /// The tasks button's picture, and each mode's own for it.
  Ref<Image> _tasksSign;
  std::map<std::string, std::string> _tasksSigns;

  TimeLimitedEventsCurrency* _tleCurrency = nullptr;
  Core::CommonProfile* _commonProfile = nullptr;
  Core::NetworkService* _network = nullptr;
  LastClicksProvider* _lastClicks = nullptr;
  Core::PriceList* _prices = nullptr;

  Disposable _buyButtonDisposable;
  std::string _tlePrice;
};

}  // namespace Kelvane::Zovavod
