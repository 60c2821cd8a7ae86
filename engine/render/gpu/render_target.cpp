/*
 * Draws into an off-screen framebuffer, then copies or reads the result. The first `Bind` in a
 * context makes the framebuffer and attaches its storage, a texture when plain and a renderbuffer
 * when multisampled; later ones bind it and set the viewport. A target must be bound before it is
 * copied from, since its framebuffer name is 0 until then, which GL takes for the window.
 */
#include "engine/render/gpu/render_target.hpp"

#include <GLES3/gl3.h>

#include "engine/render/gpu/gpu.hpp"

namespace Kelvane {
namespace {

constexpr int SampleCount = 4;

void Blit(GLuint source, IVec2 size, IVec2 corner, IVec2 end) {
  const Gpu::DriverCall call;
  glDisable(GL_SCISSOR_TEST);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
  // Equal sizes copy pixel for pixel: 640 by 480 put at (10, 20) ends at (650, 500), and the
  // difference is the source's size again.
  glBlitFramebuffer(0, 0, size.x, size.y, corner.x, corner.y, end.x, end.y, GL_COLOR_BUFFER_BIT,
                    end - corner == size ? GL_NEAREST : GL_LINEAR);
}

}  // namespace

RenderTarget::RenderTarget(IVec2 size, RenderTargetOptions options)
    : _options(options), _texture(std::make_shared<Texture>(glm::max(size, 1), options.TextureSampling)) {}

void RenderTarget::Bind() {
  const bool isNew = _framebuffer.Create();
  if (isNew && !_options.Multisampled) _texture->Bind();

  const Gpu::DriverCall call;
  glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Name());
  glViewport(0, 0, Size().x, Size().y);
  if (!isNew) return;

  if (_options.Multisampled) {
    AttachStorage(_samples, GL_RGBA8, GL_COLOR_ATTACHMENT0);
  } else {
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _texture->_object.Name(), 0);
  }
  if (_options.HasDepth) AttachStorage(_depth, GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT);
}

void RenderTarget::AttachStorage(GpuObject& buffer, unsigned format, unsigned attachment) const {
  buffer.Create();
  glBindRenderbuffer(GL_RENDERBUFFER, buffer.Name());
  // Colour and depth get the same sample count, as a framebuffer with mixed counts is incomplete.
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, _options.Multisampled ? SampleCount : 0, format, Size().x,
                                   Size().y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Name());
}

void RenderTarget::CopyTo(RenderTarget& target) {
  target.Bind();
  Blit(_framebuffer.Name(), Size(), {0, 0}, target.Size());
}

void RenderTarget::CopyToWindow(IVec2 corner) {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  if (corner != IVec2{0}) Gpu::Clear({0, 0, 0, 1});
  Blit(_framebuffer.Name(), Size(), corner, corner + Size());
}

Bitmap RenderTarget::Read() {
  // `CopyTo` leaves its source bound for reading, so this target must be bound again first.
  Bind();
  const Gpu::DriverCall call;
  Bitmap pixels(Size());
  glReadPixels(0, 0, Size().x, Size().y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.Bytes().data());
  return pixels;
}

}  // namespace Kelvane
