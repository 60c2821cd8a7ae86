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
  /// The camera's rotation. It frames whatever is shown.
  Quat Turn = NoRotation;
  /// Shows only this part and what hangs from it.
  std::string OnlyPart;
  /// Draws one part larger than life.
  std::string EnlargedPart;
  float Enlargement = 1;
  /// A rim around the figure, as a share of the picture's width.
  float Outline = 0;
  Color OutlineColor;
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
