/*
 * Paints posed models into textures of their own, one waiting portrait for each call of
 * `PaintPending`. The constructor fixes the shapes; the first `Picture` call puts the portrait on
 * the shared roster and returns a one-pixel texture until its turn comes. `Paint` then frames the
 * shapes, draws rim and figure, and replaces that texture, so a reference from `Picture` should
 * not be kept past the drawing.
 */
#include "engine/render/portrait.hpp"

#include <limits>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/async/time.hpp"
#include "engine/render/draw_queue.hpp"
#include "engine/render/gpu/gpu.hpp"
#include "engine/render/gpu/render_target.hpp"
#include "engine/render/lighting.hpp"
#include "engine/scene/roster.hpp"

namespace Kelvane {
namespace {

constexpr float DepthRange = 20;

/// Keeps the smoothed edge inside the picture.
constexpr float Margin = 0.015f;

using Unpainted = Roster<Portrait>;

/// When the drawing last looked for one to paint.
std::int64_t lookedIn = -1;

// Collects the pieces under the shown part, placed relative to the enlarged part's resting
// position. Throws when either named part is missing from the model.
std::vector<Shape> Pose(const PortraitDocument& document, int skin) {
  const Model& model = *document.Model;
  const int shown = model.FindPart(document.OnlyPart);
  const int enlarged = model.FindPart(document.EnlargedPart);
  if (shown < 0 || enlarged < 0) throw AssetError(fmt::format("{} lacks a named part", document.Model.Address()));

  std::vector<Shape> shapes;
  for (const Model::Piece& piece : model.Pieces(skin)) {
    if (!model.IsWithin(piece.Part, shown)) continue;
    Shape& shape = shapes.emplace_back(piece.Shape);
    shape.Transform[3] += model.RestingPosition(piece.Part) - model.RestingPosition(enlarged);
    // Scales the offset too, so the shift above must come first: it makes the enlarged part's own
    // place the fixed point. With an enlargement of 2, a piece 0.5 away lands 1 away.
    if (model.IsWithin(piece.Part, enlarged)) shape.Transform *= document.Enlargement;
  }
  return shapes;
}

/// What the shapes cover, on the camera's own X and Y.
Rect Cover(const std::vector<Shape>& shapes, Quat turn) {
  // Starts inside out, so that the first shape sets both ends.
  Rect cover{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
  for (const Shape& shape : shapes) {
    for (int axis = 0; axis < 2; ++axis) {
      const Vec4 along = glm::mat3_cast(turn)[axis] * shape.Transform;
      // A rounded box reaches as far as its flat core plus its rounded rim. For an axis part of
      // (0.3, 0.4, 0), rounding 0 gives 0.7, a box's corner, and rounding 1 gives 0.5, an
      // ellipsoid's edge.
      const float reach =
          glm::dot(glm::abs(Vec3(along)), 1.f - shape.Rounding) + glm::length(Vec3(along) * shape.Rounding);
      cover.Min[axis] = std::min(cover.Min[axis], along.w - reach);
      cover.Max[axis] = std::max(cover.Max[axis], along.w + reach);
    }
  }
  return cover;
}

// Lengthens each half axis by `thickness` and keeps the flat core's size, so the rim is even
// around corners. A half axis of 0.5 with rounding 0.4 and thickness 0.1 grows by 1.2, and its
// rounding becomes 0.5: the core stays 0.3.
Shape Silhouette(Shape shape, float thickness) {
  for (int axis = 0; axis < 3; ++axis) {
    const float growth = 1 + thickness / glm::length(shape.Transform[axis]);
    shape.Transform[axis] *= growth;
    shape.Rounding[axis] = 1 - (1 - shape.Rounding[axis]) / growth;
  }
  shape.Flatness = 1;
  shape.Glow = 0;
  return shape;
}

}  // namespace

void PortraitDocument::Describe(Type<PortraitDocument>& type) {
  type.Field("Model", &PortraitDocument::Model);
  type.Field("Turn", &PortraitDocument::Turn);
  type.Field("OnlyPart", &PortraitDocument::OnlyPart);
  type.Field("EnlargedPart", &PortraitDocument::EnlargedPart);
  type.Field("Enlargement", &PortraitDocument::Enlargement);
  type.Field("Outline", &PortraitDocument::Outline);
  type.Field("OutlineColor", &PortraitDocument::OutlineColor);
  type.Field("Pixels", &PortraitDocument::Pixels);
}

Portrait::Portrait(const PortraitDocument& document, int skin) : _document(document), _shapes(Pose(document, skin)) {}

// Keeps `PaintPending` from meeting a destroyed portrait. It also runs for one that is not
// waiting, which `Leave` has to accept.
Portrait::~Portrait() { Unpainted::Leave(*this); }

const Texture& Portrait::Picture() {
  // Painted for an earlier context: it is painted again.
  if (_picture->IsLost()) {
    _picture = std::make_unique<Texture>(Bitmap(IVec2{1}));
    _isWanted = false;
  }
  if (!std::exchange(_isWanted, true)) Unpainted::Join(*this);
  return *_picture;
}

bool Portrait::AnyPending() { return !Unpainted::All().empty(); }

bool Portrait::PaintsThisFrame() { return AnyPending() && lookedIn >= Time::FrameCount() - 1; }

void Portrait::PaintPending(DrawQueue& queue) {
  // Noted before the early return, so that a drawing with nothing to paint still counts for
  // `PaintsThisFrame`.
  lookedIn = Time::FrameCount();
  if (!AnyPending()) return;
  Portrait& portrait = *Unpainted::All().front();
  Unpainted::Leave(portrait);
  portrait.Paint(queue);
}

void Portrait::Paint(DrawQueue& queue) {
  const Rect cover = Cover(_shapes, _document.Turn);
  // Leaves room for rim and margin on both sides: a figure 0.9 across with an outline of 0.035
  // gets a width of 1. Outline and margin together must stay below one half.
  const float width = std::max(cover.Size().x, cover.Size().y) / (1 - 2 * (_document.Outline + Margin));
  const Vec2 low = cover.Center() - width / 2;
  const Mat4 projection = glm::orthoLH_NO(low.x, low.x + width, low.y, low.y + width, -DepthRange, DepthRange);

  RenderTarget easel(IVec2(_document.Pixels), {.HasDepth = true, .Multisampled = true});
  queue.Begin({glm::mat4_cast(_document.Turn), projection, easel.Size()}, easel);
  Gpu::Clear({0, 0, 0, 0});
  if (_document.Outline > 0) {
    const ShapeLook rim{.Cover = _document.OutlineColor};
    for (const Shape& shape : _shapes) queue.Add(Silhouette(shape, _document.Outline * width), Mat4(1), rim);
    queue.Paint({});
    // Without this the rim's larger shapes would hide the figure drawn next.
    Gpu::ClearDepth();
  }
  for (const Shape& shape : _shapes) queue.Add(shape, Mat4(1));
  queue.Paint({});
  RenderTarget merged(easel.Size());
  easel.CopyTo(merged);
  _picture = std::make_unique<Texture>(merged.Read(), Sampling::Mipmapped);
  _picture->LetPixelsGoOnceUploaded();
}

}  // namespace Kelvane
