/*
 * Averages a picture down in one pass by adding up source bytes and dividing once a target row is
 * complete. Add finds the target row that a source row falls in and, when that changes, has the
 * sums held so far written out; Take writes the last. The rows of one target row must therefore
 * come together.
 */
#include "engine/render/row_shrinker.hpp"

#include <algorithm>

namespace Kelvane {
namespace {

/// Each target column or row covers the source's from its first to the next one's first.
std::vector<int> Firsts(int source, int target) {
  std::vector<int> first(static_cast<std::size_t>(target) + 1);
  // Shrinking 5 to 2 gives 0, 2, 5: the first covers two, the second three. The product is made in
  // 64 bits lest it overflow.
  for (int at = 0; at <= target; ++at) first[at] = static_cast<int>(static_cast<long long>(at) * source / target);
  return first;
}

}  // namespace

IVec2 RowShrinker::Fitted(IVec2 size, IVec2 most) {
  if (most.x <= 0 || most.y <= 0 || (size.x <= most.x && size.y <= most.y)) return size;
  const double scale = std::min(static_cast<double>(most.x) / size.x, static_cast<double>(most.y) / size.y);
  // A thin side can round to 0, as 1000 by 1 into 100 by 100 does, so it is raised to 1.
  return glm::clamp(IVec2(glm::round(glm::dvec2(size) * scale)), IVec2(1), most);
}

RowShrinker::RowShrinker(IVec2 size, IVec2 fitted, PixelFormat format)
    : _columns(Firsts(size.x, fitted.x)),
      _rows(Firsts(size.y, fitted.y)),
      _depth(static_cast<int>(format)),
      _sums(static_cast<std::size_t>(fitted.x) * _depth),
      _shrunk(fitted, format) {}

void RowShrinker::Add(int y, std::span<const std::uint8_t> row) {
  // The last target row that begins no later.
  const int target = static_cast<int>(std::ranges::upper_bound(_rows, y) - _rows.begin()) - 1;
  if (target != _target) {
    Finish();
    _target = target;
  }
  const std::uint8_t* source = row.data();
  for (int x = 0; x < _shrunk.Size().x; ++x) {
    for (int column = _columns[x]; column < _columns[x + 1]; ++column) {
      for (int byte = 0; byte < _depth; ++byte) _sums[x * _depth + byte] += source[column * _depth + byte];
    }
  }
}

void RowShrinker::Finish() {
  if (_target < 0) return;
  const auto rows = static_cast<std::uint32_t>(_rows[_target + 1] - _rows[_target]);
  std::uint8_t* target = _shrunk.Row(_target).data();
  for (int x = 0; x < _shrunk.Size().x; ++x) {
    // Half the count is added below to round to the nearest: a sum of 10 over 6 pixels gives 13 /
    // 6 = 2.
    const std::uint32_t count = rows * (_columns[x + 1] - _columns[x]);
    for (int byte = 0; byte < _depth; ++byte)
      target[x * _depth + byte] = (_sums[x * _depth + byte] + count / 2) / count;
  }
  std::ranges::fill(_sums, 0);
  _target = -1;
}

Bitmap RowShrinker::Take() {
  Finish();
  return std::move(_shrunk);
}

}  // namespace Kelvane
