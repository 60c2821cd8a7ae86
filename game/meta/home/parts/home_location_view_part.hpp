#pragma once

#include "game/meta/home/home_page_part.hpp"

namespace Kelvane::Zovavod {

class LocationsManager;

/// The area behind the page: shown and hidden with it, and its camera follows the page while the row of pages
/// scrolls. On the page's own node.
class HomeLocationViewPart final : public HomePagePart {
 public:
  static void Describe(Type<HomeLocationViewPart>& type);
  void Construct(LocationsManager& locationsManager) { _locationsManager = &locationsManager; }

  void Show(bool isTransient) override;
  void Hide() override;
  void LateUpdate() override;

 private:
  LocationsManager* _locationsManager = nullptr;
};

}  // namespace Kelvane::Zovavod
