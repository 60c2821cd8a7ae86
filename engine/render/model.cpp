/*
 * Turns a tree of authored parts and shapes into flat lists that can be drawn without the
 * document. `Load` runs one `Builder` per skin, whose constructor recurses from `AddModel` through
 * `AddContents` to `AddPart` and `AddShape`, and back to `AddModel` for a placed model. On the way
 * down the matrices multiply up, while the current skin, the paints and the part names are kept as
 * stacks that each level restores. The queries at the end only walk the parent links and the
 * stored pieces.
 */
#include "engine/render/model.hpp"

#include <algorithm>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/assets/assets.hpp"
#include "engine/base/color_text.hpp"
#include "engine/base/errors.hpp"
#include "engine/render/model_document.hpp"

namespace Kelvane {
namespace {

// Counts nested models with the outermost as 1, so the ninth level fails. This is what ends the
// recursion when models place each other in a circle.
constexpr std::size_t DeepestPlacement = 8;
constexpr float LeastRounding = 0.002f;

// Scales first, then turns, then moves: with a scale of 2, no turn and `at` (0, 3, 0), the point
// (1, 0, 0) goes to (2, 3, 0).
Mat4 Placement(Vec3 at, Quat turn, Vec3 scale) {
  return glm::scale(glm::translate(Mat4(1), at) * glm::mat4_cast(turn), scale);
}

Mat4 Mirror() { return glm::scale(Mat4(1), {-1, 1, 1}); }

/// Where each repeat of a shape stands.
std::vector<Mat4> Repeats(const ShapeDocument& shape) {
  // Gives Copies × Around placements, twice that with Mirror: 2 copies, 3 around and mirrored make
  // 12. A count of 0 gives none.
  std::vector<Mat4> repeats;
  for (int copy = 0; copy < shape.Copies; ++copy) {
    const Mat4 placement = Placement(shape.At + shape.Step * static_cast<float>(copy), shape.Turn, shape.Size);
    for (int turn = 0; turn < shape.Around; ++turn) {
      // Turns about the Y axis of the space that holds the shape, after `At` and `Step` are
      // applied, so a whole row of copies swings round together. Around 4 gives 0, 90, 180 and 270
      // degrees.
      repeats.push_back(glm::mat4_cast(FromEuler({0, 360.f * turn / shape.Around, 0})) * placement);
      if (shape.Mirror) repeats.push_back(Mirror() * repeats.back());
    }
  }
  return repeats;
}

// A box grows about its centre along its own axes. A half extent of 0.5 with 1 extra grows by 1 +
// 0.5 / 0.5 = 2, and a rounding share of 0.2 drops to 0.1, so the edge radius stays 0.1. Other
// forms keep their size and only move away from the origin.
void Stretch(Shape& shape, Vec3 extraSize) {
  if (shape.Form != Form::Box) {
    shape.Transform[3] *= 1.f + extraSize;
    return;
  }
  for (int axis = 0; axis < 3; ++axis) {
    const float growth = 1 + extraSize[axis] / 2 / glm::length(shape.Transform[axis]);
    shape.Transform[axis] *= growth;
    shape.Rounding[axis] /= growth;
  }
}

}  // namespace

/// Flattens a document into the parts and the pieces of one skin.
class Model::Builder {
 public:
  // Part 0 stands for the model itself, at the origin and without a parent, and must exist before
  // anything is added to it.
  Builder(const ModelDocument& document, int skin, Assets& assets) : Parts(1), _assets(assets) {
    AddModel(document, skin, 0, Mat4(1));
  }

  std::vector<Part> Parts;
  std::vector<Piece> Pieces;

 private:
  void AddContents(const PartDocument& document, int part, const Mat4& frame) {
    for (const ShapeDocument& shape : document.Shapes) {
      // Checked before the shape can be skipped, so a wrong number fails whichever skin is being
      // built.
      for (const int skin : shape.Skins) {
        if (skin < 1 || skin > _skinCount) Fail(fmt::format("a shape names skin {} of {}", skin, _skinCount));
      }
      if (!shape.Skins.empty() && std::ranges::find(shape.Skins, _skin) == shape.Skins.end()) continue;
      for (const Mat4& repeat : Repeats(shape)) AddShape(shape, part, frame * repeat);
    }
    for (const PartDocument& child : document.Parts) {
      _where.push_back(child.Name);
      AddPart(child, child.Mirror ? "Left" : "", part, frame);
      // The mirror goes between the outer frame and the child's own placement, so its position
      // flips too: `At` (1, 0, 0) puts the right one at (-1, 0, 0).
      if (child.Mirror) AddPart(child, "Right", part, frame * Mirror());
      _where.pop_back();
    }
  }

  void AddPart(const PartDocument& document, const char* side, int parent, const Mat4& outerFrame) {
    Mat4 frame = outerFrame * Placement(document.At, document.Turn, Vec3(document.Scale));
    // Parts of a placed model get no entry of their own: their shapes are baked into the part that
    // places the model, and `FindPart` doesn't see them.
    if (_depth > 1) return AddContents(document, parent, frame);
    // The position goes to the part and leaves the frame; turn and scale stay in it and reach all
    // that the part holds. Under a parent of scale 2, a child at height 0.5 gets position 1, so
    // positions can simply be added up.
    Parts.push_back({document.Name + side, parent, frame[3]});
    frame[3] = {0, 0, 0, 1};
    AddContents(document, static_cast<int>(Parts.size()) - 1, frame);
  }

  void AddShape(const ShapeDocument& document, int part, const Mat4& frame) {
    if (!document.Model.empty()) {
      std::shared_ptr<const ModelDocument> placed;
      try {
        placed = _assets.Load<ModelDocument>(document.Model);
      } catch (const std::exception& error) {
        Fail(error.what());
      }
      // `_paints` holds a bare pointer to the placed document during this call, so `placed` has to
      // stay alive until it returns.
      return AddModel(*placed, document.Skin, part, frame);
    }

    // A mirrored form is the same form, and its triangles must keep their winding.
    const Mat4 transform = glm::determinant(frame) < 0 ? frame * Mirror() : frame;
    // The radius as a share of half the size: 0.1 on a size of 1 gives 0.2, and 0.6 is held at 1.
    const Vec3 rounding = glm::clamp(document.Round * 2.f / document.Size, LeastRounding, 1.f);
    const Pattern* pattern = Find(&SkinDocument::Patterns, document.Paint);
    // Halving the scale makes each column of the transform a half extent, which `Stretch` and the
    // bounds in `ModelRenderer` count on.
    Pieces.push_back({part,
                      {.Transform = glm::scale(transform, Vec3(0.5f)),
                       .Color = ColorOf(document.Paint),
                       .Pattern = pattern ? *pattern : Pattern{},
                       .Rounding = document.Form == Form::Ball   ? Vec3(1)
                                   : document.Form == Form::Ring ? Vec3(rounding.x, 1, rounding.x)
                                                                 : rounding,
                       .Taper = document.Taper,
                       .Gloss = document.Gloss,
                       .Flatness = document.Flatness,
                       .Glow = document.Glow,
                       .Form = document.Form}});
  }

  void AddModel(const ModelDocument& model, int skin, int part, const Mat4& frame) {
    if (++_depth > DeepestPlacement) Fail("a model places itself");
    if (skin < 1 || skin > model.SkinCount()) Fail(fmt::format("a placed model has no skin {}", skin));
    const int outerSkin = std::exchange(_skin, skin);
    const int outerSkinCount = std::exchange(_skinCount, model.SkinCount());
    const std::size_t outerPaints = _paints.size();
    // Outer models have pushed their paints already, and the search starts at the front: a placing
    // model overrides the placed one, and a skin overrides its own model.
    if (!model.Skins.empty()) _paints.push_back(&model.Skins[skin - 1]);
    _paints.push_back(&model);
    AddContents(model, part, frame * Placement(model.At, model.Turn, Vec3(model.Scale)));
    _paints.resize(outerPaints);
    _skin = outerSkin;
    _skinCount = outerSkinCount;
    --_depth;
  }

  Color ColorOf(const std::string& paint) const {
    if (const Color* named = Find(&SkinDocument::Palette, paint)) return *named;
    if (const auto literal = ParseColor(paint)) return *literal;
    Fail(fmt::format("no palette has the paint \"{}\"", paint));
  }

  /// A fault names the part where it lies, as "part Figure/Head".
  [[noreturn]] void Fail(std::string_view fault) const {
    if (_where.empty()) throw Error(std::string(fault));
    throw Error(fmt::format("part {}: {}", fmt::join(_where, "/"), fault));
  }

  template <class T>
  const T* Find(std::map<std::string, T> SkinDocument::* table, const std::string& paint) const {
    for (const SkinDocument* paints : _paints) {
      if (const auto found = (paints->*table).find(paint); found != (paints->*table).end()) return &found->second;
    }
    return nullptr;
  }

  int _skin = 1;
  int _skinCount = 1;
  Assets& _assets;
  /// The names of the parts around what is being added.
  std::vector<std::string> _where;
  /// From the strongest to the weakest.
  std::vector<const SkinDocument*> _paints;
  std::size_t _depth = 0;
};

// Skins filter shapes but not parts, so every pass builds the same part list and keeping the last
// is enough. Colours and patterns are copied into the pieces.
std::shared_ptr<Model> Model::Load(Assets& assets, const std::string& address) {
  const auto document = assets.Load<ModelDocument>(address);
  auto model = std::make_shared<Model>();
  for (int skin = 1; skin <= document->SkinCount(); ++skin) {
    Builder builder(*document, skin, assets);
    model->_parts = std::move(builder.Parts);
    model->_skins.push_back(std::move(builder.Pieces));
  }
  return model;
}

int Model::FindPart(std::string_view name) const {
  const auto part = std::ranges::find(_parts, name, &Part::Name);
  return part == _parts.end() ? -1 : static_cast<int>(part - _parts.begin());
}

// The climb ends at parent -1, so a part of -1 is within nothing, not even -1.
bool Model::IsWithin(int part, int ancestor) const {
  return part >= 0 && (part == ancestor || IsWithin(_parts[part].Parent, ancestor));
}

Vec3 Model::RestingPosition(int part) const {
  return part < 0 ? Vec3(0) : RestingPosition(_parts[part].Parent) + _parts[part].Position;
}

std::span<const Model::Piece> Model::Pieces(int skin) const {
  if (skin < 1 || skin > SkinCount()) throw ArgumentError(fmt::format("The model has no skin {}", skin));
  return _skins[skin - 1];
}

std::vector<Shape> Model::RestingShapes(int skin, Vec3 extraSize) const {
  std::vector<Shape> shapes;
  for (const Piece& piece : Pieces(skin)) {
    Shape& shape = shapes.emplace_back(piece.Shape);
    // Must come before `Stretch`, which spreads shapes by their distance from the model's origin,
    // not from their part's.
    shape.Transform[3] += RestingPosition(piece.Part);
    Stretch(shape, extraSize);
  }
  return shapes;
}

}  // namespace Kelvane
