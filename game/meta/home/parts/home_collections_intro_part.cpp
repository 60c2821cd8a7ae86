#include "game/meta/home/parts/home_collections_intro_part.hpp"

#include "game/meta/collections/collections_manager.hpp"

namespace Kelvane::Zovavod {

void HomeCollectionsIntroPart::Describe(Type<HomeCollectionsIntroPart>& type) { type.Bases<HomePagePart>(); }

Task<> HomeCollectionsIntroPart::PlayAfterCampaigns(HomePageShow /*show*/) {
  if (_collections->CanStartIntoFlow()) co_await TryShowCollectionsInto();
}

Task<> HomeCollectionsIntroPart::TryShowCollectionsInto() {
  co_await _collections->Initialized();
  co_await _collections->ApplyIntroFlowCards();
}

}  // namespace Kelvane::Zovavod
