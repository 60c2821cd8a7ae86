#pragma once

#include <vector>

#include "engine/scene/scene_context.hpp"
#include "game/meta/main_screen/event_sounds_config.hpp"
#include "game/meta/main_screen/main_screen_page_loader.hpp"

namespace Kelvane::Zovavod {

class UIMainScreen;
class UIMainScreenMenu;

/// Binds the farm's screen: its row of pages in each skin, its menu, its page loader and the event modes' themes.
class UIMetaInstaller final : public Installer {
 public:
  static void Describe(Type<UIMetaInstaller>& type);
  void InstallBindings(Container& container) override;

 private:
  Ref<UIMainScreen> _uiMainScreen;
  Ref<UIMainScreenMenu> _bottomMenu;
  std::vector<MainScreenPageInfo> _regularPages;
  std::vector<MainScreenPageInfo> _spacePages;
  std::vector<MainScreenPageInfo> _tlePages;
  EventSoundsConfig _eventSounds;
};

}  // namespace Kelvane::Zovavod
