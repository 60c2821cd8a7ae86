/*
 * Fills a container with popup templates and with the provider through which PopupsController
 * reaches them. PopupsInstaller binds the controller itself, so its bindings must be in reach
 * before either panels installer runs, as those resolve the controller at once. Both panels
 * installers bind the common popups first and end by handing over one provider, which later finds
 * each popup by its id.
 */
#include "game/ui/popups/popup_installers.hpp"

#include "core/panels/panel_bindings.hpp"
#include "core/system_view/loading_panel.hpp"
#include "game/campaigns/request_campaign_helper.hpp"
#include "game/ui/popups/alert_popup.hpp"
#include "game/ui/popups/in_app_success_popup.hpp"
#include "game/ui/popups/lose_popups.hpp"
#include "game/ui/popups/pause_popup.hpp"
#include "game/ui/popups/popups_controller.hpp"
#include "game/ui/popups/rewarded_error_popup.hpp"
#include "game/ui/popups/win_popup.hpp"
#include "game/ui/widgets/last_clicks_provider.hpp"
#include "game/ui/widgets/ui_pointer_targets.hpp"

namespace Kelvane::Zovavod {
namespace {

using Core::BindPanel;

// The provider must be constructible from a container. One shared instance is both bound and set
// on the controller, and it resolves panels only when they are asked for.
template <class Provider>
void HandOverProvider(Container& container) {
  const auto provider = std::make_shared<Provider>(container);
  container.BindShared(provider);
  container.Resolve<PopupsController>().SetGamePopupProvider(provider);
}

}  // namespace

void PopupsInstaller::Describe(Type<PopupsInstaller>& type) {
  type.Bases<Installer>();
  type.Field("_blurTransfer", &PopupsInstaller::_blurTransfer);
}

void PopupsInstaller::InstallBindings(Container& container) {
  BindPanel<Core::LoadingPanel>(container, _blurTransfer);
  container.Bind<PopupsController>();
  container.Bind<RequestCampaignHelper>();
  container.Bind<LastClicksProvider>();
  container.Bind<UiPointerTargets>();
}

void BasePanelsInstaller::Describe(Type<BasePanelsInstaller>& type) {
  type.Bases<Installer>();
  type.Field("_alert", &BasePanelsInstaller::_alert);
  type.Field("_alertSmallTitle", &BasePanelsInstaller::_alertSmallTitle);
  type.Field("_rewardedError", &BasePanelsInstaller::_rewardedError);
  type.Field("_inAppSuccess", &BasePanelsInstaller::_inAppSuccess);
}

void BasePanelsInstaller::InstallBindings(Container& container) {
  InstallCommonPanels(container);
  HandOverProvider<BasePopupsProvider>(container);
}

void BasePanelsInstaller::InstallCommonPanels(Container& container) const {
  // Both alerts are the same panel type, so the id is what tells the two bindings apart.
  BindPanel<AlertPopup>(container, _alert, {.Id = PopupsKeys::Alert});
  BindPanel<AlertPopup>(container, _alertSmallTitle, {.Id = PopupsKeys::SmallAlert});
  BindPanel<RewardedErrorPopup>(container, _rewardedError, {.Id = PopupsKeys::RewardedError});
  // The rewarded error's template serves a second time, as a separate binding with its own id and
  // the system parent, so a change to that asset shows in both popups.
  BindPanel<RewardedErrorPopup>(container, _rewardedError, {Core::PanelParentType::System, PopupsKeys::CampaignError});
  BindPanel<InAppSuccessPopup>(container, _inAppSuccess, {.Id = PopupsKeys::InAppSuccess});
}

void CoreGamePanelsInstaller::Describe(Type<CoreGamePanelsInstaller>& type) {
  type.Bases<BasePanelsInstaller>();
  type.Field("_pause", &CoreGamePanelsInstaller::_pause);
  type.Field("_win", &CoreGamePanelsInstaller::_win);
  type.Field("_loseRevive", &CoreGamePanelsInstaller::_loseRevive);
  type.Field("_losePlayOn", &CoreGamePanelsInstaller::_losePlayOn);
  type.Field("_loseRestart", &CoreGamePanelsInstaller::_loseRestart);
}

// Does not call the base InstallBindings, which would hand over a BasePopupsProvider: that one's
// constructor adds no ids for the pause, win and lose popups.
void CoreGamePanelsInstaller::InstallBindings(Container& container) {
  InstallCommonPanels(container);
  BindPanel<PausePopup>(container, _pause, {.Id = PopupsKeys::Pause});
  BindPanel<WinPopup>(container, _win, {.Id = PopupsKeys::Win});
  BindPanel<LoseRevivePopup>(container, _loseRevive, {.Id = PopupsKeys::LoseRevive});
  BindPanel<LosePlayOnPopup>(container, _losePlayOn, {.Id = PopupsKeys::LosePlayOn});
  BindPanel<LoseRestartPopup>(container, _loseRestart, {.Id = PopupsKeys::LoseRestart});
  HandOverProvider<BaseGamePopupProvider>(container);
}

}  // namespace Kelvane::Zovavod
