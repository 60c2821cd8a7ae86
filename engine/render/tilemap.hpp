#pragma once

#include <map>
#include <vector>

#include "engine/assets/assets.hpp"
#include "engine/render/drawable.hpp"
#include "engine/render/model.hpp"

namespace Kelvane {

/// How a patch of like cells looks. Models are measured in cells, and each is optional.
struct Tile {
  static void Describe(Type<Tile>& type);

  std::string Name;
  /// Stretched over each rectangle of cells.
  Asset<Model> Patch;
  /// Stands on every other block of two by two cells.
  Asset<Model> Check;
  /// Stretched along Z over each straight run of cells, which has a `Post` at its ends and about every `PostSpacing`.
  Asset<Model> Rail;
  Asset<Model> Post;
  float PostSpacing = 2;
  bool CastsShadow = false;
};

/// A grid of tiles on its node's X-Z plane: the cell (x, y) reaches from (x, 0, y) to (x + 1, 0, y + 1).
class Tilemap final : public Drawable {
 public:
  /// Cells from `Min` up to, but not including, `Max`.
  struct Patch {
    IVec2 Min, Max;
    const Kelvane::Tile* Tile;
  };

  /// No tile empties the cell.
  void SetTile(IVec2 cell, std::shared_ptr<const Tile> tile);
  const Tile* GetTile(IVec2 cell) const;
  /// The cell's tile as it was set, to be set again; null for an empty cell.
  std::shared_ptr<const Tile> GetSharedTile(IVec2 cell) const;
  void ClearAllTiles();

  /// The painted cells, merged into rectangles of one tile each.
  std::vector<Patch> Patches() const;
  /// The ground that the painted cells cover, flat at the map's height; an empty map is a point at its node.
  BoundingBox WorldBounds() const override;

  void Draw(DrawQueue& queue) const override;

 private:
  struct Piece {
    Kelvane::Shape Shape;
    bool CastsShadow;
  };

  void Build() const;
  Patch Grown(Patch patch) const;
  void BuildPatch(const Patch& patch) const;
  void BuildRun(IVec2 start, IVec2 step, const Tile& tile, std::vector<Vec2>& posts) const;
  void Place(const Tile& tile, const Asset<Model>& model, Vec2 point, float yaw = 0, Vec3 extraSize = Vec3{0}) const;

  std::map<std::pair<int, int>, std::shared_ptr<const Tile>> _cells;
  mutable std::vector<Piece> _pieces;
  mutable unsigned _builtRevision = 0;
};

}  // namespace Kelvane
