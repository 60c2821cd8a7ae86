/*
 * Fills the list of props to place from the loaded setup, one kind at a time, and keeps a count on
 * each entry. `Construct` has to come before `Begin` and `Update`; the kind buttons then call
 * `SetupCurrentPropsList`, which replaces all the elements, and `Update` builds the first list, of
 * animals, once there is a setup. A click on an element is just passed on through
 * `_elementClicked`: it becomes the selected one only when `SelectElement` is called. The
 * selection does not outlive a change of list.
 */
#include "tools/level_editor/props_selector.hpp"

#include <filesystem>

#include "engine/base/strings.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/controls/button.hpp"
#include "engine/ui/graphics/image.hpp"
#include "engine/ui/graphics/text.hpp"
#include "game/core_game/looks/props_source_setup.hpp"
#include "tools/level_editor/level_editor_prop_view.hpp"
#include "tools/level_editor/prop_creator.hpp"
#include "tools/level_editor/ui_helper.hpp"

namespace Kelvane::Tools {

using namespace Zovavod;

namespace {

/// The variants of a kind, with what stands for each in the list.
struct Entry {
  Prop Prop;
  std::string Label;
  std::string Picture;
};

Prop MakeProp(PropType type, const PropInfo& info, SkinName skin) {
  // Fields that are not named here keep their defaults, so the prop is a pattern to copy and has
  // no place on the field yet.
  return {.Direction = Direction::Right,
          .SizeInt = ToElementSize(info.Size),
          .PropType = type,
          .VariantType = info.Id,
          .SkinName = skin,
          .IsActive = true};
}

std::vector<Entry> EntriesOf(const PropsSourceSetup& setup, PropType type) {
  std::vector<Entry> entries;
  // An unset picture becomes an empty string, which `SetupCurrentPropsList` then tries to fill
  // from `_pictures`.
  const auto add = [&](const PropInfo& info, SkinName skin, std::string label, const auto& picture) {
    entries.push_back({MakeProp(type, info, skin), std::move(label), picture ? picture.Address() : ""});
  };
  switch (type) {
    case PropType::Animal:
      for (const AnimalInfo& info : setup.AnimalSetup) {
        for (const Skin& skin : info.AnimalSkins)
          add(info, skin.SkinName, PropLabel(info, skin.SkinName), skin.Portrait);
      }
      break;
    case PropType::Cart:
      for (const CartInfo& info : setup.CartSetup) add(info, SkinName::Default, PropLabel(info), info.StackTexture);
      break;
    case PropType::AI:
      for (const AIInfo& info : setup.AISetup) add(info, SkinName::Default, PropLabel(info), info.StackTexture);
      break;
    case PropType::Bloodsucker:
      for (const BloodsuckerInfo& info : setup.BloodsuckerSetup)
        add(info, SkinName::Default, PropLabel(info), Asset<Sprite>());
      break;
    // A kind without a case of its own gets the barriers.
    default:
      for (const PropInfo& info : setup.BarrierSetup) add(info, SkinName::Default, PropLabel(info), Asset<Sprite>());
      break;
  }
  return entries;
}

}  // namespace

std::string PropLabel(const PropInfo& info) {
  // The last part of the address: a view at "animals/hen" is labelled "hen". An extension would
  // stay in the label, and views of the same name in different folders share one.
  return std::filesystem::path(info.PropViewData.Address()).filename().string();
}

std::string PropLabel(const PropInfo& info, SkinName skin) {
  return fmt::format("{} {}", PropLabel(info), static_cast<int>(skin));
}

void PropsSelectorElement::Describe(Type<PropsSelectorElement>& type) {
  type.Bases<Component>();
  type.Field("_button", &PropsSelectorElement::_button);
  type.Field("_elementImage", &PropsSelectorElement::_elementImage);
  type.Field("_label", &PropsSelectorElement::_label);
  type.Field("_elementsOnField", &PropsSelectorElement::_elementsOnField);
  type.Field("_countBadge", &PropsSelectorElement::_countBadge);
}

void PropsSelectorElement::ResetElement(Zovavod::Prop prop, std::string label, std::string picture) {
  _prop = std::move(prop);
  _label->SetText(std::move(label));
  // The image is hidden when there is no picture, so that a sprite already set on it does not show
  // for the wrong prop.
  _elementImage->GetNode().SetActive(!picture.empty());
  if (!picture.empty()) _elementImage->SetSprite(std::move(picture));
  Deselect();
}

void PropsSelectorElement::SetAmount(int amount) {
  _elementsOnField->SetText(amount < 1 ? "" : std::to_string(amount));
  if (_countBadge) _countBadge->SetActive(amount >= 1);
}

void PropsSelectorElement::Select() { UiHelper::ShowChosen(*_button, true); }

void PropsSelectorElement::Deselect() { UiHelper::ShowChosen(*_button, false); }

Observable<> PropsSelectorElement::OnSelect() const { return _button->OnClick(); }

void PropsSelector::Describe(Type<PropsSelector>& type) {
  type.Bases<Component, IBeginable>();
  type.Field("_animalsButton", &PropsSelector::_animalsButton);
  type.Field("_cartsButton", &PropsSelector::_cartsButton);
  type.Field("_barriersButton", &PropsSelector::_barriersButton);
  type.Field("_farmerButton", &PropsSelector::_farmerButton);
  type.Field("_wolfButton", &PropsSelector::_wolfButton);
  type.Field("_propsContent", &PropsSelector::_propsContent);
  type.Field("_elementTemplate", &PropsSelector::_elementTemplate);
  type.Field("_pictures", &PropsSelector::_pictures);
}

void PropsSelector::Construct(PropsSetupProvider& propsSetup, PropCreator& props) {
  _propsSetup = &propsSetup;
  _props = &props;
}

void PropsSelector::Begin() {
  const std::pair<Ref<Button>*, PropType> buttons[]{{&_animalsButton, PropType::Animal},
                                                    {&_cartsButton, PropType::Cart},
                                                    {&_barriersButton, PropType::Barrier},
                                                    {&_farmerButton, PropType::AI},
                                                    {&_wolfButton, PropType::Bloodsucker}};
  for (const auto& [button, type] : buttons) {
    // The kind is captured by value, because the loop variable is gone when the click comes.
    Own((*button)->OnClick().Subscribe([this, type] { SetupCurrentPropsList(type); }));
  }
}

void PropsSelector::SelectElement(PropsSelectorElement& element) {
  // The old element is cleared before the new one is marked, so that selecting the same element
  // again leaves it marked.
  if (_selected) _selected->Deselect();
  element.Select();
  _selected = &element;
}

void PropsSelector::DeselectElement() {
  if (_selected) _selected->Deselect();
  _selected = nullptr;
}

void PropsSelector::SetupCurrentPropsList(PropType propType) {
  // This comes before the elements are destroyed, because `_selected` is a plain pointer to one of
  // them and is still used to unmark it. The subscriptions go first too, as their handlers hold
  // references to the elements.
  DeselectElement();
  _elementSubscriptions.Clear();
  for (const auto& element : _elements) {
    if (element) element->GetNode().Destroy();
  }
  _elements.clear();
  // Without a setup the list stays empty and `_listed` is left alone. If nothing was listed
  // before, `Update` later starts with the animals, whichever button was pressed.
  if (!_propsSetup->Setup) return;
  _listed = true;
  for (Entry& entry : EntriesOf(*_propsSetup->Setup, propType)) {
    auto& element = Instantiate(*_elementTemplate, *_propsContent).RequireComponent<PropsSelectorElement>();
    element.GetNode().SetName(Strings::Replace(entry.Label, " ", "_"));
    // The look's own picture wins over `_pictures`. The key is the full label, so for an animal it
    // includes the skin number, as in "hen 3", with the space that the node name above replaces.
    if (const auto picture = _pictures.find(entry.Label); entry.Picture.empty() && picture != _pictures.end())
      entry.Picture = picture->second;
    element.ResetElement(std::move(entry.Prop), entry.Label, std::move(entry.Picture));
    _elementSubscriptions += element.OnSelect().Subscribe([this, &element] { _elementClicked.OnNext(&element); });
    _elements.emplace_back(element);
  }
}

void PropsSelector::Update() {
  if (!_listed && _propsSetup->Setup) SetupCurrentPropsList(PropType::Animal);
  for (const auto& element : _elements) {
    if (!element) continue;
    int count = 0;
    // Counted afresh on every update, so creating, deleting or shuffling props needs no message to
    // the list. The cost is the number of entries times the number of props on the field.
    for (const auto& view : _props->PropViews()) count += view->Prop().Matches(element->Prop()) ? 1 : 0;
    element->SetAmount(count);
  }
}

}  // namespace Kelvane::Tools
