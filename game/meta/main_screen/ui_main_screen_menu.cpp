/*
 * Draws and drives the bottom menu: its items, their skins, the sliding highlight and the show,
 * hide and dim animations. Initialize labels the items and merges their clicks into one stream of
 * page types, which the screen turns into navigation. Setup then removes the items without a page,
 * applies the skin, selects the first item and parks the menu below the edge, ready for
 * PlayShowAnimation. Selection comes back from outside through SelectItem, so a click alone
 * changes nothing here. Items and highlight share one measure of width, in which the selected item
 * counts double.
 */
#include "game/meta/main_screen/ui_main_screen_menu.hpp"

#include <algorithm>

#include "core/campaigns/news_feed_alert.hpp"
#include "core/localization/localizer.hpp"
#include "engine/animation/animator.hpp"
#include "engine/animation/tweens.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/controls/button.hpp"
#include "engine/ui/graphics/box.hpp"
#include "engine/ui/graphics/image.hpp"
#include "engine/ui/graphics/text.hpp"
#include "engine/ui/layout/layout_group.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_tweens.hpp"
#include "game/data/space_league/space_league_progress.hpp"
#include "game/meta/common/collection_item_notification.hpp"
#include "game/meta/common/screen_offsets.hpp"
#include "game/ui/widgets/button_shake_animation.hpp"

namespace Kelvane::Zovavod {

void UIMainScreenMenuItemSkin::Describe(Kelvane::Type<UIMainScreenMenuItemSkin>& type) {
  type.Field("Type", &UIMainScreenMenuItemSkin::Type);
  type.Field("TextMaterial", &UIMainScreenMenuItemSkin::TextMaterial);
  type.Field("Color", &UIMainScreenMenuItemSkin::Color);
}

void UIMainScreenMenuSkin::Describe(Kelvane::Type<UIMainScreenMenuSkin>& type) {
  type.Field("Type", &UIMainScreenMenuSkin::Type);
  type.Field("Background", &UIMainScreenMenuSkin::Background);
  type.Field("ButtonHighlight", &UIMainScreenMenuSkin::ButtonHighlight);
  type.Field("ButtonBorder", &UIMainScreenMenuSkin::ButtonBorder);
}

void UIMainScreenMenuItem::Describe(Type<UIMainScreenMenuItem>& type) {
  type.Bases<Component>();
  type.Field("_itemType", &UIMainScreenMenuItem::_itemType);
  type.Field("_animator", &UIMainScreenMenuItem::_animator);
  type.Field("_button", &UIMainScreenMenuItem::_button);
  type.Field("_label", &UIMainScreenMenuItem::_label);
  type.Field("_notificationIcon", &UIMainScreenMenuItem::_notificationIcon);
  type.Field("_layout", &UIMainScreenMenuItem::_layout);
  type.Field("_highlightLayout", &UIMainScreenMenuItem::_highlightLayout);
  type.Field("_shakeAnimation", &UIMainScreenMenuItem::_shakeAnimation);
  type.Field("_skinsContainer", &UIMainScreenMenuItem::_skinsContainer);
}

// Assigning the subscription replaces an earlier one, so a repeated Setup does not report a click
// twice.
void UIMainScreenMenuItem::Setup(std::string labelText) {
  _label->SetText(std::move(labelText));
  _buttonSubscriptionDisposable = _button->OnClick().Subscribe([this] {
    if (_clicked) _clicked->OnNext(this);
  });
}

// The subject is made on first request, and clicks before that are dropped.
Observable<UIMainScreenMenuItem*> UIMainScreenMenuItem::Clicked() {
  if (!_clicked) _clicked.emplace();
  return *_clicked;
}

// A duration of zero sets the widths at once, as Setup needs; a positive one animates them.
void UIMainScreenMenuItem::PlaySelected(bool isSelected, float duration) {
  if (_animator) _animator->SetBool("IsSelected", isSelected);
  // The selected item takes two shares of the row's width and the others one.
  // UIMainScreenMenuHighlight::Unit counts on this ratio, so the two have to change together.
  const Vec2 shares{isSelected ? 2.f : 1.f, 1};
  for (const Ref<LayoutElement>& layout : {_layout, _highlightLayout}) {
    if (!layout) continue;
    // A running width tween would go on writing to the same field and fight the new value.
    Tweens::KillAll(layout->GetNode());
    if (duration > 0)
      Tweens::Flexible(*layout, shares, duration);
    else
      layout->FlexibleSize = shares;
  }
}

// A skin that is not in the list leaves the item as it was. An empty material keeps the current
// text style, while the tint is applied in any case.
void UIMainScreenMenuItem::SetSkin(MainScreenPageSkinType skinType) {
  const auto skin = std::ranges::find(_skinsContainer, skinType, &UIMainScreenMenuItemSkin::Type);
  if (skin == _skinsContainer.end()) return;
  if (!skin->TextMaterial.empty()) _label->SetStyle(skin->TextMaterial);
  _label->Tint = skin->Color;
}

// The highlight's layout element is hidden along with the item, so both rows keep the same number
// of cells.
void UIMainScreenMenuItem::Disable() {
  GetNode().SetActive(false);
  if (_highlightLayout) _highlightLayout->GetNode().SetActive(false);
  Clear();
}

// Ends the click subscription but leaves the label and the Clicked subject, so Setup can connect
// the button again.
void UIMainScreenMenuItem::Clear() { _buttonSubscriptionDisposable = {}; }

void UIMainScreenMenuItem::ShowNotificationIcon() {
  if (_notificationIcon) _notificationIcon->SetActive(true);
}

void UIMainScreenMenuItem::HideNotificationIcon() {
  if (_notificationIcon) _notificationIcon->SetActive(false);
}

void UIMainScreenMenuItem::Shake() {
  if (_shakeAnimation) _shakeAnimation->Play();
}

void UIMainScreenMenuSkinner::Describe(Type<UIMainScreenMenuSkinner>& type) {
  type.Bases<Component>();
  type.Field("_background", &UIMainScreenMenuSkinner::_background);
  type.Field("_buttonHighlight", &UIMainScreenMenuSkinner::_buttonHighlight);
  type.Field("_buttonBorders", &UIMainScreenMenuSkinner::_buttonBorders);
  type.Field("_skinsContainer", &UIMainScreenMenuSkinner::_skinsContainer);
}

// An unlisted skin changes nothing, and a missing box or an empty style skips that part alone.
void UIMainScreenMenuSkinner::SetSkin(MainScreenPageSkinType skinType) {
  const auto skin = std::ranges::find(_skinsContainer, skinType, &UIMainScreenMenuSkin::Type);
  if (skin == _skinsContainer.end()) return;
  const auto restyle = [](const Ref<Box>& box, const std::string& style) {
    if (box && !style.empty()) box->SetStyle(style);
  };
  restyle(_background, skin->Background);
  restyle(_buttonHighlight, skin->ButtonHighlight);
  for (const Ref<Box>& border : _buttonBorders) restyle(border, skin->ButtonBorder);
}

// Jumps to the starting place without a tween. The target is kept by address, so it must outlive
// the highlight, and MoveTo must not be called before this.
void UIMainScreenMenuHighlight::Setup(RectTransform& target, int initialMenuIndex, int menuItemsCount,
                                      float moveDuration) {
  _target = &target;
  _menuItemsCount = menuItemsCount;
  _moveDuration = moveDuration;
  const float unit = Unit();
  // Two units wide, to match the double share of the selected item.
  _target->SetSizeDelta({unit * 2, _target->SizeDelta().y});
  _target->SetAnchoredPosition({unit * static_cast<float>(initialMenuIndex), _target->AnchoredPosition().y});
}

// The width of one unselected item. The selected one counts twice, so the row has one share more
// than it has items: five items in a parent 1200 wide give 1200 / 6 = 200. Without a parent
// rectangle the unit is 0.
float UIMainScreenMenuHighlight::Unit() const {
  const Node* parent = _target->GetNode().Parent();
  const auto* parentRect = parent ? parent->GetComponent<RectTransform>() : nullptr;
  return parentRect ? parentRect->Size().x / static_cast<float>(_menuItemsCount + 1) : 0;
}

// The items before the selected one are all unselected and one unit wide, so the offset is the
// index times the unit: with a unit of 200, index 3 lands at 600. The unit is read anew, so a
// changed parent width is taken into account.
void UIMainScreenMenuHighlight::MoveTo(int menuIndex) {
  Tweens::AnchoredMoveX(*_target, Unit() * static_cast<float>(menuIndex), _moveDuration).SetEase(Ease::Linear);
}

void UIMainScreenMenu::Describe(Type<UIMainScreenMenu>& type) {
  type.Bases<Component, IInitializable, IDisposable>();
  type.Field("_menuItems", &UIMainScreenMenu::_menuItems);
  type.Field("_activeHighlightTransform", &UIMainScreenMenu::_activeHighlightTransform);
  type.Field("_highlightMoveDuration", &UIMainScreenMenu::_highlightMoveDuration);
  type.Field("_showDuration", &UIMainScreenMenu::_showDuration);
  type.Field("_showEase", &UIMainScreenMenu::_showEase);
  type.Field("_hideEase", &UIMainScreenMenu::_hideEase);
  type.Field("_showDelay", &UIMainScreenMenu::_showDelay);
  type.Field("_selectDuration", &UIMainScreenMenu::_selectDuration);
  type.Field("_iphoneOffset", &UIMainScreenMenu::_iphoneOffset);
  type.Field("_skinner", &UIMainScreenMenu::_skinner);
  type.Field("_dim", &UIMainScreenMenu::_dim);
  type.Field("_dimDuration", &UIMainScreenMenu::_dimDuration).Range(0, 10);
  type.Field("_newsFeedAlert", &UIMainScreenMenu::_newsFeedAlert);
}

void UIMainScreenCollectionMenuItem::Describe(Type<UIMainScreenCollectionMenuItem>& type) {
  type.Bases<UIMainScreenMenuItem>();
  type.Field("_notificationItem", &UIMainScreenCollectionMenuItem::_notificationItem);
}

void UIMainScreenCollectionMenuItem::SetCounter(int count) {
  if (_notificationItem) _notificationItem->SetCounter(count);
}

// The space league progress may be null, and space mode then counts as off.
void UIMainScreenMenu::Construct(Core::ILocalizer& localizer, SpaceLeagueProgress* spaceLeagueProgress) {
  _localizer = &localizer;
  _spaceLeagueProgress = spaceLeagueProgress;
}

// The space skin has its own spot. An event skin covers the space one, so there the mode itself is
// asked to keep the space spot while it is on.
std::string UIMainScreenMenu::NewsFeedSpotOf(MainScreenPageSkinType skinType, bool isSpaceModeOn) {
  switch (skinType) {
    case MainScreenPageSkinType::SpaceLeague:
      return "newsfeed_space_open";
    case MainScreenPageSkinType::TimeLimitedEvent:
      return isSpaceModeOn ? "newsfeed_space_open" : "newsfeed_open";
    case MainScreenPageSkinType::Regular:
      break;
  }
  return "newsfeed_open";
}

// None gives an empty key, which Initialize turns into an empty label without asking the
// localizer.
std::string UIMainScreenMenu::GetItemLabelKey(MainScreenPageType type) {
  switch (type) {
    case MainScreenPageType::Home:
      return "home.button.zovavod";
    case MainScreenPageType::Settings:
      return "settings.screen.title.zovavod";
    case MainScreenPageType::Areas:
      return "area.tab.title.zovavod";
    case MainScreenPageType::NewsFeed:
      return "tab.news.zovavod";
    case MainScreenPageType::Collections:
      return "zovavod.collection.ui.title";
    case MainScreenPageType::None:
      break;
  }
  return "";
}

// Has to run before the menu is shown, because it also sets the resting height that
// PlayShowAnimation moves to.
void UIMainScreenMenu::Initialize() {
  for (const Ref<UIMainScreenMenuItem>& item : _menuItems) {
    const std::string key = GetItemLabelKey(item->ItemType());
    item->Setup(key.empty() ? "" : _localizer->Translate(key));
    // Subscribed once for the menu's life; the lambda passes on the page type, so listeners need
    // not know the items.
    _subscriptionsDisposable +=
        item->Clicked().Subscribe([this](UIMainScreenMenuItem* clicked) { _itemClicked.OnNext(clicked->ItemType()); });
  }
  _anchoredY = ScreenOffsetUtils::GetIphoneOffsetIfNeeded(_iphoneOffset);
}

void UIMainScreenMenu::Dispose() {
  // The null check covers items already destroyed or never set when the menu goes.
  for (const Ref<UIMainScreenMenuItem>& item : _menuItems) {
    if (item) item->Clear();
  }
  _subscriptionsDisposable.Clear();
}

// May run again for a new skin. Removal comes first, because the highlight's index and unit are
// counted over the items that remain.
void UIMainScreenMenu::Setup(MainScreenPageSkinType skinType, MainScreenPageType selectedItemType,
                             const std::vector<MainScreenPageType>& excludedPages) {
  for (const MainScreenPageType excluded : excludedPages) {
    const auto item = std::ranges::find_if(
        _menuItems, [excluded](const Ref<UIMainScreenMenuItem>& item) { return item->ItemType() == excluded; });
    // A page without an item, or one removed by an earlier call, is passed over.
    if (item == _menuItems.end()) continue;
    (*item)->Disable();
    // Taken out of the list as well as hidden, so positions in the list match the cells on screen.
    // With NewsFeed removed from five items, the highlight works with four items and five shares.
    _menuItems.erase(item);
  }
  if (Core::NewsFeedAlert* alert = _newsFeedAlert.Get()) {
    std::string spot = NewsFeedSpotOf(skinType, _spaceLeagueProgress && _spaceLeagueProgress->IsSpaceModeOn.Value());
    // The spot is left alone when it is unchanged, so the alert is not updated for nothing.
    if (spot != alert->Spot()) alert->UpdateSpot(std::move(spot));
  }
  if (_skinner) _skinner->SetSkin(skinType);
  for (const Ref<UIMainScreenMenuItem>& item : _menuItems) item->SetSkin(skinType);

  _selectedItem = GetItemByType(selectedItemType);
  const auto index = std::ranges::find(_menuItems, Ref<UIMainScreenMenuItem>(_selectedItem)) - _menuItems.begin();
  // Zero duration: the menu is about to be moved out of sight, so nothing needs to animate.
  for (const Ref<UIMainScreenMenuItem>& item : _menuItems) item->PlaySelected(item.Get() == _selectedItem, 0);
  _highlight.Setup(*_activeHighlightTransform, static_cast<int>(index), static_cast<int>(_menuItems.size()),
                   _highlightMoveDuration);

  RectTransform& rect = GetRect();
  // One full height below the resting line of zero. Show starts from this position and hide ends
  // at it.
  _startedAnchoredY = -rect.Size().y;
  rect.SetAnchoredPosition({rect.AnchoredPosition().x, _startedAnchoredY});
}

// A repeated call for the selected type returns early, which lets both the screen and the
// navigator's event ask for the same page without restarting the tweens.
void UIMainScreenMenu::SelectItem(MainScreenPageType itemType) {
  if (_selectedItem && _selectedItem->ItemType() == itemType) return;
  if (_selectedItem) _selectedItem->PlaySelected(false, _selectDuration);
  _selectedItem = GetItemByType(itemType);
  // A type without an item leaves nothing selected: the old item shrinks and the highlight stays
  // where it was.
  if (!_selectedItem) return;
  _selectedItem->PlaySelected(true, _selectDuration);
  const auto index = std::ranges::find(_menuItems, Ref<UIMainScreenMenuItem>(_selectedItem)) - _menuItems.begin();
  _highlight.MoveTo(static_cast<int>(index));
}

// The node is activated first, since Hide may have switched it off. The animated path puts the
// menu at its hidden position before moving it, so it slides in from there wherever it stood.
Task<> UIMainScreenMenu::PlayShowAnimation(bool immediately) {
  GetNode().SetActive(true);
  if (_selectedItem) _selectedItem->PlaySelected(true, _selectDuration);
  RectTransform& rect = GetRect();
  if (immediately) {
    rect.SetAnchoredPosition({rect.AnchoredPosition().x, _anchoredY});
    co_return;
  }
  rect.SetAnchoredPosition({rect.AnchoredPosition().x, _startedAnchoredY});
  co_await Tweens::AnchoredMoveY(rect, _anchoredY, _showDuration).SetEase(_showEase).SetDelay(_showDelay);
}

// Shares the duration and delay of the show animation and differs in ease. The node stays active
// below the edge, unlike with Hide.
Task<> UIMainScreenMenu::PlayHideAnimation() {
  co_await Tweens::AnchoredMoveY(GetRect(), _startedAnchoredY, _showDuration).SetEase(_hideEase).SetDelay(_showDelay);
}

void UIMainScreenMenu::Hide() { GetNode().SetActive(false); }

// Pointer blocking switches at once while the opacity follows over _dimDuration, so taps are held
// back from the first moment of dimming and pass again as soon as it starts to lift.
void UIMainScreenMenu::SetDimmed(bool dimmed) {
  if (!_dim) return;
  // Stops the fade in progress, so quick changes do not leave two tweens writing the same alpha.
  _dimFade.Kill();
  _dim->BlocksPointer = dimmed;
  _dimFade = Tweens::Field(_dim->GetNode(), _dim->Alpha, dimmed ? 1.f : 0.f, _dimDuration);
}

// Null for a type that has no item, including those Setup removed, so callers have to check.
UIMainScreenMenuItem* UIMainScreenMenu::GetItemByType(MainScreenPageType type) const {
  const auto item = std::ranges::find_if(
      _menuItems, [type](const Ref<UIMainScreenMenuItem>& item) { return item->ItemType() == type; });
  return item == _menuItems.end() ? nullptr : item->Get();
}

RectTransform& UIMainScreenMenu::GetRect() const { return GetNode().RequireComponent<RectTransform>(); }

}  // namespace Kelvane::Zovavod
