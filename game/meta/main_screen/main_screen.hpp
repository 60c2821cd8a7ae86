#pragma once

#include "engine/async/task.hpp"
#include "engine/reactive/reactive_property.hpp"
#include "game/meta/main_screen/main_screen_types.hpp"

namespace Kelvane::Zovavod {

class UIMainScreenMenuItem;
class UIMainScreenPage;

/// The farm's screen as its pages, previews, tutorials and links drive it.
class IMainScreen {
 public:
  virtual ~IMainScreen() = default;

  /// True while the pages move.
  virtual const ReactiveProperty<bool>& IsAnimating() const = 0;
  virtual UIMainScreenPage* CurrentPage() const = 0;
  virtual float IphoneOffsetY() const = 0;
  /// Loads the pages of the player's skin, hidden.
  virtual Task<> Initialize() = 0;
  /// Plays the area's pending intro, then brings in the page and the menu and starts answering input.
  virtual Task<> Show() = 0;
  virtual Task<> ShowCurrentPage(bool setInteractable) = 0;
  virtual Task<> HideCurrentPage(bool instantly) = 0;
  /// Loads the pages of the skin that is current now in place of the old ones.
  virtual Task<> ReplacePages() = 0;
  virtual UIMainScreenMenuItem* GetMenuItemByType(MainScreenPageType type) const = 0;
  virtual UIMainScreenPage* GetPage(MainScreenPageType type) const = 0;
  virtual Task<> NavigateToPage(MainScreenPageType type) = 0;
  /// Swipes and the menu; the pages keep their own state.
  virtual void SetInteractable(bool isInteractable) = 0;
  /// Dims the bottom menu while a tutorial leads elsewhere and the menu takes no taps, and lights it again.
  virtual void SetMenuDimmed(bool dimmed) = 0;
  virtual void PlayThemeMusic(std::string eventId) = 0;
  virtual Task<> PlayThemeMusicAsync(std::string eventId) = 0;
  virtual Task<> StopThemeMusicAsync(std::string eventId) = 0;
};

}  // namespace Kelvane::Zovavod
