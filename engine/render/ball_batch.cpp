#include "engine/render/ball_batch.hpp"

#include <algorithm>
#include <array>
#include <numeric>

#include "engine/render/shape_mesh.hpp"

namespace Kelvane {
namespace {

constexpr int DepthSlices = 2048;

}  // namespace

void BallBatch::Add(const Shape& ball, float depth) {
  _balls.push_back(ball);
  _depths.push_back(depth);
}

void BallBatch::Flush(bool keep) {
  if (!_card) ShapeMesh::Card().UploadTo(_card);
  // Balls at one depth, as the shadows on the ground are, keep the order they came in.
  const auto [nearest, farthest] = std::ranges::minmax(_depths);
  if (nearest == farthest) {
    _card->DrawInstances(_balls);
  } else {
    SortFromTheBack(nearest, farthest);
    _card->DrawInstances(_sorted);
  }
  if (keep) return;
  _balls.clear();
  _depths.clear();
}

/// By counting into thin slices, since there are thousands in every frame.
void BallBatch::SortFromTheBack(float nearest, float farthest) {
  const float slicesPerUnit = (DepthSlices - 1) / (farthest - nearest + 1);
  const auto sliceOf = [&](float depth) { return static_cast<int>((farthest - depth) * slicesPerUnit); };

  std::array<int, DepthSlices> places{};
  for (const float depth : _depths) ++places[sliceOf(depth)];
  std::exclusive_scan(places.begin(), places.end(), places.begin(), 0);
  _sorted.resize(_balls.size());
  for (std::size_t index = 0; index < _balls.size(); ++index)
    _sorted[places[sliceOf(_depths[index])]++] = _balls[index];
}

}  // namespace Kelvane
