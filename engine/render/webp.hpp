#pragma once

#include <cstddef>
#include <string_view>

#include "engine/render/bitmap.hpp"

namespace Kelvane::Webp {

/// The bytes of the file that the decoder takes at a time; between them it looks whether the decoding is still wanted.
constexpr std::size_t ChunkBytes = 64 << 10;

/// A WebP file's picture, shrunk to fit `shownAt` (see `RowShrinker::Fitted`), or whole when `shownAt` has no area. A
/// lossy picture without alpha is shrunk by the decoder as it reads, so that the whole picture is never held; the
/// others are read whole, as their decoder holds them whole anyway, and then shrunk with their alpha premultiplied.
/// Throws for a file that does not read, for an animation, and once `WorkIsAbandoned`.
Bitmap Decode(std::string_view bytes, IVec2 shownAt = IVec2(0));
/// Whether `Decode` holds no more than the shrunk picture and the few rows that its decoder works on: a lossy picture
/// without alpha.
bool ShrinksAsItReads(std::string_view bytes);

}  // namespace Kelvane::Webp
