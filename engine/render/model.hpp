#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/render/shape.hpp"

namespace Kelvane {

class Assets;

/// A figure of rigid parts, each a few shapes, ready to draw in any of its skins.
class Model {
 public:
  /// Parents come before their children. The first part is the model itself.
  struct Part {
    std::string Name;
    int Parent = -1;
    Vec3 Position{0};
  };
  /// A shape in the space of its part.
  struct Piece {
    int Part = 0;
    Kelvane::Shape Shape;
  };

  /// From a ModelDocument.
  static std::shared_ptr<Model> Load(Assets& assets, const std::string& address);

  std::span<const Part> Parts() const { return _parts; }
  /// -1 when there is none.
  int FindPart(std::string_view name) const;
  /// Whether the part is `ancestor` or hangs from it.
  bool IsWithin(int part, int ancestor) const;
  /// In the model's own space.
  Vec3 RestingPosition(int part) const;
  int SkinCount() const { return static_cast<int>(_skins.size()); }
  /// Skins count from 1.
  std::span<const Piece> Pieces(int skin = 1) const;
  /// Every shape where it rests in the model's own space. A model that is one unit long on an axis can be stretched
  /// by `extraSize` along it: its boxes grow and keep their edges, and its other shapes spread out.
  std::vector<Shape> RestingShapes(int skin = 1, Vec3 extraSize = Vec3{0}) const;

 private:
  class Builder;

  std::vector<Part> _parts;
  std::vector<std::vector<Piece>> _skins;
};

}  // namespace Kelvane
