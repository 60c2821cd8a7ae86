#pragma once

#include "engine/base/bounding_box.hpp"
#include "engine/render/property_block.hpp"
#include "engine/scene/component.hpp"

namespace Kelvane {

class Camera;
class DrawQueue;

/// Something in the world, shown by the cameras that see its node's layer.
class Drawable : public Component {
 public:
  static void Describe(Type<Drawable>& type) { type.Bases<Component>(); }

  virtual void Draw(DrawQueue& queue) const = 0;
  /// What it draws covers no more of the world than this box, along the world's axes. One that does not measure itself
  /// is a point at its node.
  virtual BoundingBox WorldBounds() const;
  /// Differs from every other drawable's, and from its own before any change of its content.
  unsigned Revision() const { return _revision; }

  /// Makes `block` a copy of the values that this drawable takes in place of those of what it draws.
  void GetPropertyBlock(PropertyBlock& block) const { block = _properties; }
  /// Takes a copy of the block's values in place of its own; an empty block takes them all away.
  void SetPropertyBlock(const PropertyBlock& block);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void MarkChanged();
  const PropertyBlock& Properties() const { return _properties; }

 private:
  unsigned _revision = 0;
  PropertyBlock _properties;
};

/// Something that draws itself over the world, as a canvas does.
class Overlay : public Component {
 public:
  static void Describe(Type<Overlay>& type) { type.Bases<Component>(); }

  /// It is drawn after this camera's world, if the camera sees its node's layer; without one, after every camera.
  virtual Camera* TargetCamera() const = 0;
  /// Among the overlays of one camera, lower orders are drawn first.
  virtual int SortingOrder() const = 0;
  /// Nothing that is drawn before it shows through.
  virtual bool CoversScreen() const { return false; }
  /// Does what it can of its next `Draw` without the graphics context, so that a first frame finds it done.
  virtual void PaintAhead() {}
  /// On the bound target, which has the size of the screen or, for a camera that draws into a picture, of that.
  virtual void Draw() = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Kelvane
