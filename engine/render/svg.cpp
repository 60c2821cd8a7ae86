#include "engine/render/svg.hpp"

#include <algorithm>
#include <climits>
#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

#include "engine/async/worker.hpp"
#include "engine/render/picture_limits.hpp"
#include "engine/render/svg_root.hpp"

namespace Kelvane::Svg {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// Drawing a band costs about this many shape pixels for each shape and number that its reading costs.
constexpr long long ShapePixelsPerReading = 4'000;
/// So that each band's reading is at most about a twentieth of its drawing.
constexpr long long ReadingShare = 20;
constexpr int LeastBandRows = 64;

/// The document drawn at most `size` with its shape kept, as the decoder sizes it.
Surface Drawn(std::string_view document, IVec2 size) {
  SDL_RWops* source = SDL_RWFromConstMem(document.data(), static_cast<int>(document.size()));
  SDL_Surface* loaded = IMG_LoadSizedSVG_RW(source, size.x, size.y);
  SDL_RWclose(source);
  if (!loaded) RefusePicture(SDL_GetError());
  Surface drawn(loaded, SDL_FreeSurface);
  Surface straight(SDL_ConvertSurfaceFormat(drawn.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
  if (!straight) RefusePicture(SDL_GetError());
  return straight;
}

/// Copies the surface's first `rows`, the top one first, premultiplied into the bitmap's rows from `top` down; of a
/// surface larger than that, only what fits.
void Paste(const SDL_Surface& surface, int rows, Bitmap& bitmap, int top) {
  const int columns = std::min(surface.w, bitmap.Size().x);
  for (int y = 0; y < std::min(surface.h, rows) && top - y >= 0; ++y) {
    const auto* source =
        static_cast<const std::uint8_t*>(surface.pixels) + static_cast<std::ptrdiff_t>(y) * surface.pitch;
    std::uint8_t* row = bitmap.Row(top - y).data();
    for (int x = 0; x < columns * 4; x += 4) {
      const std::uint8_t alpha = source[x + 3];
      for (int channel = x; channel < x + 3; ++channel) row[channel] = source[channel] * alpha / 255;
      row[x + 3] = alpha;
    }
  }
}

/// How the document's user space lies on the drawn picture: a point's pixel is (point − `Origin`) × `Scale`, which
/// the decoder works out from the root's size and view box, then scales to fit the size it is asked for.
struct Placing {
  glm::dvec2 Origin{0}, Scale{1};
  IVec2 Size{0};
};

/// How the decoder places the whole document when asked for `asked`, or nothing when bands would not draw it as it.
std::optional<Placing> PlacingOf(std::string_view bytes, IVec2 asked) {
  const std::optional<SvgRoot> root = SvgRoot::Of(bytes);
  if (!root) return std::nullopt;
  const std::string_view rest = bytes.substr(root->End);
  // Percentages are of the view box, which a band narrows, and an inner <svg> sets the root's size again.
  if (rest.find('%') != std::string_view::npos || rest.find("<svg") != std::string_view::npos) return std::nullopt;
  std::optional<double> width, height;
  if (const auto text = root->Attribute("width")) width = SvgRoot::Pixels(*text);
  if (const auto text = root->Attribute("height")) height = SvgRoot::Pixels(*text);
  Placing placing;
  if (root->Attribute("viewBox")) {
    const auto box = root->ViewBox();
    if (!box || (*box)[2] <= 0 || (*box)[3] <= 0) return std::nullopt;
    if (!width) width = (*box)[2];
    if (!height) height = (*box)[3];
    placing.Origin = {(*box)[0], (*box)[1]};
    placing.Scale = {*width / (*box)[2], *height / (*box)[3]};
    // The decoder stretches the view box over the size unless told to keep its shape, which a band cannot follow.
    const auto aspect = root->Attribute("preserveAspectRatio");
    if (aspect && aspect->find("none") == std::string_view::npos && placing.Scale.x != placing.Scale.y)
      return std::nullopt;
  }
  if (!width || !height || *width <= 0 || *height <= 0) return std::nullopt;
  // The decoder scales its picture in single precision to fit what it is asked for, and rounds its size up.
  const auto drawnWidth = static_cast<float>(*width), drawnHeight = static_cast<float>(*height);
  const float fit = std::min(static_cast<float>(asked.x) / drawnWidth, static_cast<float>(asked.y) / drawnHeight);
  placing.Scale *= static_cast<double>(fit);
  placing.Size = {static_cast<int>(std::ceil(drawnWidth * fit)), static_cast<int>(std::ceil(drawnHeight * fit))};
  return placing;
}

/// The document with its root tag sized to the band of `rows` from `top`, counted from the picture's top, and its
/// view box narrowed to the band and stretched over it, so that the band's pixels are the whole picture's.
std::string BandOf(std::string_view bytes, const Placing& placing, int top, int rows) {
  const SvgRoot root = *SvgRoot::Of(bytes);
  std::string rest(root.Tag.substr(4));
  for (const std::string_view name : {"width", "height", "viewBox", "preserveAspectRatio"}) {
    for (;;) {
      const auto at = SvgRoot{.Tag = rest}.AttributeAt(name);
      if (!at) break;
      rest.erase(at->first, at->second - at->first);
    }
  }
  const int width = placing.Size.x;
  return fmt::format(R"({}<svg width="{}" height="{}" viewBox="{} {} {} {}" preserveAspectRatio="none"{}{})",
                     bytes.substr(0, root.Start), width, rows, placing.Origin.x,
                     placing.Origin.y + top / placing.Scale.y, width / placing.Scale.x, rows / placing.Scale.y, rest,
                     bytes.substr(root.End));
}

}  // namespace

Bitmap Decode(std::string_view bytes) { return Decode(bytes, BandRowsFor(bytes)); }

Bitmap Decode(std::string_view bytes, int bandRows) {
  const auto size = PictureLimits::SvgSizeOf(bytes);
  if (!size) RefusePicture("the picture's header does not read");
  // At the size that was checked, whatever else the document says.
  const IVec2 asked(static_cast<int>(size->first), static_cast<int>(size->second));
  const std::optional<Placing> placing = bandRows < asked.y ? PlacingOf(bytes, asked) : std::nullopt;
  if (!placing) {
    if (WorkIsAbandoned()) RefusePicture(AbandonedDecoding);
    const Surface whole = Drawn(bytes, asked);
    Bitmap bitmap({whole->w, whole->h});
    Paste(*whole, whole->h, bitmap, whole->h - 1);
    return bitmap;
  }
  Bitmap bitmap(placing->Size);
  for (int top = 0; top < placing->Size.y; top += bandRows) {
    if (WorkIsAbandoned()) RefusePicture(AbandonedDecoding);
    const int rows = std::min(bandRows, placing->Size.y - top);
    const Surface band = Drawn(BandOf(bytes, *placing, top, rows), {placing->Size.x, rows});
    Paste(*band, rows, bitmap, placing->Size.y - 1 - top);
  }
  return bitmap;
}

int BandRowsFor(std::string_view bytes) {
  const auto [shapes, numbers] = PictureLimits::SvgWorkOf(bytes);
  const auto size = PictureLimits::SvgSizeOf(bytes);
  if (!size || size->first <= 0 || shapes == 0) return INT_MAX;
  const long long rows = ReadingShare * ShapePixelsPerReading * (shapes + numbers) / (shapes * size->first);
  return static_cast<int>(std::clamp<long long>(rows, LeastBandRows, INT_MAX));
}

}  // namespace Kelvane::Svg
