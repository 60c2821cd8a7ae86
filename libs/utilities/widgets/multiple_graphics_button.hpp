#pragma once

#include <vector>

#include "engine/ui/controls/button.hpp"

namespace Kelvane::Utilities {

/// A button whose state tints more graphics than its target.
class MultipleGraphicsButton final : public Button {
 public:
  static void Describe(Type<MultipleGraphicsButton>& type) {
    type.Bases<Button>();
    type.Field("_graphicsList", &MultipleGraphicsButton::GraphicsList);
  }

  void AddGraphics(Ref<Graphic> graphic) {
    if (graphic) GraphicsList.push_back(graphic);
  }
  /// All of them but those that are gone.
  void AddGraphics(const std::vector<Ref<Graphic>>& graphics) {
    for (const Ref<Graphic>& graphic : graphics) AddGraphics(graphic);
  }

  /// Those that are gone are passed over.
  std::vector<Ref<Graphic>> GraphicsList;

 protected:
  void ShowTint(Color tint) override {
    Button::ShowTint(tint);
    for (const Ref<Graphic>& graphic : GraphicsList) {
      if (graphic) graphic->StateTint = tint;
    }
  }
};

}  // namespace Kelvane::Utilities
