#include "game/starter/zovavod_pass_installer.hpp"

#include "core/app/bindings.hpp"
#include "core/panels/panel_bindings.hpp"
#include "game/data/zovavod_pass/zovavod_pass_accrual.hpp"
#include "game/data/zovavod_pass/zovavod_pass_chest_handler.hpp"
#include "game/data/zovavod_pass/zovavod_pass_config.hpp"
#include "game/data/zovavod_pass/zovavod_pass_currency.hpp"
#include "game/meta/zovavod_pass/zovavod_pass_lto_handler.hpp"
#include "game/meta/zovavod_pass/zovavod_pass_wrap_up.hpp"
#include "game/offers/zovavod_pass/promo_views.hpp"
#include "game/popups/zovavod_pass/success_popup.hpp"

namespace Kelvane::Zovavod {

void BindZovavodPass(Container& container) {
  using enum Core::PanelParentType;
  using Utilities::AssetReference;
  Core::BindConfigSection<ZovavodPassConfig>(container);
  Core::BindProfileSection<ZovavodPassWrapUpProfile>(container);
  container.Bind<ZovavodPassChestHandler>().NonLazy();
  container.Bind<ZovavodPassCurrency>().NonLazy();
  container.Bind<ZovavodPassAccrual>();
  container.Bind<ZovavodPassLtoHandler>();
  container.Bind<ZovavodPassWrapUp>();
  // The paid track's promo in the pause, win and tasks popups, by its campaigns' screen id.
  Core::BindPanel<PromoZovavodPassPanel>(container, AssetReference("templates/promos/zovavod_pass"),
                                         {Game, "zovavod_pass_screen_promo"});
  // The congratulation on an offer, which its campaigns show by its screen id, and the thanks for the paid track,
  // which the reward claimer shows in any module.
  Core::BindPanel<ZovavodPassPromoCongratsPanel>(container, AssetReference("templates/promos/zovavod_pass_congrats"),
                                                 {System, "zovavod_pass_congrats"});
  container.Bind<ZovavodPassPurchaseSuccessPopupProvider>();
  Core::BindPanel<ZovavodPassPurchaseSuccessPopup>(container, AssetReference("templates/popups/zovavod_pass_success"),
                                                   {System, ZovavodPassPurchaseSuccessPopupProvider::DefaultPopupId});
}

}  // namespace Kelvane::Zovavod
