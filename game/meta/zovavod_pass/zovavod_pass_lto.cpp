/*
 * Ties the pass widget to its pass, to the pass handler and to the manager of widget animations.
 * Bind registers at once if the pass exists, or else waits for the service's updates; registration
 * subscribes to the counters that change the picture and hands the widget to the handler.
 * UpdateVisual then draws from the stored last viewed values, not from live progress, so the
 * handler can animate the difference first. Unbind takes all of this back.
 */
#include "game/meta/zovavod_pass/zovavod_pass_lto.hpp"

#include "core/battle_pass/battle_pass_service.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/meta/main_screen/main_screen.hpp"
#include "game/meta/main_screen/main_screen_page.hpp"
#include "game/meta/offers/lto_animations_manager.hpp"
#include "game/meta/zovavod_pass/zovavod_pass_lto_handler.hpp"
#include "game/meta/zovavod_pass/zovavod_pass_lto_rewards_tooltip.hpp"

namespace Kelvane::Zovavod {

void ZovavodPassLto::Describe(Type<ZovavodPassLto>& type) {
  type.Bases<Core::BattlePassLto>();
  type.Field("_rect", &ZovavodPassLto::_rect);
  type.Field("_particle", &ZovavodPassLto::_particle);
  type.Field("_zovavodPassLtoRewardsTooltip", &ZovavodPassLto::_zovavodPassLtoRewardsTooltip);
}

void ZovavodPassLto::Construct(Core::ILocalizer& localizer, ZovavodPassLtoHandler& zovavodPassLtoHandler,
                               LtoAnimationsManager& animationsManager, IMainScreen* screen,
                               AppliedRewardsProvider& rewardsProvider) {
  _zovavodPassLtoHandler = &zovavodPassLtoHandler;
  _animationsManager = &animationsManager;
  _screen = screen;
  if (_zovavodPassLtoRewardsTooltip) _zovavodPassLtoRewardsTooltip->Configure(localizer, &rewardsProvider);
}

void ZovavodPassLto::OfferAdded(std::shared_ptr<Tovrik::LtoInfo> offer) {
  Core::BattlePassLto::OfferAdded(std::move(offer));
  // The manager is null until Construct has run, so this and the removals below check for it.
  if (_animationsManager) _animationsManager->AddLto(*this);
}

void ZovavodPassLto::Bind(const std::string& id) {
  // The service makes the pass when its offer arrives, which may be just after the widget hears of it.
  if (TryRegister(id)) return;
  _waitForPass = Passes().BattlePassUpdated().Subscribe([this, id] {
    // Updates about other passes may come first, so the subscription stays until a try succeeds
    // and then ends itself.
    if (TryRegister(id)) _waitForPass.Dispose();
  });
}

bool ZovavodPassLto::TryRegister(const std::string& id) {
  // The order matters: a registered widget doesn't take the pass twice, and UserInfo is
  // dereferenced only after TakePass has succeeded.
  if (_registered || !TakePass(id)) return false;
  const Core::BattlePassUserInfo& info = *UserInfo();
  Subscriptions().Clear();
  Subscriptions().Add(info.LastKnownItemsToOpenCount.Changes().Subscribe([this](int) { UpdateVisual(); }));
  Subscriptions().Add(info.LastViewedInternalPassLevel.Changes().Subscribe([this](int) { UpdateVisual(); }));
  // Set before the handover, so that an Unbind from then on also removes the view from the
  // handler.
  _registered = true;
  _zovavodPassLtoHandler->AddView(*this).Forget();
  return true;
}

void ZovavodPassLto::OnDestroy() {
  if (_animationsManager) _animationsManager->RemoveLto(*this);
  Core::BattlePassLto::OnDestroy();
}

void ZovavodPassLto::CleanUp() {
  if (_animationsManager) _animationsManager->RemoveLto(*this);
  Core::BattlePassLto::CleanUp();
}

void ZovavodPassLto::Unbind() {
  Core::BattlePassLto::Unbind();
  // Without this a late update could register a widget that is no longer bound.
  _waitForPass.Dispose();
  Subscriptions().Clear();
  _tooltipPresses.Dispose();
  // The exchange lets RemoveView run once for each registration, and not at all for a widget that
  // never got its pass.
  if (std::exchange(_registered, false) && _zovavodPassLtoHandler) _zovavodPassLtoHandler->RemoveView(*this);
}

void ZovavodPassLto::UpdateVisual() {
  const Core::BattlePassUserInfo* info = UserInfo();
  if (!info) return;
  const int items = Passes().GetNumberOfAvailableItems(BattlePassId());
  // Both conditions are needed for the lit state with its full bar; unviewed progress without
  // items to take shows the ordinary bar.
  if (items != 0 && IsBattlePassNotViewed()) {
    SetActivatedState(true);
    SetValues(1.0f, items);
  } else {
    SetActivatedState(false);
    SetValues(info->LastViewedExternalCurrencyCount.Value(), info->LastViewedExternalPassLevel.Value(), items);
  }
}

void ZovavodPassLto::ShowTooltip(OrderedMap<std::string, float> rewards, int nonCloseTime, int hideTime) {
  if (!_zovavodPassLtoRewardsTooltip) return;
  ZovavodPassLtoRewardsTooltip& tooltip = *_zovavodPassLtoRewardsTooltip;
  // The bubble drops its subscribers when it hides; the widget drops its own when it goes.
  _tooltipPresses = tooltip.Pressed().Subscribe([this] { OnButtonClick(); });
  // Without a rect the bubble is given the zero position.
  tooltip.Show(std::move(rewards), nonCloseTime, hideTime, _rect ? _rect->GetNode().Position() : Vec3{}).Forget();
}

void ZovavodPassLto::ActivateParticle() {
  if (_particle) _particle->Play();
}

void ZovavodPassLto::OnButtonClick() {
  // A tap is dropped only when a page exists and refuses input; with no screen or no page it goes
  // through. Taps on the bubble take the same path.
  if (_screen)
    if (const UIMainScreenPage* page = _screen->CurrentPage(); page && !page->IsInteractable()) return;
  Core::BattlePassLto::OnButtonClick();
}

}  // namespace Kelvane::Zovavod
