/*
 * Keeps tiles by cell and turns them into placed model shapes for the draw queue. `Draw` calls
 * `Build` when the revision has moved on since the last build, and otherwise queues the same
 * pieces again. `Build` merges cells into patches, widens and places those, and then lays rails
 * and posts along straight runs. Cells belong together when they hold the same `Tile` object; two
 * tiles with equal fields do not merge.
 */
#include "engine/render/tilemap.hpp"

#include <set>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/draw_queue.hpp"
#include "engine/scene/node.hpp"

namespace Kelvane {
namespace {

constexpr int CheckSize = 2;

}  // namespace

void Tile::Describe(Type<Tile>& type) {
  type.Field("Name", &Tile::Name);
  type.Field("Patch", &Tile::Patch);
  type.Field("Check", &Tile::Check);
  type.Field("Rail", &Tile::Rail);
  type.Field("Post", &Tile::Post);
  type.Field("PostSpacing", &Tile::PostSpacing);
  type.Field("CastsShadow", &Tile::CastsShadow);
}

void Tilemap::SetTile(IVec2 cell, std::shared_ptr<const Tile> tile) {
  if (tile) {
    _cells[{cell.x, cell.y}] = std::move(tile);
  } else {
    _cells.erase({cell.x, cell.y});
  }
  MarkChanged();
}

const Tile* Tilemap::GetTile(IVec2 cell) const {
  const auto found = _cells.find({cell.x, cell.y});
  return found == _cells.end() ? nullptr : found->second.get();
}

std::shared_ptr<const Tile> Tilemap::GetSharedTile(IVec2 cell) const {
  const auto found = _cells.find({cell.x, cell.y});
  return found == _cells.end() ? nullptr : found->second;
}

void Tilemap::ClearAllTiles() {
  _cells.clear();
  MarkChanged();
}

std::vector<Tilemap::Patch> Tilemap::Patches() const {
  std::vector<Patch> patches;
  std::set<std::pair<int, int>> taken;
  // The map is ordered by x, then y, so the first cell not yet taken is the lowest corner of what
  // is left of its tile nearby, and a patch needs to grow only towards larger x and y.
  for (const auto& [cell, tile] : _cells) {
    if (taken.contains(cell)) continue;
    Patch patch{{cell.first, cell.second}, {cell.first, cell.second}, tile.get()};
    const auto isFree = [&](int x, int y) { return GetTile({x, y}) == patch.Tile && !taken.contains({x, y}); };
    const auto isColumnFree = [&](int x) {
      int y = patch.Min.y;
      while (y < patch.Max.y && isFree(x, y)) ++y;
      return y == patch.Max.y;
    };
    while (isFree(patch.Min.x, patch.Max.y)) ++patch.Max.y;
    // `Max.x` still equals `Min.x` here, so the first pass takes the patch's own column; later
    // passes add a column only when its full height is free.
    for (; isColumnFree(patch.Max.x); ++patch.Max.x) {
      for (int y = patch.Min.y; y < patch.Max.y; ++y) taken.emplace(patch.Max.x, y);
    }
    patches.push_back(patch);
  }
  return patches;
}

BoundingBox Tilemap::WorldBounds() const {
  if (_cells.empty()) return Drawable::WorldBounds();
  BoundingBox bounds = BoundingBox::Empty();
  for (const auto& [cell, tile] : _cells) {
    for (const int corner : {0, 1}) {
      bounds = bounds.Grown(GetNode().TransformPoint(Vec3(cell.first + corner, 0, cell.second + corner)));
    }
  }
  return bounds;
}

void Tilemap::Draw(DrawQueue& queue) const {
  // The current revision is stored before the comparison, so several changes between two draws
  // cost one build.
  if (std::exchange(_builtRevision, Revision()) != Revision()) Build();
  for (const Piece& piece : _pieces)
    queue.Add(piece.Shape, GetNode().WorldMatrix(), {.CastsShadow = piece.CastsShadow});
}

void Tilemap::Build() const {
  _pieces.clear();
  for (const Patch& patch : Patches()) BuildPatch(Grown(patch));
  std::vector<Vec2> posts;
  for (const auto& [key, tile] : _cells) {
    const IVec2 cell{key.first, key.second};
    for (const IVec2 step : {IVec2{1, 0}, IVec2{0, 1}}) {
      // A run is built from its first cell only, the one with no like cell before it in that
      // direction.
      if (tile->Post && GetTile(cell - step) != tile.get()) BuildRun(cell, step, *tile, posts);
    }
  }
}

/// Overlapping its neighbours of the same tile, so that no seam shows between them.
Tilemap::Patch Tilemap::Grown(Patch patch) const {
  const auto isFilled = [&](IVec2 min, IVec2 max) {
    for (int x = min.x; x < max.x; ++x) {
      for (int y = min.y; y < max.y; ++y) {
        if (GetTile({x, y}) != patch.Tile) return false;
      }
    }
    return true;
  };
  // With like cells at (0, 0), (0, 1) and (1, 0), the patch of (1, 0) alone grows back over (0,
  // 0), but not to y = 1, because (1, 1) is empty. X is tried before y, and the growth ends at the
  // first row or column that is not wholly the same tile.
  for (const IVec2 step : {IVec2{1, 0}, IVec2{0, 1}}) {
    while (isFilled(patch.Min - step, patch.Max)) patch.Min -= step;
    while (isFilled(patch.Min, patch.Max + step)) patch.Max += step;
  }
  return patch;
}

void Tilemap::BuildPatch(const Patch& patch) const {
  const Tile& tile = *patch.Tile;
  const IVec2 size = patch.Max - patch.Min;
  // A patch's model is authored upright on the screen, however the grid is turned.
  const float yaw = -ToEuler(GetNode().Rotation()).y;
  // The model is a cell wide before stretching, and the stretch is given along its own axes: a
  // patch of 5 by 3 cells on a grid turned by 90 degrees needs 2 more in x and 4 more in z.
  const Vec3 extraSize = glm::abs(FromEuler({0, yaw, 0}) * Vec3(size.x - 1, 0, size.y - 1));
  Place(tile, tile.Patch, Vec2(patch.Min + patch.Max) / 2.f, yaw, extraSize);

  // The blocks are centred and leave a margin of at least one cell: a side of 8 gets 3 blocks
  // centred at 2, 4 and 6, a side of 7 gets 2 at 2.5 and 4.5, and a side below 4 gets none.
  const IVec2 blocks = (size - CheckSize) / CheckSize;
  const Vec2 first = Vec2(patch.Min) + Vec2(size - (blocks - 1) * CheckSize) / 2.f;
  for (int y = 0; y < blocks.y; ++y) {
    for (int x = y % 2; x < blocks.x; x += 2) Place(tile, tile.Check, first + Vec2(IVec2(x, y) * CheckSize));
  }
}

void Tilemap::BuildRun(IVec2 start, IVec2 step, const Tile& tile, std::vector<Vec2>& posts) const {
  int length = 0;
  while (GetTile(start + step * (length + 1)) == &tile) ++length;
  const IVec2 across{step.y, step.x};
  // A cell with no like neighbour along `step` but one across it is covered by the run in the
  // other direction. A cell with neither still gets its one post.
  const bool isOnlyCrossed = length == 0 && (GetTile(start + across) == &tile || GetTile(start - across) == &tile);
  if (isOnlyCrossed) return;

  // A run's ends reach into their cells, so that an opening is as wide as it looks, but not past a corner.
  const auto reach = [&](IVec2 end) {
    return GetTile(end + across) || GetTile(end - across) || length == 0 ? 0.f : 0.25f;
  };
  const Vec2 from = Vec2(start) + 0.5f - Vec2(step) * reach(start);
  const Vec2 to = Vec2(start + step * length) + 0.5f + Vec2(step) * reach(start + step * length);
  const float distance = glm::distance(from, to);
  // The rail model is one cell long, so five cells with open ends, 4.5 from end to end, stretch it
  // by 3.5. It lies along Z and is turned for a run along x.
  if (length > 0) Place(tile, tile.Rail, (from + to) / 2.f, 90.f * step.x, {0, 0, distance - 1});

  // The spacing is rounded to fit whole spans: 4.5 at a spacing of 2 gives 2 spans and 3 posts.
  // The lower bound of 1 also keeps a zero spacing from dividing.
  const int spans = std::max(RoundToInt(distance / std::max(tile.PostSpacing, 1.f)), 1);
  for (int post = 0; post <= spans; ++post) {
    // The last post takes `to` itself, not an interpolated value, because the search below
    // compares exactly and runs that meet at a corner share that point.
    const Vec2 point = post == spans ? to : Lerp(from, to, static_cast<float>(post) / spans);
    if (std::ranges::find(posts, point) != posts.end()) continue;
    posts.push_back(point);
    Place(tile, tile.Post, point);
  }
}

void Tilemap::Place(const Tile& tile, const Asset<Model>& model, Vec2 point, float yaw, Vec3 extraSize) const {
  if (!model) return;
  const Mat4 placement = glm::translate(Mat4(1), {point.x, 0, point.y}) * glm::mat4_cast(FromEuler({0, yaw, 0}));
  for (Shape& shape : model->RestingShapes(Properties().SkinOf(1, model->SkinCount()), extraSize)) {
    shape.Transform = placement * Mat4(shape.Transform);
    _pieces.push_back({shape, tile.CastsShadow});
  }
}

}  // namespace Kelvane
