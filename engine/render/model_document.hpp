#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/describe/type_fwd.hpp"
#include "engine/render/shape.hpp"

namespace Kelvane {

/// A shape as it is authored, or another model placed like one.
struct ShapeDocument {
  static void Describe(Type<ShapeDocument>& type);

  Kelvane::Form Form = Form::Ball;
  /// The address of a model whose shapes stand here instead, scaled by `Size`, and the skin that it wears.
  std::string Model;
  int Skin = 1;
  Vec3 At{0};
  Vec3 Size{1};
  Quat Turn = NoRotation;
  /// The radius of the edges of a box or a cylinder, or of a ring's band.
  Vec3 Round{0.1f};
  float Taper = 0;
  /// A name from the palette, or a colour.
  std::string Paint;
  float Gloss = 0;
  float Flatness = 0;
  float Glow = 0;
  /// Repeats it: across the X axis, so many times around the Y axis, or so many times `Step` apart.
  bool Mirror = false;
  int Around = 1;
  int Copies = 1;
  Vec3 Step{0};
  /// The skins that have it, from 1; all of them when empty.
  std::vector<int> Skins;
};

/// A rigid piece that clips can move about its origin. `Turn` and `Scale` are baked into what it holds.
struct PartDocument {
  static void Describe(Type<PartDocument>& type);

  std::string Name;
  Vec3 At{0};
  Quat Turn = NoRotation;
  float Scale = 1;
  /// Makes a pair, with "Left" and "Right" added to the name.
  bool Mirror = false;
  std::vector<ShapeDocument> Shapes;
  std::vector<PartDocument> Parts;
};

/// Colours and patterns by the name of their paint.
struct SkinDocument {
  static void Describe(Type<SkinDocument>& type);

  std::map<std::string, Color> Palette;
  std::map<std::string, Pattern> Patterns;
};

/// A document under `models/`. Its own paints hold wherever a skin, or a model that places it, names no other.
struct ModelDocument : PartDocument, SkinDocument {
  static void Describe(Type<ModelDocument>& type);

  int SkinCount() const { return Skins.empty() ? 1 : static_cast<int>(Skins.size()); }

  std::vector<SkinDocument> Skins;
};

}  // namespace Kelvane
