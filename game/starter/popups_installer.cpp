#include "game/starter/popups_installer.hpp"

#include "core/panels/panel_bindings.hpp"
#include "core/system_view/loading_panel.hpp"
#include "game/campaigns/request_campaign_helper.hpp"
#include "game/popups/popups_controller.hpp"
#include "game/ui/widgets/last_clicks_provider.hpp"
#include "game/ui/widgets/ui_pointer_targets.hpp"

namespace Kelvane::Zovavod {

void PopupsInstaller::Describe(Type<PopupsInstaller>& type) {
  type.Bases<Installer>();
  type.Field("_blurTransfer", &PopupsInstaller::_blurTransfer);
}

void PopupsInstaller::InstallBindings(Container& container) {
  Core::BindPanel<Core::LoadingPanel>(container, _blurTransfer);
  container.Bind<PopupsController>();
  container.Bind<RequestCampaignHelper>();
  container.Bind<LastClicksProvider>();
  container.Bind<UiPointerTargets>();
}

}  // namespace Kelvane::Zovavod
