#pragma once

#include <memory>

#include "engine/render/gpu/texture.hpp"

namespace Kelvane {

struct RenderTargetOptions {
  bool HasDepth = false;
  /// A multisampled target cannot be sampled or read: copy it to a plain one of its size first.
  bool Multisampled = false;
  Sampling TextureSampling = Sampling::Linear;
};

/// A surface to draw on, whose picture is a texture afterwards.
class RenderTarget {
 public:
  explicit RenderTarget(IVec2 size, RenderTargetOptions options = {});

  IVec2 Size() const { return _texture->Size(); }
  const std::shared_ptr<Texture>& Picture() const { return _texture; }

  /// Sends the following draws here.
  void Bind();
  /// Stretches the picture over all of `target`, and leaves that bound.
  void CopyTo(RenderTarget& target);
  /// Puts the picture on the window's back buffer, with black around it.
  void CopyToWindow(IVec2 corner);
  Bitmap Read();

 private:
  void AttachStorage(GpuObject& buffer, unsigned format, unsigned attachment) const;

  RenderTargetOptions _options;
  std::shared_ptr<Texture> _texture;
  GpuObject _framebuffer{GpuObject::Kind::Framebuffer};
  GpuObject _samples{GpuObject::Kind::Renderbuffer};
  GpuObject _depth{GpuObject::Kind::Renderbuffer};
};

}  // namespace Kelvane
