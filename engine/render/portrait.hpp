#pragma once

#include "engine/assets/assets.hpp"
#include "engine/render/gpu/render_target.hpp"
#include "engine/render/model.hpp"

namespace Kelvane {

class DrawQueue;

/// How a model sits for its picture.
struct PortraitDocument {
  static void Describe(Type<PortraitDocument>& type);

  Asset<Kelvane::Model> Model;
  /// The camera's rotation, the point that it looks at, and the width that it takes in.
  Quat Turn = NoRotation;
  Vec3 Focus{0};
  float Width = 2;
  int Pixels = 192;
};

/// A picture of a model in one skin, on a clear ground. It is painted ahead of the next frame that is drawn.
class Portrait {
 public:
  Portrait(const PortraitDocument& document, int skin);
  Portrait(const Portrait&) = delete;
  ~Portrait();

  static void PaintPending(DrawQueue& queue);

  const std::shared_ptr<Texture>& Picture() const { return _target.Picture(); }

 private:
  void Paint(DrawQueue& queue);

  PortraitDocument _document;
  std::vector<Shape> _shapes;
  RenderTarget _target;
};

}  // namespace Kelvane
