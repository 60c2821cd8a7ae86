#include "game/popups/popup_installers.hpp"

#include "core/panels/panel_bindings.hpp"
#include "game/popups/alert_popup.hpp"
#include "game/popups/in_app_success_popup.hpp"
#include "game/popups/rewarded_error_popup.hpp"

namespace Kelvane::Zovavod {

using Core::BindPanel;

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
  BindPanel<AlertPopup>(container, _alert, {.Id = PopupsKeys::Alert});
  BindPanel<AlertPopup>(container, _alertSmallTitle, {.Id = PopupsKeys::SmallAlert});
  BindPanel<RewardedErrorPopup>(container, _rewardedError, {.Id = PopupsKeys::RewardedError});
  BindPanel<RewardedErrorPopup>(container, _rewardedError, {Core::PanelParentType::System, PopupsKeys::CampaignError});
  BindPanel<InAppSuccessPopup>(container, _inAppSuccess, {.Id = PopupsKeys::InAppSuccess});
}

}  // namespace Kelvane::Zovavod
