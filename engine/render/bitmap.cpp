#include "engine/render/bitmap.hpp"

#include <algorithm>
#include <memory>
#include <vector>

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

#include "engine/async/worker.hpp"
#include "engine/base/errors.hpp"
#include "engine/render/jpeg.hpp"
#include "engine/render/picture_limits.hpp"
#include "engine/render/png.hpp"
#include "engine/render/row_shrinker.hpp"
#include "engine/render/svg.hpp"
#include "engine/render/webp.hpp"
#include "engine/render/whole_decodes.hpp"

namespace Kelvane {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// Pictures are also decoded on the engine's workers, where SDL keeps its last error for each thread.
[[maybe_unused]] const bool cleansUp = Detail::AtWorkerThreadEnd(SDL_TLSCleanup);

Surface Own(SDL_Surface* surface) {
  if (!surface) RefusePicture(SDL_GetError());
  return {surface, SDL_FreeSurface};
}

/// SDL keeps the top row first.
std::uint8_t* RowOf(SDL_Surface& surface, int y) {
  return static_cast<std::uint8_t*>(surface.pixels) + static_cast<std::ptrdiff_t>(surface.h - 1 - y) * surface.pitch;
}

}  // namespace

void RefusePicture(std::string_view why) { throw Error(fmt::format("The picture cannot be read: {}", why)); }

Bitmap::Bitmap(IVec2 size, PixelFormat format, std::uint8_t fill) : _size(size), _format(format) {
  if (size.x < 0 || size.y < 0) throw ArgumentError("A bitmap cannot have a negative size");
  _bytes.assign(RowLength() * size.y, fill);
}

Bitmap Bitmap::Decode(std::string_view bytes, IVec2 shownAt) {
  // Whatever the picture comes from, its size is checked before its decoder allocates anything, and it goes to the
  // decoder of the kind that was checked, not to one that guesses the kind again.
  if (const std::optional<std::string> fault = PictureLimits::Fault(bytes)) RefusePicture(*fault);
  // JPEG, most PNG and lossy WebP files shrink as they are read; the others are held whole a while.
  const bool shrinks = shownAt.x > 0 && shownAt.y > 0 &&
                       (PictureLimits::IsJpeg(bytes) || (PictureLimits::IsPng(bytes) && Png::ShrinksAsItReads(bytes)) ||
                        (PictureLimits::IsWebp(bytes) && Webp::ShrinksAsItReads(bytes)));
  const auto [width, height] =
      PictureLimits::IsSvg(bytes) ? *PictureLimits::SvgSizeOf(bytes) : *PictureLimits::SizeOf(bytes);
  const WholeDecode turn(shrinks ? 0 : width * height);
  // Their own decoders bound their work, stop once nobody waits, and shrink the picture as they go where they can.
  if (PictureLimits::IsJpeg(bytes)) return Jpeg::Decode(bytes, shownAt);
  if (PictureLimits::IsPng(bytes)) return Png::Decode(bytes, shownAt);
  if (PictureLimits::IsWebp(bytes)) return Webp::Decode(bytes, shownAt);
  return Svg::Decode(bytes);
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
  if (_format != PixelFormat::Rgba) throw ArgumentError("Only an RGBA bitmap can be saved");
  const auto straight = Own(SDL_CreateRGBSurfaceWithFormat(0, _size.x, _size.y, 32, SDL_PIXELFORMAT_RGBA32));
  for (int y = 0; y < _size.y; ++y) {
    std::uint8_t* target = RowOf(*straight, y);
    const auto row = Row(y);
    for (std::size_t red = 0; red < row.size(); red += 4) {
      const int alpha = row[red + 3];
      for (std::size_t channel = red; channel < red + 3; ++channel) {
        target[channel] = std::min(255, row[channel] * 255 / std::max(alpha, 1));
      }
      target[red + 3] = alpha;
    }
  }
  if (IMG_SavePNG(straight.get(), file.c_str()) != 0) {
    throw Error(fmt::format("Cannot write {}: {}", file.string(), SDL_GetError()));
  }
}

std::span<std::uint8_t> Bitmap::Row(int y) { return Bytes().subspan(RowLength() * y, RowLength()); }

std::span<const std::uint8_t> Bitmap::Row(int y) const { return Bytes().subspan(RowLength() * y, RowLength()); }

Color Bitmap::At(IVec2 pixel) const {
  const auto bytes = Row(pixel.y).subspan(static_cast<std::size_t>(pixel.x) * 4, 4);
  return {bytes[0] / 255.f, bytes[1] / 255.f, bytes[2] / 255.f, bytes[3] / 255.f};
}

Bitmap Bitmap::Halved() const {
  const int depth = static_cast<int>(_format);
  Bitmap half(glm::max(_size / 2, 1), _format);
  for (int y = 0; y < half._size.y; ++y) {
    const std::uint8_t* lower = Row(2 * y).data();
    const std::uint8_t* upper = Row(std::min(2 * y + 1, _size.y - 1)).data();
    std::uint8_t* mean = half.Row(y).data();
    for (int x = 0; x < half._size.x; ++x) {
      const int left = 2 * x * depth;
      const int right = std::min(2 * x + 1, _size.x - 1) * depth;
      for (int byte = 0; byte < depth; ++byte) {
        *mean++ = (lower[left + byte] + lower[right + byte] + upper[left + byte] + upper[right + byte] + 2) / 4;
      }
    }
  }
  return half;
}

Bitmap Bitmap::ShrunkToFit(Bitmap bitmap, IVec2 most) {
  const IVec2 fitted = RowShrinker::Fitted(bitmap._size, most);
  if (fitted == bitmap._size) return bitmap;
  RowShrinker shrinker(bitmap._size, fitted, bitmap._format);
  for (int y = 0; y < bitmap._size.y; ++y) shrinker.Add(y, bitmap.Row(y));
  return shrinker.Take();
}

void Bitmap::Paste(const Bitmap& source, IVec2 corner) {
  const IVec2 end = corner + source._size;
  if (source._format != _format || corner.x < 0 || corner.y < 0 || end.x > _size.x || end.y > _size.y) {
    throw ArgumentError("The pasted bitmap does not fit");
  }
  const int offset = corner.x * static_cast<int>(_format);
  for (int y = 0; y < source._size.y; ++y) std::ranges::copy(source.Row(y), Row(corner.y + y).begin() + offset);
}

}  // namespace Kelvane
