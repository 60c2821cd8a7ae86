/*
 * Turns a popup key into the loader of the panel that shows it. Construction has the `PopupsTable`
 * fill `_ids` with pairs of key and id. A later `GetLoader` goes through `Find`, which looks the
 * id up and resolves the panel from the container under it. The derived providers only choose what
 * the base constructor is given.
 */
#include "game/popups/popups_provider.hpp"

#include "engine/base/log.hpp"
#include "engine/di/container.hpp"
#include "game/popups/popups_table.hpp"

namespace Kelvane::Zovavod {

void DescribeEnum(Enum<PopupsProviderKeys>& values) {
  using enum PopupsProviderKeys;
  // A new enumerator needs its pair here as well as in the enum: `Find` and the table's `Bind` put
  // `NameOf` a key into their messages.
  values.Add(None, "None")
      .Add(Alert, "Alert")
      .Add(AlertSmallTitle, "AlertSmallTitle")
      .Add(RewardedError, "RewardedError")
      .Add(InAppSuccess, "InAppSuccess")
      .Add(CampaignError, "CampaignError")
      .Add(Error, "Error")
      .Add(Loader, "Loader")
      .Add(Pause, "Pause")
      .Add(Win, "Win")
      .Add(LoseRevive, "LoseRevive")
      .Add(LosePlayOn, "LosePlayOn")
      .Add(LoseRestart, "LoseRestart")
      .Add(Restart, "Restart")
      .Add(LocationTasks, "LocationTasks")
      .Add(NewArea, "NewArea")
      .Add(NoConnection, "NoConnection")
      .Add(NotEnoughStars, "NotEnoughStars")
      .Add(AreaCompleted, "AreaCompleted")
      .Add(CompletedAllAreas, "CompletedAllAreas")
      .Add(ClaimRewards, "ClaimRewards")
      .Add(ClaimComebackRewards, "ClaimComebackRewards")
      .Add(Chest, "Chest")
      .Add(ContinueButton, "ContinueButton")
      .Add(TransparentContinueButton, "TransparentContinueButton")
      .Add(Leaderboard, "Leaderboard")
      .Add(NewLocation, "NewLocation")
      .Add(ColoredChest, "ColoredChest")
      .Add(TleCompleted, "TleCompleted")
      .Add(TleCompleteAllAreas, "TleCompleteAllAreas")
      .Add(Collection, "Collection")
      .Add(CollectionInfo, "CollectionInfo")
      .Add(PrepareToExchangeCardsPopup, "PrepareToExchangeCardsPopup")
      .Add(ExchangeCardsPopup, "ExchangeCardsPopup")
      .Add(ExchangeCardsInfoPopup, "ExchangeCardsInfoPopup")
      .Add(ClaimCardsOnly, "ClaimCardsOnly")
      .Add(ExchangeWildCardPopup, "ExchangeWildCardPopup")
      .Add(ClaimWildCardPopup, "ClaimWildCardPopup")
      .Add(ClaimCollectionRewards, "ClaimCollectionRewards")
      .Add(CollectionIntro, "CollectionIntro")
      .Add(EnterSpace, "EnterSpace");
}

BasePopupsProvider::BasePopupsProvider(Container& container, PopupModules module)
    : BasePopupsProvider(container, module, PopupLooks::Regular) {}

BasePopupsProvider::BasePopupsProvider(Container& container, PopupModules module, PopupLooks look)
    : _container(container) {
  // The table must be in the container before a provider is made. The ids are string views, so the
  // text they point to has to outlive the provider.
  container.Resolve<PopupsTable>().Map(_ids, module, look);
}

// The panel is resolved at the lookup and not in the constructor, so a provider can be made before
// the panels are bound. A key without an id gives null, which the `dynamic_cast` in `GetLoader`
// passes on as null.
Core::IPanel* BasePopupsProvider::Find(PopupsProviderKeys key) const {
  if (const auto id = _ids.find(key); id != _ids.end()) return &_container.Resolve<Core::IPanel>(id->second);
  Log::Error(fmt::format("No such type {} in switch", NameOf(key)));
  return nullptr;
}

BaseGamePopupProvider::BaseGamePopupProvider(Container& container)
    : BasePopupsProvider(container, PopupModules::Level) {}

BaseGamePopupProvider::BaseGamePopupProvider(Container& container, PopupLooks look)
    : BasePopupsProvider(container, PopupModules::Level, look) {}

SpaceGamePopupProvider::SpaceGamePopupProvider(Container& container)
    : BaseGamePopupProvider(container, PopupLooks::Space) {}

}  // namespace Kelvane::Zovavod
