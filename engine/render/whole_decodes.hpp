#pragma once

#include "engine/render/picture_limits.hpp"

namespace Kelvane {

/// A picture decoded at its whole size holds all of its pixels until it is shrunk. Off the main thread such decodings
/// take turns, so that a page of large pictures holds no more of them at once than `MostPixels`: a decoding waits
/// while its pixels do not fit beside those of the others. The main thread decodes only the game's own pictures, one
/// at a time, and never waits for a worker's.
class WholeDecode {
 public:
  static constexpr long long MostPixels = PictureLimits::MaxPixels;

  /// Waits for the turn of a picture of `pixels`, one larger than `MostPixels` until no other is held. Throws Error
  /// once `WorkIsAbandoned`.
  explicit WholeDecode(long long pixels);
  WholeDecode(const WholeDecode&) = delete;
  WholeDecode& operator=(const WholeDecode&) = delete;
  ~WholeDecode();

  /// The pixels of the decodings that have their turn.
  static long long Held();

 private:
  long long _pixels = 0;
};

}  // namespace Kelvane
