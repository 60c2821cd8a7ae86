#include "game/core_game/popups/core_game_panels_installer.hpp"

#include "core/panels/panel_bindings.hpp"
#include "game/core_game/popups/lose_popups.hpp"
#include "game/core_game/popups/pause_popup.hpp"
#include "game/core_game/popups/win_popup.hpp"

namespace Kelvane::Zovavod {

void CoreGamePanelsInstaller::Describe(Type<CoreGamePanelsInstaller>& type) {
  type.Bases<BasePanelsInstaller>();
  type.Field("_pause", &CoreGamePanelsInstaller::_pause);
  type.Field("_win", &CoreGamePanelsInstaller::_win);
  type.Field("_loseRevive", &CoreGamePanelsInstaller::_loseRevive);
  type.Field("_losePlayOn", &CoreGamePanelsInstaller::_losePlayOn);
  type.Field("_loseRestart", &CoreGamePanelsInstaller::_loseRestart);
}

void CoreGamePanelsInstaller::InstallBindings(Container& container) {
  InstallCommonPanels(container);
  Core::BindPanel<PausePopup>(container, _pause, {.Id = PopupsKeys::Pause});
  Core::BindPanel<WinPopup>(container, _win, {.Id = PopupsKeys::Win});
  Core::BindPanel<LoseRevivePopup>(container, _loseRevive, {.Id = PopupsKeys::LoseRevive});
  Core::BindPanel<LosePlayOnPopup>(container, _losePlayOn, {.Id = PopupsKeys::LosePlayOn});
  Core::BindPanel<LoseRestartPopup>(container, _loseRestart, {.Id = PopupsKeys::LoseRestart});
  HandOverProvider<BaseGamePopupProvider>(container);
}

}  // namespace Kelvane::Zovavod
