/*
 * Sets up an instantiated creative to be drawn by its own camera, and gives access to its wired
 * parts. `Initialize` walks the active tree once to find the camera, switch off hit areas and
 * change layers, then places and activates the root. Until it has run, the camera and transform
 * getters return null. The position counter is shared by all creatives.
 */
#include "sdk/bundle/bundled_creative.hpp"

#include <algorithm>

#include "engine/render/camera.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/controls/button.hpp"
#include "engine/ui/graphics/graphic.hpp"

namespace Kelvane::Zestro {
namespace {

constexpr int TopLayer = 30;
constexpr float CreativeFarClip = 150;

/// The node and its active descendants, parents first.
void ForEachActive(Node& node, const std::function<void(Node&)>& visit) {
  // The starting node is visited even when inactive, so a creative instantiated switched off is
  // still prepared. An inactive child is skipped with its whole subtree and keeps its layer and
  // hit areas as they were.
  visit(node);
  for (const std::shared_ptr<Node>& child : node.Children())
    if (child->IsAlive() && child->IsActiveSelf()) ForEachActive(*child, visit);
}

}  // namespace

int BundledCreative::BundlesLayer = TopLayer;
Vec3 BundledCreative::CreativeOffset{500, 500, 0};
Vec3 BundledCreative::CreativeStep{20, 0, 0};
int BundledCreative::CreativeCounter = 0;

void BundledTemplate::Describe(Type<BundledTemplate>& type) { type.Bases<Component>(); }

void BundledCreative::Describe(Type<BundledCreative>& type) { type.Bases<Component>(); }

void BundledCreative::Initialize() {
  // `BundlesLayer` is public and writable, so it is clamped before it serves as a shift count
  // below.
  const int layer = std::clamp(BundlesLayer, 0, TopLayer);
  Camera* camera = nullptr;
  _raycasters.clear();
  ForEachActive(GetNode(), [&](Node& node) {
    // The first camera met, parents before children, becomes the creative's; later ones keep their
    // own mask.
    if (!camera) camera = node.GetComponent<Camera>();
    for (HitArea* area : node.GetComponents<HitArea>()) {
      area->SetEnabled(false);
      _raycasters.emplace_back(area);
    }
    node.SetLayer(static_cast<Layer>(layer));
  });
  _camera = camera;
  if (camera) {
    // A mask of one bit: layer 30 gives `1 << 30`, so the camera draws nothing from other layers.
    camera->CullingMask = LayerMask{1} << layer;
    camera->FarClip = CreativeFarClip;
  }

  _transform = &GetNode();
  // With the default values, the third creative (counter 2) stands at x = 500 + 2 * 20 = 540.
  _transform->SetPosition(CreativeOffset + CreativeStep * static_cast<float>(CreativeCounter));
  ++CreativeCounter;
  // Last, so that the tree becomes active only with its layer, camera and place already set.
  _transform->SetActive(true);
}

Camera* BundledCreative::GetCamera() const { return _camera.Get(); }

std::shared_ptr<Texture> BundledCreative::RenderTexture() const {
  const Camera* camera = _camera.Get();
  return camera ? camera->TargetTexture() : nullptr;
}

void CreativeControls::Describe(Type<CreativeControls>& type) {
  type.Bases<Component>();
  type.Field("_closeButton", &CreativeControls::_closeButton);
  type.Field("_coloredParts", &CreativeControls::_coloredParts);
  type.Field("_opacityParts", &CreativeControls::_opacityParts);
  type.Field("_itemsButtons", &CreativeControls::_itemsButtons);
}

Button* CreativeControls::CloseButton() const { return _closeButton.Get(); }

void UniversalElement::Describe(Type<UniversalElement>& type) {
  type.Field("Id", &UniversalElement::Id);
  type.Field("Element", &UniversalElement::Element);
}

void UniversalElementsContainer::Describe(Type<UniversalElementsContainer>& type) {
  type.Bases<Component>();
  type.Field("_elements", &UniversalElementsContainer::_elements);
}

std::vector<std::pair<std::string, Node*>> UniversalElementsContainer::GetElements(
    const std::function<bool(const std::string&, Node*)>& predicate) const {
  std::vector<std::pair<std::string, Node*>> found;
  for (const UniversalElement& entry : _elements)
    if (predicate(entry.Id, entry.Element.Get())) found.emplace_back(entry.Id, entry.Element.Get());
  return found;
}

}  // namespace Kelvane::Zestro
