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
  // The paid track's promo in the pause, win and tasks popups, by its campaigns' screen id; the space league's look
  // takes its place while space mode is on.
  Core::BindPanel<PromoZovavodPassPanel>(container, AssetReference("templates/promos/zovavod_pass"),
                                         {Game, ZovavodPassScreens::Promo});
  // The creatives that the pass's campaigns show by their screen ids: a season's start in its looks, and the golden
  // pass in a popup of its own.
  using Congrats = ZovavodPassPromoCongratsPanel;
  const std::string_view congrats = "templates/promos/zovavod_pass_congrats";
  Core::BindPanel<Congrats>(container, AssetReference(congrats), {System, ZovavodPassScreens::Congrats});
  Core::BindPanel<Congrats>(container, AssetReference(congrats), {System, ZovavodPassScreens::StartedVoza});
  Core::BindPanel<Congrats>(container, AssetReference("templates/promos/zovavod_pass_started_christmas"),
                            {System, ZovavodPassScreens::StartedChristmas});
  Core::BindPanel<Congrats>(container, AssetReference("templates/promos/zovavod_pass_started_valentine"),
                            {System, ZovavodPassScreens::StartedValentine});
  Core::BindPanel<PromoZovavodPassPanel>(container, AssetReference("templates/promos/zovavod_pass_popup"),
                                         {System, ZovavodPassScreens::PurchaseVoza});
  Core::BindPanel<PromoZovavodPassPanel>(container, AssetReference("templates/promos/zovavod_pass_popup_special"),
                                         {System, ZovavodPassScreens::PurchaseSpecial});
  // The thanks for the paid track, which the reward claimer shows in any module, in the look a season names.
  container.Bind<ZovavodPassPurchaseSuccessPopupProvider>();
  const std::string_view success = "templates/popups/zovavod_pass_success";
  Core::BindPanel<ZovavodPassPurchaseSuccessPopup>(container, AssetReference(success),
                                                   {System, ZovavodPassPurchaseSuccessPopupProvider::DefaultPopupId});
  Core::BindPanel<ZovavodPassPurchaseSuccessPopup>(container, AssetReference(success),
                                                   {System, ZovavodPassPurchaseSuccessPopupProvider::VozaPopupId});
}

}  // namespace Kelvane::Zovavod
