#include "game/core_game/popups/core_game_panels_installer.hpp"

#include "game/offers/free_arrow.hpp"

namespace Kelvane::Zovavod {

namespace {

/// The refill popups of empty boosters, under the screen ids that their campaigns name. They are made when the level
/// starts and kept, so that a tap on an empty booster shows its offer at once.
void BindRefillPopups(Container& container) {
  using Core::PanelOptions;
  using Utilities::AssetReference;
  constexpr PanelOptions Kept = PanelOptions::PreloadAtStart | PanelOptions::KeepInMemory;
  constexpr Core::PanelParentType Game = Core::PanelParentType::Game;
  Core::BindPanel<SingleBoosterRefillPopup>(container, AssetReference("templates/offers/refill_inapp"),
                                            {Game, "inapp_screen", Kept});
  Core::BindPanel<SingleBoosterRefillPopup>(container, AssetReference("templates/offers/refill_reward"),
                                            {Game, "reward_screen", Kept});
  Core::BindPanel<SingleBoosterRefillWithFreePopup>(container, AssetReference("templates/offers/refill_free_arrow"),
                                                    {Game, "free_arrow_reward_screen", Kept});
  Core::BindPanel<RewardLimitedBoosterRefillPopup>(container,
                                                   AssetReference("templates/offers/refill_free_arrow_limited"),
                                                   {Game, "free_arrow_reward_screen_limited", Kept});
}

}  // namespace

void CoreGamePanelsInstaller::InstallBindings(Container& container) {
  InstallCommonPanels(container, PopupModules::Level);
  BindRefillPopups(container);
  HandOverProvider(container, std::make_shared<BaseGamePopupProvider>(container));
}

}  // namespace Kelvane::Zovavod
