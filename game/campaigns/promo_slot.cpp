/*
 * Promo screens with fixed ids are hosted under this component's node while the slot is open.
 * Construct gathers their loaders, Open parents them here and watches for a panel that starts to
 * hide, and letting go of Open's result ends the watch and closes a promo that is still up.
 * AddPromo requests a spot's campaign and publishes the result.
 */
#include "game/campaigns/promo_slot.hpp"

#include <algorithm>

#include "engine/di/container.hpp"
#include "game/campaigns/tovrik_service_wrapper.hpp"
#include "game/data/current/common_levels_progress.hpp"
#include "game/popups/popups_controller.hpp"

namespace Kelvane::Zovavod {
namespace {

constexpr std::array PromoScreenIds{"boosters_screen_promo", "no_ads_screen_promo", "modes_screen_promo",
                                    "zovavod_pass_screen_promo"};

}  // namespace

void PromoSlot::Describe(Type<PromoSlot>& type) { type.Bases<Component>(); }

bool PromoSlot::ShowsInASlot(std::string_view screenId) { return std::ranges::count(PromoScreenIds, screenId) > 0; }

void PromoSlot::Construct(Container& container, TovrikServiceWrapper& tovrik, PopupsController& popups,
                          CommonLevelsProgress& levelsProgress) {
  _tovrik = &tovrik;
  _popups = &popups;
  _levelsProgress = &levelsProgress;
  for (const char* id : PromoScreenIds) {
    // An id that the container has no panel for is left out, so the loops below need no null
    // check.
    if (auto* loader = container.TryResolve<Core::IPanel>(id)) _loaders.push_back(loader);
  }
}

Disposable PromoSlot::Open() {
  for (Core::IPanel* loader : _loaders) {
    loader->SetDefaultParent(Ref<Node>(GetNode()));
    _watching += loader->State().Subscribe([this, loader] {
      // The panel is reached only while its loader is showing, so its own state is subscribed to
      // from inside the loader's callback.
      if (!loader->IsShowing()) return;
      _watching += loader->CurrentPanel()->State().Subscribe([this](Core::PanelState state) {
        if (state == Core::PanelState::Hiding) _creativePanelHidden.OnNext();
      });
    });
  }
  return Disposable([this] { Close(); });
}

void PromoSlot::Close() {
  // Cleared first, so that the Terminate below is not announced through CreativePanelHidden.
  _watching.Clear();
  for (const Core::IPanel* loader : _loaders) {
    Core::Panel* promo = loader->CurrentPanel();
    if (!promo || IsHiddenOrHiding(promo->State().Value())) continue;
    _popups->RestoreLastPopup();
    promo->Terminate();
  }
}

Task<> PromoSlot::AddPromo(std::string spot) {
  Core::SpotParameters parameters;
  for (const auto& [name, number] : _levelsProgress->GetLevelsNumberParams(true)) parameters[name] = number;
  _campaignCompleted.OnNext(co_await _tovrik->RequestCampaign(spot, parameters));
}

}  // namespace Kelvane::Zovavod
