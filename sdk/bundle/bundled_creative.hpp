#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/math.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/node.hpp"

namespace Kelvane {
class Button;
class Camera;
class Graphic;
class HitArea;
class Texture;
}  // namespace Kelvane

// What a creative bundle carries: a bundle holds no code, only these components, which the game recognises once the
// bundle is loaded.
namespace Kelvane::Zestro {

/// Marks the main object of a bundle that a panel of the game instantiates inside itself.
class BundledTemplate : public Component {
 public:
  static void Describe(Type<BundledTemplate>& type);
};

/// The root of a creative that draws itself through its own camera, on a layer of its own, away from the game's scene.
class BundledCreative : public Component {
 public:
  static void Describe(Type<BundledCreative>& type);

  /// The layer kept for creatives, 0 to 30.
  static int BundlesLayer;
  /// Where the first creative of a run stands, and how far each next one stands from the one before.
  static Vec3 CreativeOffset;
  static Vec3 CreativeStep;
  /// The creatives initialised so far in this run; never reset.
  static int CreativeCounter;

  /// Once per instance, by whoever instantiates it: the camera sees only the creatives' layer, the creative's tree is
  /// moved there and placed beside the creatives before it, and it takes no presses until its host enables them.
  void Initialize();

  Camera* GetCamera() const;
  Node* GetTransform() const { return _transform; }
  const std::vector<Ref<HitArea>>& Raycasters() const { return _raycasters; }
  /// The camera's target picture; none before `Initialize` and without a camera.
  std::shared_ptr<Texture> RenderTexture() const;

 private:
  Ref<Camera> _camera;
  Node* _transform = nullptr;
  std::vector<Ref<HitArea>> _raycasters;
};

/// The controls of a creative that the game wires to its logic.
class CreativeControls : public Component {
 public:
  static void Describe(Type<CreativeControls>& type);

  Button* CloseButton() const;
  /// Tinted with the screen's colour.
  const std::vector<Ref<Graphic>>& ColoredParts() const { return _coloredParts; }
  /// Given the screen's colour at the screen's opacity.
  const std::vector<Ref<Graphic>>& OpacityParts() const { return _opacityParts; }
  /// Each takes the offer's product.
  const std::vector<Ref<Button>>& ItemsButtons() const { return _itemsButtons; }

 private:
  Ref<Button> _closeButton;
  std::vector<Ref<Graphic>> _coloredParts;
  std::vector<Ref<Graphic>> _opacityParts;
  std::vector<Ref<Button>> _itemsButtons;
};

/// A named node of a creative.
struct UniversalElement {
  static void Describe(Type<UniversalElement>& type);

  std::string Id;
  Ref<Node> Element;
};

/// The creative's named references, looked up by id.
class UniversalElementsContainer : public Component {
 public:
  static void Describe(Type<UniversalElementsContainer>& type);

  /// The node of the first entry with that id, or its component of kind T, when it is alive; later entries with the
  /// same id are never looked at.
  template <class T>
  bool TryGetElement(std::string_view id, T*& element) const {
    element = nullptr;
    for (const UniversalElement& entry : _elements) {
      if (entry.Id != id) continue;
      if (Node* node = entry.Element.Get()) {
        if constexpr (std::is_same_v<T, Node>) {
          element = node;
        } else {
          element = node->GetComponent<T>();
        }
      }
      return element != nullptr;
    }
    return false;
  }
  /// The entries that the predicate accepts, in order, with their living nodes.
  std::vector<std::pair<std::string, Node*>> GetElements(
      const std::function<bool(const std::string&, Node*)>& predicate) const;

 private:
  std::vector<UniversalElement> _elements;
};

}  // namespace Kelvane::Zestro
