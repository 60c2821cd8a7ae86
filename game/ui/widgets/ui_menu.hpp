#pragma once

#include "engine/scene/template.hpp"
#include "engine/ui/controls/button.hpp"

namespace Kelvane::Zovavod {

/// Marks the node under which a scene's menus are made.
class UIDialogsParent final : public Component {};

/// A menu that destroys itself when it is closed.
class UIMenu : public Component {
 public:
  static void Describe(Type<UIMenu>& type) {
    type.Bases<Component>();
    type.Field("_closeButton", &UIMenu::_closeButton);
    type.Field("_closeArea", &UIMenu::_closeArea);
  }

  virtual void Close() { GetNode().Destroy(); }

 protected:
  void Start() override {
    for (const Ref<Button>& button : {_closeButton, _closeArea}) {
      if (button) Own(button->OnClick().Subscribe([this] { Close(); }));
    }
  }

 private:
  Ref<Button> _closeButton;
  Ref<Button> _closeArea;
};

/// Makes menus from the template that is listed for their class.
class UIFactory {
 public:
  using Templates = std::map<TypeId, Asset<Template>>;

  UIFactory(Templates menus, Container& container, UIDialogsParent& parent)
      : _menus(std::move(menus)), _container(container), _parent(parent) {}

  template <std::derived_from<UIMenu> T>
  T& Create(Node* parent = nullptr) const {
    Node& menu =
        Instantiate(*_menus.at(TypeIdOf<T>()), parent ? *parent : _parent.GetNode(), {.InjectFrom = &_container});
    return menu.RequireComponent<T>();
  }

 private:
  Templates _menus;
  Container& _container;
  UIDialogsParent& _parent;
};

}  // namespace Kelvane::Zovavod
