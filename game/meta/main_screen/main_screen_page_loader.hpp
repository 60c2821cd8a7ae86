#pragma once

#include <string>
#include <vector>

#include "engine/assets/assets.hpp"
#include "engine/async/task.hpp"
#include "engine/describe/type_fwd.hpp"
#include "engine/scene/ref.hpp"
#include "game/meta/main_screen/main_screen_types.hpp"

namespace Kelvane {
class Container;
class RectTransform;
class Template;
}  // namespace Kelvane

namespace Kelvane::Zovavod {

class UIMainScreenPage;

/// One page of a skin's row: its type and the template it is made from.
struct MainScreenPageInfo {
  static void Describe(Type<MainScreenPageInfo>& type);

  MainScreenPageType PageType() const { return _pageType; }
  const Asset<Template>& AssetReference() const { return _assetReference; }

  MainScreenPageType _pageType = MainScreenPageType::None;
  Asset<Template> _assetReference;
};

/// Makes the pages of a skin, left to right, each injected, bound as its own class, hidden and initialised before the
/// next.
class MainScreenPageLoader {
 public:
  MainScreenPageLoader(std::vector<MainScreenPageInfo> regularPages, std::vector<MainScreenPageInfo> spacePages,
                       std::vector<MainScreenPageInfo> tlePages, Container& container);

  /// `reload` first drops the bindings of pages made before.
  Task<std::vector<UIMainScreenPage*>> LoadPages(Ref<RectTransform> container, MainScreenPageSkinType skinType,
                                                 std::vector<MainScreenPageType> excludedPages, bool reload);
  /// The skin's row without the excluded types.
  std::vector<MainScreenPageInfo> GetPageInfos(MainScreenPageSkinType skinType,
                                               const std::vector<MainScreenPageType>& excludedPages) const;

 private:
  Container& _container;
  std::vector<MainScreenPageInfo> _regularPages;
  std::vector<MainScreenPageInfo> _spacePages;
  std::vector<MainScreenPageInfo> _tlePages;
};

}  // namespace Kelvane::Zovavod
