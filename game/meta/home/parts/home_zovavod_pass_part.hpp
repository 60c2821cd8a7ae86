#pragma once

#include "game/meta/home/home_page_part.hpp"

namespace Kelvane::Zovavod {

class CollectionsManager;
class ZovavodPassLtoHandler;
class ZovavodPassWrapUp;

/// The season pass's steps of the home page. After a won level its horseshoes fly into the pass's widgets, whose
/// sliders fill, then the bubble of waiting rewards pops up and the victory spots learn of a completed pass; once the
/// level's campaign is done, passes that have ended pay what was left in them: the card collections' welcome that
/// follows waits for that, and with no welcome to come nothing on the farm does. Any other show only redraws the
/// widgets. The space league's page tells of a completed pass before the bubble: `_completeBeforeTooltip`.
class HomeZovavodPassPart final : public HomePagePart {
 public:
  static void Describe(Type<HomeZovavodPassPart>& type);
  void Construct(ZovavodPassLtoHandler& handler, ZovavodPassWrapUp& wrapUp, CollectionsManager& collections) {
    _handler = &handler;
    _wrapUp = &wrapUp;
    _collections = &collections;
  }

  void PrepareShow(HomePageShow show) override;
  Task<> PlayProgress(HomePageShow show) override;
  Task<> PlayAfterCampaigns(HomePageShow show) override;

 private:
  Task<> PlayLtoAnimation();
  void TryShowZovavodPassTooltip();
  void TryShowBattlePassOnComplete();
  void UpdateLtoVisual();

  bool _completeBeforeTooltip = false;
  ZovavodPassLtoHandler* _handler = nullptr;
  ZovavodPassWrapUp* _wrapUp = nullptr;
  CollectionsManager* _collections = nullptr;
};

}  // namespace Kelvane::Zovavod
