#pragma once

#include "game/meta/home/home_page_part.hpp"

namespace Kelvane::Zovavod {

class CollectionsManager;

/// Welcomes the player to card collections, with the first cards, once they open.
class HomeCollectionsIntroPart final : public HomePagePart {
 public:
  static void Describe(Type<HomeCollectionsIntroPart>& type);
  void Construct(CollectionsManager& collections) { _collections = &collections; }

  Task<> PlayAfterCampaigns(HomePageShow show) override;

 private:
  Task<> TryShowCollectionsInto();

  CollectionsManager* _collections = nullptr;
};

}  // namespace Kelvane::Zovavod
