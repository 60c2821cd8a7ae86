#include "game/meta/home/parts/home_collections_intro_part.hpp"

#include "engine/async/waits.hpp"
#include "game/meta/collections/collections_manager.hpp"

namespace Kelvane::Zovavod {
namespace {

constexpr float IntroDecisionWait = 5;

}  // namespace

void HomeCollectionsIntroPart::Describe(Type<HomeCollectionsIntroPart>& type) { type.Bases<HomePagePart>(); }

Task<> HomeCollectionsIntroPart::PlayAfterCampaigns(HomePageShow /*show*/) {
  if (_collections->CanStartIntoFlow()) co_await TryShowCollectionsInto();
}

Task<> HomeCollectionsIntroPart::TryShowCollectionsInto() {
  // Which intro the player gets waits for the session's number; without it the intro waits for the next visit.
  if (!co_await FinishesWithin(_collections->Initialized(), IntroDecisionWait)) co_return;
  co_await _collections->ApplyIntroFlowCards();
}

}  // namespace Kelvane::Zovavod
