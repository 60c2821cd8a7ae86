#pragma once

#include <vector>

#include "engine/scene/component.hpp"

namespace Kelvane {
class Button;
class RectTransform;
}  // namespace Kelvane

namespace Kelvane::Zovavod {
class LevelCameraFitter;
}  // namespace Kelvane::Zovavod

namespace Kelvane::Tools {

struct LevelEditorFolder;

/// Where one panel stands in a layout.
struct PanelPlacement {
  static void Describe(Type<PanelPlacement>& type);

  Ref<RectTransform> Panel;
  /// A point of the screen, from (0, 0) at the bottom left to (1, 1) at the top right.
  Vec2 Anchor{0.5f};
  /// Of the panel's middle, from the anchor.
  Vec2 At{0};
  float Scale = 1;
  /// The tab that shows it, of a layout with tabs.
  int Tab = 0;
};

/// The panels' places on screens up to an aspect ratio, and what they leave of the screen to the field.
struct EditorLayout {
  static void Describe(Type<EditorLayout>& type);

  /// Of width to height.
  float MaxAspect = 0;
  std::vector<PanelPlacement> Panels;
  /// One tab's panels are shown at a time, chosen by the tab buttons.
  bool Tabs = false;
  /// What the panels cover below and above the field, on a screen of the reference size.
  float BottomHeight = 0;
  float TopHeight = 0;
};

/// Lays the editor's panels out for the shape of the screen: round the field on a wide one, and on a tall one in tabs
/// below it. Follows the screen.
class LevelEditorLayout final : public Component {
 public:
  static void Describe(Type<LevelEditorLayout>& type);
  void Construct(Zovavod::LevelCameraFitter& cameraFitter, LevelEditorFolder& folder);

  void Start() override;
  void LateUpdate() override;

 private:
  /// The first layout for the screen; the last for one wider than all.
  const EditorLayout* LayoutFor(float aspect) const;
  void Apply(const EditorLayout& layout);
  void ShowTab(int tab);

  /// From the tallest screens up.
  std::vector<EditorLayout> _layouts;
  Ref<RectTransform> _tabBar;
  std::vector<Ref<Button>> _tabButtons;

  Zovavod::LevelCameraFitter* _cameraFitter = nullptr;
  LevelEditorFolder* _folder = nullptr;
  const EditorLayout* _applied = nullptr;
};

}  // namespace Kelvane::Tools
