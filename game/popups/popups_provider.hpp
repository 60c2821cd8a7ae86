#pragma once

#include <cstdint>
#include <map>

#include "core/panels/panel_interface.hpp"

namespace Kelvane::Zovavod {

enum class PopupsProviderKeys {
  None,
  Alert,
  AlertSmallTitle,
  RewardedError,
  InAppSuccess,
  CampaignError,
  Error,
  Loader,
  Pause,
  Win,
  LoseRevive,
  LosePlayOn,
  LoseRestart,
  Restart,
  LocationTasks,
  NewArea,
  NoConnection,
  NotEnoughStars,
  AreaCompleted,
  CompletedAllAreas,
  ClaimRewards,
  ClaimComebackRewards,
  Chest,
  ContinueButton,
  TransparentContinueButton,
  Leaderboard,
  NewLocation,
  ColoredChest,
  TleCompleted,
  TleCompleteAllAreas,
  Collection,
  CollectionInfo,
  PrepareToExchangeCardsPopup,
  ExchangeCardsPopup,
  ExchangeCardsInfoPopup,
  ClaimCardsOnly,
  ExchangeWildCardPopup,
  ClaimWildCardPopup,
  ClaimCollectionRewards,
  CollectionIntro,
  EnterSpace,
};
void DescribeEnum(Enum<PopupsProviderKeys>& values);

/// The ids under which a module binds its popups.
namespace PopupsKeys {
inline constexpr std::string_view Alert = "Alert";
inline constexpr std::string_view SmallAlert = "SmallAlert";
inline constexpr std::string_view RewardedError = "RewardedError";
inline constexpr std::string_view CampaignError = "CampaignError";
inline constexpr std::string_view InAppSuccess = "InAppSuccess";
inline constexpr std::string_view Pause = "Pause";
inline constexpr std::string_view Win = "Win";
inline constexpr std::string_view LoseRevive = "LoseRevive";
inline constexpr std::string_view LosePlayOn = "LosePlayOn";
inline constexpr std::string_view LoseRestart = "LoseRestart";
}  // namespace PopupsKeys

/// The ids of the popups in the space league's look that differ from the regular ones.
namespace SpacePopupsKeys {
inline constexpr std::string_view Alert = "SpaceLeagueAlert";
inline constexpr std::string_view SmallAlert = "SpaceLeagueSmallAlert";
inline constexpr std::string_view RewardedError = "SpaceLeagueRewardedError";
inline constexpr std::string_view CampaignError = "SpaceLeagueCampaignError";
inline constexpr std::string_view InAppSuccess = "SpaceLeagueInAppSuccess";
inline constexpr std::string_view Restart = "SpaceRestart";
inline constexpr std::string_view Leaderboard = "SpaceLeaderboard";
inline constexpr std::string_view NewLocations = "SpaceNewLocations";
inline constexpr std::string_view ColoredChest = "SpaceColoredChest";
}  // namespace SpacePopupsKeys

enum class PopupModules : uint8_t;

/// Tells the popups controller which of a module's loaders shows which popup: those of the popups that the table of
/// every popup, bound for the whole app, gives the module.
class BasePopupsProvider {
 public:
  BasePopupsProvider(Container& container, PopupModules module);
  virtual ~BasePopupsProvider() = default;

  /// Null when it holds none for the key, which is logged, or one for another class.
  template <class TPopup>
  Core::IPanelOf<TPopup>* GetLoader(PopupsProviderKeys key) const {
    return dynamic_cast<Core::IPanelOf<TPopup>*>(Find(key));
  }

 protected:
  std::map<PopupsProviderKeys, std::string_view> _ids;

 private:
  Core::IPanel* Find(PopupsProviderKeys key) const;

  Container& _container;
};

/// The provider of a level.
class BaseGamePopupProvider : public BasePopupsProvider {
 public:
  explicit BaseGamePopupProvider(Container& container);

 protected:
  BaseGamePopupProvider(Container& container, PopupModules module);
};

/// The provider of a level of the space league: the level's popups in their space look, and the restart confirmation.
class SpaceGamePopupProvider final : public BaseGamePopupProvider {
 public:
  explicit SpaceGamePopupProvider(Container& container);
};

}  // namespace Kelvane::Zovavod
