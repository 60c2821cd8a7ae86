#pragma once

#include <cstdint>
#include <optional>

#include "engine/render/bitmap.hpp"
#include "engine/render/gpu/gpu_object.hpp"

namespace Kelvane {

/// `Mipmapped` is for bitmaps that are drawn much smaller than they are. Inside a frame loop, the smaller levels of
/// one first uploaded in a frame are made at a bind in a later frame, so that they cost no start its first frame; until
/// then it samples its full size.
enum class Sampling { Nearest, Linear, Mipmapped };

/// A picture that shaders can sample; (0, 0) is its bottom left corner. It reaches the GPU when first bound.
class Texture {
 public:
  explicit Texture(Bitmap pixels, Sampling sampling = Sampling::Linear);
  /// An RGBA texture without pixels, for a RenderTarget to fill.
  explicit Texture(IVec2 size, Sampling sampling = Sampling::Linear);
  /// Of `format`, every pixel 0, for an atlas to paste into: only the rows pasted reach the GPU, with a row around
  /// them, so that a texture that fills slowly is not uploaded whole.
  static Texture Blank(IVec2 size, PixelFormat format, Sampling sampling = Sampling::Linear);

  IVec2 Size() const { return _size; }
  /// Replaces a region, as when an atlas gains an entry.
  void Paste(const Bitmap& pixels, IVec2 corner);
  void Bind(int unit = 0) const;

  /// Lets its pixels go once they and its smaller levels are on the GPU, which then holds the only copy. For an owner
  /// that can make them again: a texture that is bound in a later context has nothing to draw until it is remade.
  void LetPixelsGoOnceUploaded() { _letsPixelsGo = true; }
  /// Whether its pixels have gone to an earlier context only, so that it has nothing to draw here.
  bool IsLost() const;

 private:
  friend class RenderTarget;

  Texture(Bitmap pixels, Sampling sampling, bool uploadsPasted);

  void Allocate() const;

  IVec2 _size;
  Sampling _sampling;
  PixelFormat _format;
  mutable Bitmap _pixels;
  bool _letsPixelsGo = false;
  /// Made in a later context than its pixels went to, with nothing in it.
  mutable bool _isEmpty = false;
  /// Pasted rows carry a margin of one, the only rows beyond them that sampling them reads.
  bool _uploadsPasted = false;
  mutable GpuObject _object{GpuObject::Kind::Texture};
  /// The frame whose bind uploaded it first, while its smaller levels are still to be made.
  mutable std::optional<std::int64_t> _mipmapsAfter;
  /// The rows from x up to y have changed since they were uploaded.
  mutable IVec2 _staleRows{0};
  /// Of a blank texture: the rows that have been pasted, from x up to y, margins included.
  IVec2 _pastedRows{0};
};

}  // namespace Kelvane
