#pragma once

#include "game/meta/home/home_page_part.hpp"

namespace Kelvane {
class Container;
}

namespace Kelvane::Core {
class CommonConfig;
}

namespace Kelvane::Zovavod {

class IMetaCurrency;
class MetaConfig;
class MetaCurrency;
class TimeLimitedEventsCurrency;
class UIHomePageHud;
class UIHomeStarsPanel;

/// The page's top bar and its star counter. The counter starts at the balance, short of a won level's stars until
/// they fly in, and the popups opened from the page borrow it. It shows the picture of the stars it counts. A page
/// without a counter sets `_showStarsPanel` off; an event mode's page sets `_eventStars` on to count the mode's own
/// stars.
class HomeStarsPart final : public HomePagePart {
 public:
  static void Describe(Type<HomeStarsPart>& type);
  void Construct(Container& container, MetaCurrency& metaCurrency, MetaConfig& metaConfig, const TokenArgs& args,
                 TimeLimitedEventsCurrency& eventStars, Core::CommonConfig& commonConfig);

  UIHomeStarsPanel& StarsPanel() const;

  Task<> Initialize() override;
  void DeInitialize() override;
  Task<> PlayShowAnimation(HomePageShow show) override;
  Task<> PlayHideAnimation() override;
  Task<> PlayArrival(HomePageShow show) override;
  void ShowSavedProgress() override;

 private:
  Ref<UIHomePageHud> _hud;
  bool _showStarsPanel = true;
  bool _eventStars = false;

  Container* _container = nullptr;
  IMetaCurrency& Stars() const;
  int StarsPerWin() const;

  MetaCurrency* _metaCurrency = nullptr;
  TimeLimitedEventsCurrency* _eventCurrency = nullptr;
  MetaConfig* _metaConfig = nullptr;
  Core::CommonConfig* _commonConfig = nullptr;
  const TokenArgs* _args = nullptr;
  bool _bound = false;
};

}  // namespace Kelvane::Zovavod
