#pragma once

#include "engine/render/bitmap.hpp"
#include "engine/render/gpu/gpu_object.hpp"

namespace Kelvane {

/// `Mipmapped` is for bitmaps that are drawn much smaller than they are.
enum class Sampling { Nearest, Linear, Mipmapped };

/// A picture that shaders can sample; (0, 0) is its bottom left corner. It reaches the GPU when first bound.
class Texture {
 public:
  explicit Texture(Bitmap pixels, Sampling sampling = Sampling::Linear);
  /// An RGBA texture without pixels, for a RenderTarget to fill.
  explicit Texture(IVec2 size, Sampling sampling = Sampling::Linear);

  IVec2 Size() const { return _size; }
  /// Replaces a region, as when an atlas gains an entry.
  void Paste(const Bitmap& pixels, IVec2 corner);
  void Bind(int unit = 0) const;

 private:
  friend class RenderTarget;

  void Allocate() const;

  IVec2 _size;
  Sampling _sampling;
  Bitmap _pixels;
  mutable GpuObject _object{GpuObject::Kind::Texture};
  /// The rows from x up to y have changed since they were uploaded.
  mutable IVec2 _staleRows{0};
};

}  // namespace Kelvane
