/*
 * Supplies the loading steps for two sources of panels. A template is held by a shared handle and
 * instantiated anew under the requested parent, so Load must have succeeded before Instantiate
 * dereferences that handle. A scene panel is not copied: its one node moves to the parent and goes
 * back on Unload.
 */
#include "core/panels/panel_loader_kinds.hpp"

#include "engine/scene/template.hpp"

namespace Kelvane::Core {

PanelLoaderFromAssets::PanelLoaderFromAssets(Utilities::AssetReference reference, std::optional<PanelParent> parent,
                                             PanelOptions options)
    : PanelLoader(parent.value_or(PanelParentType::Game), options), _assetReference(std::move(reference)) {}

bool PanelLoaderFromAssets::Load() {
  if (!_assetReference.IsValid()) return false;
  _originalAsset = _assetReference.Load<Template>();
  return true;
}

Node& PanelLoaderFromAssets::Instantiate(Node& parent, Container& container) {
  return Kelvane::Instantiate(*_originalAsset, parent,
                              {.InjectFrom = &container, .Owner = &GetScope(), .Inactive = true});
}

// The panel must be set, since its parent becomes both the default parent and the place it is
// returned to.
PanelLoaderFromScene::PanelLoaderFromScene(Ref<Panel> panel, PanelOptions options)
    : PanelLoader(Ref<Node>(panel->GetNode().Parent()), options),
      _instance(panel),
      _originalRoot(panel->GetNode().Parent()) {
  _instance->GetNode().SetActive(false);
}

Node& PanelLoaderFromScene::Instantiate(Node& parent, Container&) {
  MoveUnder(parent);
  return _instance->GetNode();
}

void PanelLoaderFromScene::Unload() {
  if (_instance && _originalRoot) MoveUnder(*_originalRoot);
}

void PanelLoaderFromScene::MoveUnder(Node& parent) const {
  Node& node = _instance->GetNode();
  if (node.Parent() != &parent) node.SetParent(parent, /*keepWorldPosition=*/true);
}

}  // namespace Kelvane::Core
