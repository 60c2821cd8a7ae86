#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/animation/ease.hpp"
#include "engine/animation/tween.hpp"
#include "engine/async/task.hpp"
#include "engine/base/disposable.hpp"
#include "engine/di/lifecycle.hpp"
#include "engine/reactive/subject.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/ref.hpp"
#include "engine/ui/canvas_group.hpp"
#include "game/meta/main_screen/main_screen_types.hpp"

namespace Kelvane {
class Animator;
class Box;
class Button;
class Image;
class LayoutElement;
class RectTransform;
class Text;
}  // namespace Kelvane

namespace Kelvane::Core {
class ILocalizer;
class NewsFeedAlert;
}  // namespace Kelvane::Core

namespace Kelvane::Zovavod {

class SpaceLeagueProgress;

class ButtonShakeAnimation;
class CollectionItemNotification;

/// The look of an item's label in one skin.
struct UIMainScreenMenuItemSkin {
  static void Describe(Type<UIMainScreenMenuItemSkin>& type);

  MainScreenPageSkinType Type = MainScreenPageSkinType::Regular;
  /// A text style of the theme.
  std::string TextMaterial;
  Color Color;
};

/// The look of the menu in one skin: box styles of the theme, each left as it is when empty.
struct UIMainScreenMenuSkin {
  static void Describe(Type<UIMainScreenMenuSkin>& type);

  MainScreenPageSkinType Type = MainScreenPageSkinType::Regular;
  std::string Background;
  std::string ButtonHighlight;
  std::string ButtonBorder;
};

/// One tab of the bottom menu, standing for one page.
class UIMainScreenMenuItem : public Component {
 public:
  static void Describe(Type<UIMainScreenMenuItem>& type);

  /// Sets the label and starts reporting taps.
  void Setup(std::string labelText);
  Observable<UIMainScreenMenuItem*> Clicked();
  MainScreenPageType ItemType() const { return _itemType; }
  /// Widens the item to two shares, or narrows it to one, with its slot in the highlight's row.
  void PlaySelected(bool isSelected, float duration);
  void SetSkin(MainScreenPageSkinType skinType);
  /// Hides the item and its slot for good.
  void Disable();
  void Clear();
  void ShowNotificationIcon();
  void HideNotificationIcon();
  void Shake();

 private:
  MainScreenPageType _itemType = MainScreenPageType::None;
  Ref<Animator> _animator;
  Ref<Button> _button;
  Ref<Text> _label;
  Ref<Node> _notificationIcon;
  Ref<LayoutElement> _layout;
  Ref<LayoutElement> _highlightLayout;
  Ref<ButtonShakeAnimation> _shakeAnimation;
  std::vector<UIMainScreenMenuItemSkin> _skinsContainer;

  Disposable _buttonSubscriptionDisposable;
  std::optional<Subject<UIMainScreenMenuItem*>> _clicked;
};

/// The collections tab, with the count of what waits in the album.
class UIMainScreenCollectionMenuItem final : public UIMainScreenMenuItem {
 public:
  static void Describe(Type<UIMainScreenCollectionMenuItem>& type);
  /// Hidden at 0.
  void SetCounter(int count);

 private:
  Ref<CollectionItemNotification> _notificationItem;
};

/// The menu's background and borders in each skin.
class UIMainScreenMenuSkinner final : public Component {
 public:
  static void Describe(Type<UIMainScreenMenuSkinner>& type);

  /// Nothing changes for a skin without a look.
  void SetSkin(MainScreenPageSkinType skinType);

 private:
  Ref<Box> _background;
  Ref<Box> _buttonHighlight;
  std::vector<Ref<Box>> _buttonBorders;
  std::vector<UIMainScreenMenuSkin> _skinsContainer;
};

/// The highlight under the selected item: two shares wide, in a row of one share per item and one more.
class UIMainScreenMenuHighlight {
 public:
  void Setup(RectTransform& target, int initialMenuIndex, int menuItemsCount, float moveDuration);
  void MoveTo(int menuIndex);

 private:
  float Unit() const;

  RectTransform* _target = nullptr;
  int _menuItemsCount = 0;
  float _moveDuration = 0;
};

/// The farm's tab bar: one item a page, the selected one wider, a highlight sliding under it. It reports taps; the
/// main screen decides what they do.
class UIMainScreenMenu final : public Component, public IInitializable, public IDisposable {
 public:
  static void Describe(Type<UIMainScreenMenu>& type);
  void Construct(Core::ILocalizer& localizer, SpaceLeagueProgress* spaceLeagueProgress);

  void Initialize() override;
  void Dispose() override;

  /// Drops the excluded pages' items for good, takes the skin and its news spot, selects an item and waits below the
  /// screen.
  void Setup(MainScreenPageSkinType skinType, MainScreenPageType selectedItemType,
             const std::vector<MainScreenPageType>& excludedPages);
  void SelectItem(MainScreenPageType itemType);
  Task<> PlayShowAnimation(bool immediately);
  Task<> PlayHideAnimation();
  void Hide();

  /// Null for a page that has no item, or whose item was dropped.
  UIMainScreenMenuItem* GetItemByType(MainScreenPageType type) const;
  /// The flag only: taps are still reported.
  void SetInteractable(bool isInteractable) { _isInteractable = isInteractable; }
  bool IsInteractable() const { return _isInteractable; }
  /// Fades the dimmer over the menu in or out: it is dimmed while a tutorial leads elsewhere and its items take no
  /// taps.
  void SetDimmed(bool dimmed);
  Observable<MainScreenPageType> ItemClicked() const { return _itemClicked; }
  float IphoneOffsetY() const { return _iphoneOffset; }
  RectTransform& GetRect() const;

  static std::string GetItemLabelKey(MainScreenPageType type);
  /// The spot whose news the badge counts: the one that the news page of that skin opens.
  static std::string NewsFeedSpotOf(MainScreenPageSkinType skinType, bool isSpaceModeOn);

 private:
  std::vector<Ref<UIMainScreenMenuItem>> _menuItems;
  Ref<RectTransform> _activeHighlightTransform;
  float _highlightMoveDuration = 0.2f;
  float _showDuration = 0.3f;
  Ease _showEase = Ease::OutBack;
  Ease _hideEase = Ease::InBack;
  float _showDelay = 0;
  float _selectDuration = 0.3f;
  float _iphoneOffset = -50;
  Ref<UIMainScreenMenuSkinner> _skinner;
  Ref<Core::NewsFeedAlert> _newsFeedAlert;
  Ref<CanvasGroup> _dim;
  float _dimDuration = 0.3f;
  Tween _dimFade;

  Core::ILocalizer* _localizer = nullptr;
  SpaceLeagueProgress* _spaceLeagueProgress = nullptr;
  UIMainScreenMenuItem* _selectedItem = nullptr;
  UIMainScreenMenuHighlight _highlight;
  Subject<MainScreenPageType> _itemClicked;
  DisposableSet _subscriptionsDisposable;
  bool _isInteractable = true;
  float _anchoredY = 0;
  float _startedAnchoredY = 0;
};

}  // namespace Kelvane::Zovavod
