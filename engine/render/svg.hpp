#pragma once

#include <string_view>

#include "engine/render/bitmap.hpp"

namespace Kelvane::Svg {

/// An SVG document's picture at the size that `PictureLimits` checked, premultiplied with its top row last, drawn in
/// bands of `BandRowsFor` rows; between bands it looks whether the drawing is still wanted. Throws for a document that
/// does not draw, and once `WorkIsAbandoned`.
Bitmap Decode(std::string_view bytes);
/// The same in bands of `bandRows`, each drawn from the document with its view box narrowed to the band. Bands of its
/// height or more draw it whole from the document as it stands, and so does a document whose bands would not draw as
/// the whole does: one that fits its view box with its shape kept, measures in percentages or holds another `<svg`.
Bitmap Decode(std::string_view bytes, int bandRows);
/// How many rows each band has: enough that drawing them, which costs each shape a pass over its pixels, outweighs
/// by far reading the document once more for the band, which costs each shape and number once.
int BandRowsFor(std::string_view bytes);

}  // namespace Kelvane::Svg
