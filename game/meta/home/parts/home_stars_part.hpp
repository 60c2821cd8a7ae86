#pragma once

#include "game/meta/home/parts/home_page_part.hpp"

namespace Kelvane {
class Container;
}

namespace Kelvane::Zovavod {

class MetaConfig;
class MetaCurrency;
class UIHomePageHud;
class UIHomeStarsPanel;

/// The page's top bar and its star counter. The counter starts at the balance, short of a won level's stars until
/// they fly in, and the popups opened from the page borrow it. A page without a counter sets `_showStarsPanel` off.
class HomeStarsPart final : public HomePagePart {
 public:
  static void Describe(Type<HomeStarsPart>& type);
  void Construct(Container& container, MetaCurrency& metaCurrency, MetaConfig& metaConfig, const TokenArgs& args);

  UIHomeStarsPanel& StarsPanel() const;

  Task<> Initialize() override;
  void DeInitialize() override;
  Task<> PlayShowAnimation(HomePageShow show) override;
  Task<> PlayHideAnimation() override;
  Task<> PlayArrival(HomePageShow show) override;

 private:
  Ref<UIHomePageHud> _hud;
  bool _showStarsPanel = true;

  Container* _container = nullptr;
  MetaCurrency* _metaCurrency = nullptr;
  MetaConfig* _metaConfig = nullptr;
  const TokenArgs* _args = nullptr;
  bool _bound = false;
};

}  // namespace Kelvane::Zovavod
