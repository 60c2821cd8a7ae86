#include "engine/render/gpu/texture.hpp"

#include <utility>

#include <GLES3/gl3.h>

#include "engine/render/gpu/gpu.hpp"

namespace Kelvane {
namespace {

GLenum LayoutOf(const Bitmap& pixels) { return pixels.Format() == PixelFormat::Grey ? GL_RED : GL_RGBA; }

void Define(int level, IVec2 size, GLenum layout, const void* bytes) {
  glTexImage2D(GL_TEXTURE_2D, level, layout == GL_RED ? GL_R8 : GL_RGBA8, size.x, size.y, 0, layout, GL_UNSIGNED_BYTE,
               bytes);
}

/// Made here, because a software rasteriser compiles and runs shaders to make them.
void UploadMipmaps(const Bitmap& pixels, int level = 1) {
  if (pixels.Size() == IVec2{1}) return;
  const Bitmap half = pixels.Halved();
  Define(level, half.Size(), LayoutOf(half), half.Bytes().data());
  UploadMipmaps(half, level + 1);
}

}  // namespace

Texture::Texture(Bitmap pixels, Sampling sampling)
    : _size(pixels.Size()), _sampling(sampling), _pixels(std::move(pixels)) {}

Texture::Texture(IVec2 size, Sampling sampling) : _size(size), _sampling(sampling) {}

void Texture::Paste(const Bitmap& pixels, IVec2 corner) {
  _pixels.Paste(pixels, corner);
  const IVec2 rows{corner.y, corner.y + pixels.Size().y};
  _staleRows = _staleRows.y == 0 ? rows : IVec2{std::min(rows.x, _staleRows.x), std::max(rows.y, _staleRows.y)};
}

void Texture::Bind(int unit) const {
  const Gpu::DriverCall call;
  const bool isNew = _object.Create();
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, _object.Name());
  if (isNew) Allocate();

  if (const IVec2 rows = std::exchange(_staleRows, IVec2{0}); rows.y > rows.x) {
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, rows.x, _size.x, rows.y - rows.x, LayoutOf(_pixels), GL_UNSIGNED_BYTE,
                    _pixels.Row(rows.x).data());
    if (_sampling == Sampling::Mipmapped) UploadMipmaps(_pixels);
  }
}

void Texture::Allocate() const {
  Define(0, _size, LayoutOf(_pixels), nullptr);
  const GLint filter = _sampling == Sampling::Nearest ? GL_NEAREST : GL_LINEAR;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                  _sampling == Sampling::Mipmapped ? GL_LINEAR_MIPMAP_NEAREST : filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  _staleRows = {0, _pixels.Size().y};
}

}  // namespace Kelvane
