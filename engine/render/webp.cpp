/*
 * Decodes a WebP file into a premultiplied bitmap, feeding the library's incremental decoder a
 * growing part of the file so that abandoned work can stop between chunks. The header is checked
 * first, then the bitmap is sized, and the decoder writes straight into its memory. Lossy pictures
 * without alpha are scaled while they are read, the others afterwards.
 */
#include "engine/render/webp.hpp"

#include <algorithm>
#include <cstdint>

#include <webp/decode.h>

#include "engine/async/worker.hpp"
#include "engine/base/disposable.hpp"
#include "engine/render/picture_limits.hpp"
#include "engine/render/row_shrinker.hpp"

namespace Kelvane::Webp {
namespace {

/// The library's own lossy format, as its features name it.
constexpr int Lossy = 1;

const char* Why(VP8StatusCode status) {
  switch (status) {
    case VP8_STATUS_OUT_OF_MEMORY:
      return "out of memory";
    case VP8_STATUS_UNSUPPORTED_FEATURE:
      return "it uses a feature that the decoder does not take";
    case VP8_STATUS_NOT_ENOUGH_DATA:
    case VP8_STATUS_SUSPENDED:
      // A suspended decoder waits for more data, so `Decode` reports this status only once the
      // whole file has been given.
      return "the file ends early";
    default:
      return "its data is damaged";
  }
}

const std::uint8_t* DataOf(std::string_view bytes) { return reinterpret_cast<const std::uint8_t*>(bytes.data()); }

WebPBitstreamFeatures FeaturesOf(std::string_view bytes) {
  WebPBitstreamFeatures features{};
  if (const VP8StatusCode status = WebPGetFeatures(DataOf(bytes), bytes.size(), &features); status != VP8_STATUS_OK)
    RefusePicture(Why(status));
  return features;
}

}  // namespace

Bitmap Decode(std::string_view bytes, IVec2 shownAt) {
  WebPDecoderConfig config;
  if (!WebPInitDecoderConfig(&config)) RefusePicture("the decoder does not match its header");
  config.input = FeaturesOf(bytes);
  if (config.input.has_animation) RefusePicture("it is an animation");
  const IVec2 size(config.input.width, config.input.height);
  // The size that was held to the limits is the one that is decoded.
  const auto checked = PictureLimits::SizeOf(bytes);
  if (!checked || IVec2(checked->first, checked->second) != size) RefusePicture("its size does not match its header");
  // `ShrinksAsItReads` tests the same condition for its callers; the two must change together.
  const bool shrinks = config.input.format == Lossy && !config.input.has_alpha;
  const IVec2 fitted = RowShrinker::Fitted(size, shownAt);
  Bitmap bitmap(shrinks ? fitted : size);
  // Premultiplied, from the bottom row up, straight into the bitmap.
  config.options.flip = 1;
  config.options.use_threads = 0;
  // The sizes differ only when the decoder is to shrink and the picture is larger than it is
  // shown.
  if (bitmap.Size() != size) {
    config.options.use_scaling = 1;
    config.options.scaled_width = fitted.x;
    config.options.scaled_height = fitted.y;
  }
  config.output.colorspace = MODE_rgbA;
  // The library neither allocates nor frees the pixels, so the bitmap must outlive the decoder and
  // keep its size while decoding.
  config.output.is_external_memory = 1;
  config.output.u.RGBA.rgba = bitmap.Bytes().data();
  config.output.u.RGBA.stride = bitmap.Size().x * 4;
  config.output.u.RGBA.size = bitmap.Bytes().size();
  WebPIDecoder* decoder = WebPIDecode(nullptr, 0, &config);
  if (!decoder) RefusePicture("out of memory");
  // Declared after `config` and `bitmap`, so the decoder, which refers to both, is deleted before
  // them.
  const Disposable deleted([decoder] { WebPIDelete(decoder); });
  // The decoder reads as far as it is given, and keeps where it stopped.
  for (std::size_t given = 0;;) {
    if (WorkIsAbandoned()) RefusePicture(AbandonedDecoding);
    given = std::min(given + ChunkBytes, bytes.size());
    // Each call passes the file from its start, not just the new chunk: 150000 bytes are given as
    // 65536, then 131072, then 150000.
    const VP8StatusCode status = WebPIUpdate(decoder, DataOf(bytes), given);
    if (status == VP8_STATUS_OK) break;
    if (status != VP8_STATUS_SUSPENDED || given == bytes.size()) RefusePicture(Why(status));
  }
  return Bitmap::ShrunkToFit(std::move(bitmap), shownAt);
}

bool ShrinksAsItReads(std::string_view bytes) {
  WebPBitstreamFeatures features{};
  // A header that does not read gives false here, where `Decode` would throw.
  return WebPGetFeatures(DataOf(bytes), bytes.size(), &features) == VP8_STATUS_OK && features.format == Lossy &&
         !features.has_alpha;
}

}  // namespace Kelvane::Webp
