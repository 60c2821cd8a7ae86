#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/bitmap.hpp"

namespace Kelvane {

/// A picture shrunk as its rows come, each pixel the mean of those it covers, so that only the shrunk picture is held.
class RowShrinker {
 public:
  /// As large as a picture of `size` fits inside `most` with its shape kept; `size` itself when it fits already, or
  /// when `most` has no area.
  static IVec2 Fitted(IVec2 size, IVec2 most);

  /// Of a picture of `size` shrunk to `fitted`, which is no larger.
  RowShrinker(IVec2 size, IVec2 fitted, PixelFormat format);
  /// Takes the picture's row `y`. The rows come one after the other, from the bottom up or from the top down.
  void Add(int y, std::span<const std::uint8_t> row);
  /// Once every row has come.
  Bitmap Take();

 private:
  /// Writes the target row whose sums are held.
  void Finish();

  /// Where each target column and row begins among the source's, then where the last one ends.
  std::vector<int> _columns;
  std::vector<int> _rows;
  int _depth;
  std::vector<std::uint32_t> _sums;
  /// The target row that the sums are of, or -1 for none.
  int _target = -1;
  Bitmap _shrunk;
};

}  // namespace Kelvane
