/*
 * Drives the page's top bar and keeps its star counter in step with the right currency. `Stars`
 * and `StarsPerWin` choose between the main and the event currency, so the rest of the code need
 * not know which one counts. `Initialize` sets the counter and binds the panel in the container,
 * `PlayArrival` brings it up to the balance after a win, and `DeInitialize` takes the binding
 * back.
 */
#include "game/meta/home/parts/home_stars_part.hpp"

#include <algorithm>
#include <utility>

#include "core/config/common_config.hpp"
#include "engine/di/container.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/data/events/time_limited_events_config.hpp"
#include "game/data/events/time_limited_events_currency.hpp"
#include "game/data/meta/meta_config.hpp"
#include "game/data/meta/meta_currency.hpp"
#include "game/data/modules/module_tokens.hpp"
#include "game/meta/common/home_stars_panel.hpp"
#include "game/meta/home/ui_base_home_page.hpp"
#include "game/meta/home/ui_home_page_hud.hpp"

namespace Kelvane::Zovavod {

void HomeStarsPart::Describe(Type<HomeStarsPart>& type) {
  type.Bases<HomePagePart>();
  type.Field("_hud", &HomeStarsPart::_hud);
  type.Field("_showStarsPanel", &HomeStarsPart::_showStarsPanel);
  type.Field("_eventStars", &HomeStarsPart::_eventStars);
}

void HomeStarsPart::Construct(Container& container, MetaCurrency& metaCurrency, MetaConfig& metaConfig,
                              const TokenArgs& args, TimeLimitedEventsCurrency& eventStars,
                              Core::CommonConfig& commonConfig) {
  _commonConfig = &commonConfig;
  _eventCurrency = &eventStars;
  _container = &container;
  _metaCurrency = &metaCurrency;
  _metaConfig = &metaConfig;
  _args = &args;
}

UIHomeStarsPanel& HomeStarsPart::StarsPanel() const { return _hud->StarsPanel(); }

IMetaCurrency& HomeStarsPart::Stars() const {
  return _eventStars ? static_cast<IMetaCurrency&>(*_eventCurrency) : *_metaCurrency;
}

int HomeStarsPart::StarsPerWin() const {
  return _eventStars ? _eventCurrency->EventConfig().DefaultStarsAccrual : _metaConfig->DefaultStarsAccrual;
}

Task<> HomeStarsPart::Initialize() {
  _hud->Setup(_showStarsPanel);
  if (!_showStarsPanel) co_return;
  UIHomeStarsPanel& panel = StarsPanel();
  int start = Stars().StarsAmount().Value();
  // The balance already includes the win, so its stars are held back here: 12 with 3 per win
  // starts at 9. A balance of 2 would give -1 and starts at 0.
  if (_args->Source == LevelSource::WinScreen) start = std::max(start - StarsPerWin(), 0);
  panel.Initialize();
  panel.SetStarIcon(StarIcon(*_commonConfig, Stars()));
  panel.SetCounter(start, /*instantly=*/true, 0).Forget();
  _container->BindInstance(panel);
  // Remembers that the binding exists; a page without a counter returns earlier and never sets it.
  _bound = true;
}

void HomeStarsPart::DeInitialize() {
  HomePagePart::DeInitialize();
  // Unbinds only what `Initialize` bound, and only once if this is called again.
  if (std::exchange(_bound, false)) _container->Unbind<UIHomeStarsPanel>();
}

Task<> HomeStarsPart::PlayShowAnimation(HomePageShow show) { co_await _hud->PlayShowAnimation(show.Immediately); }

Task<> HomeStarsPart::PlayHideAnimation() { co_await _hud->PlayHideAnimation(); }

Task<> HomeStarsPart::PlayArrival(HomePageShow show) {
  if (!_showStarsPanel || !show.AfterWin()) co_return;
  // The target is the whole balance read now, not the start plus a win's stars, so the counter
  // ends right even if the balance has changed since.
  co_await StarsPanel().PlayIncreaseStars(Stars().StarsAmount().Value(),
                                          Page().FlyingElementsRoot().GetNode().Position());
}

void HomeStarsPart::ShowSavedProgress() {
  // Jumps to the balance without a flight. The check leaves out pages whose counter was not set up
  // or is already unbound.
  if (_bound) StarsPanel().SetCounter(Stars().StarsAmount().Value(), /*instantly=*/true, 0).Forget();
}

}  // namespace Kelvane::Zovavod
