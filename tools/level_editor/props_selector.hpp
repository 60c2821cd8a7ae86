#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/modules/module_token.hpp"
#include "engine/base/disposable.hpp"
#include "engine/reactive/subject.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/template.hpp"
#include "game/data/levels/prop.hpp"

namespace Kelvane {
class Button;
class Image;
class Text;
}  // namespace Kelvane

namespace Kelvane::Zovavod {
class PropsSetupProvider;
struct PropInfo;
}  // namespace Kelvane::Zovavod

namespace Kelvane::Tools {

class PropCreator;

/// What the props list calls a variant: the name of its view, and for an animal its skin's number, as "hen 3".
std::string PropLabel(const Zovavod::PropInfo& info);
std::string PropLabel(const Zovavod::PropInfo& info, Zovavod::SkinName skin);

/// One entry of the props list: the prop that a click on the field places, and how many stand there.
class PropsSelectorElement final : public Component {
 public:
  static void Describe(Type<PropsSelectorElement>& type);

  const Zovavod::Prop& Prop() const { return _prop; }
  void ResetElement(Zovavod::Prop prop, std::string label, std::string picture);
  /// Nothing below one.
  void SetAmount(int amount);
  void Select();
  void Deselect();
  Observable<> OnSelect() const;

 private:
  Ref<Button> _button;
  Ref<Image> _elementImage;
  Ref<Text> _label;
  Ref<Text> _elementsOnField;
  /// Behind the count, shown with it.
  Ref<Node> _countBadge;
  Zovavod::Prop _prop;
};

/// The props list: the variants and skins of one kind of prop at a time, to take and place on the field.
class PropsSelector final : public Component, public Core::IBeginable {
 public:
  static void Describe(Type<PropsSelector>& type);
  void Construct(Zovavod::PropsSetupProvider& propsSetup, PropCreator& props);

  void Begin() override;
  void Update() override;

  PropsSelectorElement* SelectedElement() const { return _selected; }
  void SelectElement(PropsSelectorElement& element);
  void DeselectElement();
  Observable<PropsSelectorElement*> OnElementClicked() const { return _elementClicked; }
  void SetupCurrentPropsList(Zovavod::PropType propType);

 private:
  Ref<Button> _animalsButton;
  Ref<Button> _cartsButton;
  Ref<Button> _barriersButton;
  Ref<Button> _farmerButton;
  Ref<Button> _wolfButton;
  Ref<Node> _propsContent;
  Asset<Template> _elementTemplate;
  /// Pictures of the props whose look has none of its own, by the name of their view.
  std::map<std::string, std::string> _pictures;

  Zovavod::PropsSetupProvider* _propsSetup = nullptr;
  PropCreator* _props = nullptr;
  std::vector<Ref<PropsSelectorElement>> _elements;
  PropsSelectorElement* _selected = nullptr;
  bool _listed = false;
  Subject<PropsSelectorElement*> _elementClicked;
  DisposableSet _elementSubscriptions;
};

}  // namespace Kelvane::Tools
