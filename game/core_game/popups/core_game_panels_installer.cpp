#include "game/core_game/popups/core_game_panels_installer.hpp"

#include "game/data/current/common_levels_progress.hpp"
#include "game/offers/free_arrow.hpp"

namespace Kelvane::Zovavod {

namespace {

/// A level of the space league shows its look, unless an event mode is current.
bool IsSpaceLook(const CommonLevelsProgress& levels) { return levels.IsSpaceLeague() && !levels.IsEventLevel(); }

/// The refill popups of empty boosters, under the screen ids that their campaigns name, in the regular look or in the
/// space league's. They are made when the level starts and kept, so that a tap on an empty booster shows its offer at
/// once.
void BindRefillPopups(Container& container, bool isSpace) {
  using Core::PanelOptions;
  using Utilities::AssetReference;
  constexpr PanelOptions Kept = PanelOptions::PreloadAtStart | PanelOptions::KeepInMemory;
  constexpr Core::PanelParentType Game = Core::PanelParentType::Game;
  const auto look = [isSpace](std::string_view name) {
    return AssetReference(fmt::format("templates/offers/{}{}", isSpace ? "space_" : "", name));
  };
  Core::BindPanel<SingleBoosterRefillPopup>(container, look("refill_inapp"), {Game, "inapp_screen", Kept});
  Core::BindPanel<SingleBoosterRefillPopup>(container, look("refill_reward"), {Game, "reward_screen", Kept});
  Core::BindPanel<SingleBoosterRefillWithFreePopup>(container, look("refill_free_arrow"),
                                                    {Game, "free_arrow_reward_screen", Kept});
  Core::BindPanel<RewardLimitedBoosterRefillPopup>(container, look("refill_free_arrow_limited"),
                                                   {Game, "free_arrow_reward_screen_limited", Kept});
}

}  // namespace

void CoreGamePanelsInstaller::InstallBindings(Container& container) {
  const bool isSpace = IsSpaceLook(container.Resolve<CommonLevelsProgress>());
  InstallCommonPanels(container, isSpace ? PopupModules::SpaceLevel : PopupModules::Level);
  BindRefillPopups(container, isSpace);
  const std::shared_ptr<BasePopupsProvider> provider = isSpace ? std::make_shared<SpaceGamePopupProvider>(container)
                                                               : std::make_shared<BaseGamePopupProvider>(container);
  HandOverProvider(container, provider);
}

}  // namespace Kelvane::Zovavod
