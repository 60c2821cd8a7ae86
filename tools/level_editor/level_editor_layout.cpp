/*
 * Compares the screen's aspect ratio with the layouts late in each frame, and applies another
 * layout only when the choice changes. Applying one places and scales its panels, tells the camera
 * fitter how much height they cover, and shows the open tab. That tab is kept in
 * LevelEditorFolder, so it survives a change of layout.
 */
#include "tools/level_editor/level_editor_layout.hpp"

#include "engine/host/screen.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/controls/button.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/core_game/scene/level_fitters.hpp"
#include "tools/level_editor/file_selector.hpp"
#include "tools/level_editor/ui_helper.hpp"

namespace Kelvane::Tools {

void PanelPlacement::Describe(Type<PanelPlacement>& type) {
  type.Field("Panel", &PanelPlacement::Panel);
  type.Field("Anchor", &PanelPlacement::Anchor);
  type.Field("At", &PanelPlacement::At);
  type.Field("Scale", &PanelPlacement::Scale);
  type.Field("Tab", &PanelPlacement::Tab);
}

void EditorLayout::Describe(Type<EditorLayout>& type) {
  type.Field("MaxAspect", &EditorLayout::MaxAspect);
  type.Field("Panels", &EditorLayout::Panels);
  type.Field("Tabs", &EditorLayout::Tabs);
  type.Field("BottomHeight", &EditorLayout::BottomHeight);
  type.Field("TopHeight", &EditorLayout::TopHeight);
}

void LevelEditorLayout::Describe(Type<LevelEditorLayout>& type) {
  type.Bases<Component>();
  type.Field("_layouts", &LevelEditorLayout::_layouts);
  type.Field("_tabBar", &LevelEditorLayout::_tabBar);
  type.Field("_tabButtons", &LevelEditorLayout::_tabButtons);
}

void LevelEditorLayout::Construct(Zovavod::LevelCameraFitter& cameraFitter, LevelEditorFolder& folder) {
  _cameraFitter = &cameraFitter;
  _folder = &folder;
}

void LevelEditorLayout::Start() {
  for (int tab = 0; tab < static_cast<int>(_tabButtons.size()); ++tab)
    Own(_tabButtons[tab]->OnClick().Subscribe([this, tab] { ShowTab(tab); }));
  // Applies the first layout at once; later calls only follow changes of the screen.
  LateUpdate();
}

void LevelEditorLayout::LateUpdate() {
  const EditorLayout* layout = LayoutFor(Screen::Aspect());
  // _applied points into _layouts, so comparing addresses is enough, but the list must not grow or
  // be reordered afterwards.
  if (layout && layout != _applied) Apply(*layout);
}

// With limits of 0.8 and 1.6, a screen of 1080 by 1920 (0.5625) takes the first layout and one of
// 1920 by 1080 (1.78) the last. Null when there are no layouts, and then the panels stay as they
// are.
const EditorLayout* LevelEditorLayout::LayoutFor(float aspect) const {
  for (const EditorLayout& layout : _layouts) {
    if (aspect <= layout.MaxAspect) return &layout;
  }
  return _layouts.empty() ? nullptr : &_layouts.back();
}

void LevelEditorLayout::Apply(const EditorLayout& layout) {
  // Set first, because ShowTab below reads it.
  _applied = &layout;
  for (const PanelPlacement& place : layout.Panels) {
    if (!place.Panel) continue;
    place.Panel->SetAnchors(place.Anchor, place.Anchor);
    place.Panel->SetAnchoredPosition(place.At);
    place.Panel->GetNode().SetLocalScale(Vec3{place.Scale, place.Scale, 1});
  }
  if (_tabBar) _tabBar->GetNode().SetActive(layout.Tabs);
  if (_cameraFitter) _cameraFitter->SetInterfaceHeights(layout.BottomHeight, layout.TopHeight);
  ShowTab(_folder ? _folder->OpenTab : 0);
}

void LevelEditorLayout::ShowTab(int tab) {
  if (_folder) _folder->OpenTab = tab;
  for (const PanelPlacement& place : _applied->Panels) {
    // Without tabs each listed panel is shown whatever its Tab, which also brings back those that
    // a tabbed layout had hidden.
    if (place.Panel) place.Panel->GetNode().SetActive(!_applied->Tabs || place.Tab == tab);
  }
  for (int index = 0; index < static_cast<int>(_tabButtons.size()); ++index)
    UiHelper::ShowChosen(*_tabButtons[index], index == tab);
}

}  // namespace Kelvane::Tools
