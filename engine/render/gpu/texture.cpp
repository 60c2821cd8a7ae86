/*
 * Holds a picture's pixels in memory and brings the GPU's copy up to date at each `Bind`. `Paste`
 * changes the pixels and widens the span of stale rows, without touching the GPU. `Bind` makes the
 * object if this context has none, uploads the stale rows, makes the smaller levels at once or in
 * a later frame, and may then drop the pixels.
 */
#include "engine/render/gpu/texture.hpp"

#include <algorithm>
#include <bit>
#include <utility>

#include <GLES3/gl3.h>

#include "engine/async/frame_loop.hpp"
#include "engine/async/time.hpp"
#include "engine/render/gpu/gpu.hpp"

namespace Kelvane {
namespace {

GLenum LayoutOf(PixelFormat format) { return format == PixelFormat::Grey ? GL_RED : GL_RGBA; }

/// Every level that sampling may read, so that the driver lays them out once rather than again for each new one.
void DefineLevels(IVec2 size, GLenum layout, bool mipmapped) {
  // One level for each halving down to a single pixel: 300 by 20 has bit_width(300) = 9 levels,
  // from 300 wide down to 1. The storage is fixed from then on, so `UploadMipmaps` must keep to
  // these sizes.
  const int levels = mipmapped ? static_cast<int>(std::bit_width(static_cast<unsigned>(std::max(size.x, size.y)))) : 1;
  glTexStorage2D(GL_TEXTURE_2D, std::max(levels, 1), layout == GL_RED ? GL_R8 : GL_RGBA8, std::max(size.x, 1),
                 std::max(size.y, 1));
}

void Upload(int level, IVec2 size, GLenum layout, const void* bytes) {
  glTexSubImage2D(GL_TEXTURE_2D, level, 0, 0, size.x, size.y, layout, GL_UNSIGNED_BYTE, bytes);
}

/// Made here, because a software rasteriser compiles and runs shaders to make them.
void UploadMipmaps(const Bitmap& pixels, int level = 1) {
  if (pixels.Size() == IVec2{1}) return;
  const Bitmap half = pixels.Halved();
  Upload(level, half.Size(), LayoutOf(half.Format()), half.Bytes().data());
  UploadMipmaps(half, level + 1);
}

/// Both, as one span of rows; an empty one is {0, 0}.
IVec2 Union(IVec2 rows, IVec2 more) {
  // The rows between the two are taken in as well: {19, 31} and {100, 110} give {19, 110}.
  return rows.y == 0 ? more : IVec2{std::min(rows.x, more.x), std::max(rows.y, more.y)};
}

}  // namespace

Texture::Texture(Bitmap pixels, Sampling sampling) : Texture(std::move(pixels), sampling, false) {}

Texture::Texture(Bitmap pixels, Sampling sampling, bool uploadsPasted)
    : _size(pixels.Size()),
      _sampling(sampling),
      _format(pixels.Format()),
      _pixels(std::move(pixels)),
      _uploadsPasted(uploadsPasted) {}

Texture::Texture(IVec2 size, Sampling sampling) : _size(size), _sampling(sampling), _format(PixelFormat::Rgba) {}

Texture Texture::Blank(IVec2 size, PixelFormat format, Sampling sampling) {
  return Texture(Bitmap(size, format), sampling, true);
}

void Texture::Paste(const Bitmap& pixels, IVec2 corner) {
  _pixels.Paste(pixels, corner);
  const int margin = _uploadsPasted ? 1 : 0;
  // In a blank texture 256 rows high, ten rows pasted at 20 give {19, 31}; at the edges the margin
  // is cut off.
  const IVec2 rows{std::max(corner.y - margin, 0), std::min(corner.y + pixels.Size().y + margin, _size.y)};
  _staleRows = Union(_staleRows, rows);
  if (_uploadsPasted) _pastedRows = Union(_pastedRows, rows);
}

void Texture::Bind(int unit) const {
  const Gpu::DriverCall call;
  const bool isNew = _object.Create();
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, _object.Name());
  if (isNew) Allocate();

  const bool mipmapped = _sampling == Sampling::Mipmapped;
  if (const IVec2 rows = std::exchange(_staleRows, IVec2{0}); rows.y > rows.x) {
    // GL's default alignment of 4 would step 8 bytes for a grey row of 5 pixels, which has only 5.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, rows.x, _size.x, rows.y - rows.x, LayoutOf(_format), GL_UNSIGNED_BYTE,
                    _pixels.Row(rows.x).data());
    if (mipmapped && isNew && FrameLoop::Exists()) {
      _mipmapsAfter = Time::FrameCount();
      // Sampling must stay on the full size while the smaller levels hold nothing defined.
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    } else if (mipmapped && !_mipmapsAfter) {
      UploadMipmaps(_pixels);
    }
  }
  // Another bind in the same frame still waits: after a first upload in frame 7, the levels are
  // made at the next bind in a later frame, from the pixels as they are then, so pastes made
  // meanwhile are included.
  if (_mipmapsAfter && Time::FrameCount() != *_mipmapsAfter) {
    _mipmapsAfter.reset();
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    UploadMipmaps(_pixels);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 1000);
  }
  if (_letsPixelsGo && !_mipmapsAfter && _staleRows.y == 0 && !_pixels.Bytes().empty()) _pixels = {};
}

// A texture not yet bound is not lost, as it still holds its pixels.
bool Texture::IsLost() const { return _letsPixelsGo && _pixels.Bytes().empty() && (_isEmpty || !_object.IsCurrent()); }

void Texture::Allocate() const {
  DefineLevels(_size, LayoutOf(_format), _sampling == Sampling::Mipmapped);
  const GLint filter = _sampling == Sampling::Nearest ? GL_NEAREST : GL_LINEAR;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                  _sampling == Sampling::Mipmapped ? GL_LINEAR_MIPMAP_NEAREST : filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // A new object, perhaps in a new context, holds nothing yet.
  _isEmpty = _letsPixelsGo && _pixels.Bytes().empty();
  _staleRows = _uploadsPasted ? _pastedRows : IVec2{0, _isEmpty ? 0 : _size.y};
}

}  // namespace Kelvane
