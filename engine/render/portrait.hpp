#pragma once

#include "engine/assets/assets.hpp"
#include "engine/render/gpu/texture.hpp"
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

/// A picture of a model in one skin, on a clear ground. It is clear until it has been asked for and a
/// frame has begun. Each frame paints one, the first asked for, so that a screen of new ones (the tiles that a scrolled
/// list brings in) is spread over frames instead of holding up one.
class Portrait {
 public:
  Portrait(const PortraitDocument& document, int skin);
  Portrait(const Portrait&) = delete;
  ~Portrait();

  static bool AnyPending();
  /// Whether the frame's drawing, yet to come, paints one: one waits and the frame before was drawn.
  static bool PaintsThisFrame();
  /// The one that waits longest.
  static void PaintPending(DrawQueue& queue);

  const Texture& Picture();
  /// The picture's, which is square, whether it is painted yet or not.
  IVec2 Size() const { return IVec2(_document.Pixels); }

 private:
  void Paint(DrawQueue& queue);

  PortraitDocument _document;
  std::vector<Shape> _shapes;
  std::unique_ptr<Texture> _picture = std::make_unique<Texture>(Bitmap(IVec2{1}));
  bool _isWanted = false;
};

}  // namespace Kelvane
