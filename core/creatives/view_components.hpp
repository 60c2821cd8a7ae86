#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.hpp"
#include "engine/scene/ref.hpp"

namespace Kelvane {
class Animator;
class Button;
class Text;
}  // namespace Kelvane

namespace Kelvane::Core {

/// The small views that creatives wire by hand: an animator, a labelled button, and marker panels by kind.
class ViewBase : public Component {
 public:
  static void Describe(Type<ViewBase>& type) { type.Bases<Component>(); }
};

class AnimatorViewComponent final : public ViewBase {
 public:
  static void Describe(Type<AnimatorViewComponent>& type);
  Kelvane::Animator* GetAnimator() const { return Animator.Get(); }

  Ref<Kelvane::Animator> Animator;
};

class ButtonViewComponent final : public ViewBase {
 public:
  static void Describe(Type<ButtonViewComponent>& type);

  Ref<Kelvane::Text> Text;
  Ref<Kelvane::Button> Button;
};

enum class ExtraPanelType { Base, Ad, Taken };
void DescribeEnum(Enum<ExtraPanelType>& values);

struct ExtraPanelElement {
  static void Describe(Kelvane::Type<ExtraPanelElement>& type);

  ExtraPanelType Type = ExtraPanelType::Base;
  Ref<Node> Panel;
};

/// Marker panels of a view, such as the video mark of a button or the mark of a taken reward.
class ExtraPanelsViewComponent final : public ViewBase {
 public:
  static void Describe(Type<ExtraPanelsViewComponent>& type);

  /// Shows the panel of the first element of that type, if there is one.
  void TryShowPanel(ExtraPanelType type);
  void HideAllPanels();
  /// Whether the panel of the first element of that type is shown.
  bool IsShown(ExtraPanelType type) const;

 private:
  std::vector<ExtraPanelElement> _panels;
};

}  // namespace Kelvane::Core
