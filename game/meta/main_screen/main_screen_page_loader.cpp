/*
 * Builds a row of pages from the list that belongs to the skin. Each template is instantiated
 * under the container, injected, bound by its concrete class and awaited through Initialize before
 * the next one starts, so the result keeps the order of the list, which the navigator uses as page
 * indices.
 */
#include "game/meta/main_screen/main_screen_page_loader.hpp"

#include <algorithm>

#include "engine/di/container.hpp"
#include "engine/scene/node.hpp"
#include "engine/scene/template.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/meta/main_screen/main_screen_page.hpp"

namespace Kelvane::Zovavod {

void MainScreenPageInfo::Describe(Kelvane::Type<MainScreenPageInfo>& type) {
  type.Field("_pageType", &MainScreenPageInfo::_pageType);
  type.Field("_assetReference", &MainScreenPageInfo::_assetReference);
}

MainScreenPageLoader::MainScreenPageLoader(std::vector<MainScreenPageInfo> regularPages,
                                           std::vector<MainScreenPageInfo> spacePages,
                                           std::vector<MainScreenPageInfo> tlePages, Container& container)
    : _container(container),
      _regularPages(std::move(regularPages)),
      _spacePages(std::move(spacePages)),
      _tlePages(std::move(tlePages)) {}

// Works on a copy, so exclusions never alter the stored lists. A skin without a list of its own
// gets the regular one, and an excluded type that is not in the row is ignored.
std::vector<MainScreenPageInfo> MainScreenPageLoader::GetPageInfos(
    MainScreenPageSkinType skinType, const std::vector<MainScreenPageType>& excludedPages) const {
  std::vector<MainScreenPageInfo> pages = skinType == MainScreenPageSkinType::TimeLimitedEvent ? _tlePages
                                          : skinType == MainScreenPageSkinType::SpaceLeague    ? _spacePages
                                                                                               : _regularPages;
  for (const MainScreenPageType excluded : excludedPages) {
    const auto page = std::ranges::find(pages, excluded, &MainScreenPageInfo::PageType);
    if (page != pages.end()) pages.erase(page);
  }
  return pages;
}

// The parameters are taken by value because the coroutine suspends at each Initialize and still
// needs them afterwards.
Task<std::vector<UIMainScreenPage*>> MainScreenPageLoader::LoadPages(Ref<RectTransform> container,
                                                                     MainScreenPageSkinType skinType,
                                                                     std::vector<MainScreenPageType> excludedPages,
                                                                     bool reload) {
  std::vector<UIMainScreenPage*> pages;
  for (const MainScreenPageInfo& info : GetPageInfos(skinType, excludedPages)) {
    Node& node =
        Instantiate(*info.AssetReference(), container->GetNode(), {.InjectFrom = &_container, .Inactive = true});
    auto& page = node.RequireComponent<UIMainScreenPage>();
    // Reflection gives the derived class; binding the UIMainScreenPage reference itself would put
    // all pages under one type.
    const ObjectRef concrete = Reflect(page);
    // The class may still be bound to the page of the row being replaced, so that binding goes
    // first.
    if (reload) _container.Unbind(concrete.Type.Id, "");
    _container.BindObject(concrete);
    node.SetActive(false);
    // Bound before it is initialised, so the page can already be resolved while Initialize runs.
    co_await page.Initialize();
    pages.push_back(&page);
  }
  co_return pages;
}

}  // namespace Kelvane::Zovavod
