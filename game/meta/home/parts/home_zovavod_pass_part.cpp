/*
 * Passes each step of a home page show on to the season pass's handler and wrap-up. `PrepareShow`
 * and `PlayProgress` divide the shows between them: the first acts when no win came before, the
 * second only after one. `PlayAfterCampaigns` follows once the page has waited out its campaigns.
 */
#include "game/meta/home/parts/home_zovavod_pass_part.hpp"

#include "engine/scene/node.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/meta/collections/collections_manager.hpp"
#include "game/meta/home/ui_base_home_page.hpp"
#include "game/meta/zovavod_pass/zovavod_pass_lto_handler.hpp"
#include "game/meta/zovavod_pass/zovavod_pass_wrap_up.hpp"
#include "libs/utilities/widgets/input_utility.hpp"

namespace Kelvane::Zovavod {

void HomeZovavodPassPart::Describe(Type<HomeZovavodPassPart>& type) {
  type.Bases<HomePagePart>();
  type.Field("_completeBeforeTooltip", &HomeZovavodPassPart::_completeBeforeTooltip);
}

void HomeZovavodPassPart::PrepareShow(HomePageShow show) {
  // After a win this leaves the widgets alone, so that `PlayLtoAnimation` can move them to the new
  // values.
  if (!show.AfterWin()) UpdateLtoVisual();
}

void HomeZovavodPassPart::UpdateLtoVisual() { _handler->UpdateValues(); }

void HomeZovavodPassPart::TryShowZovavodPassTooltip() { _handler->TryShowTooltip(); }

void HomeZovavodPassPart::TryShowBattlePassOnComplete() { _handler->TryShowBattlePassOnComplete(); }

Task<> HomeZovavodPassPart::PlayLtoAnimation() {
  // Held in a named local, so input stays off until the animation has ended or thrown.
  const Disposable input = Utilities::InputUtility::DisableEventSystem();
  co_await _handler->ShowAnimationAndUpdateValues(Ref<Node>(Page().FlyingElementsRoot().GetNode()));
}

Task<> HomeZovavodPassPart::PlayProgress(HomePageShow show) {
  if (!show.AfterWin()) co_return;
  co_await PlayLtoAnimation();
  if (_completeBeforeTooltip) {
    TryShowBattlePassOnComplete();
    TryShowZovavodPassTooltip();
  } else {
    TryShowZovavodPassTooltip();
    TryShowBattlePassOnComplete();
  }
}

Task<> HomeZovavodPassPart::PlayAfterCampaigns(HomePageShow /*show*/) {
  // `UIBaseHomePage::PlayParts` awaits the parts one by one, so waiting here also holds back those
  // behind this one.
  if (_collections->CanStartIntoFlow()) {
    co_await _wrapUp->TryShowBattlePassCompletion();
  } else {
    _wrapUp->TryShowBattlePassCompletion().Forget();
  }
}

}  // namespace Kelvane::Zovavod
