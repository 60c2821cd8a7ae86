/*
 * Sets GL's drawing state, clears the bound target, and holds the drawing counters. Apply sets
 * each capability it handles on or off every time, so its caller inherits no blending or
 * scissoring from an earlier draw. The clearing functions go through it too.
 */
#include "engine/render/gpu/gpu.hpp"

#include <string_view>

#include <GLES3/gl3.h>

namespace Kelvane::Gpu {
namespace {

void Switch(GLenum capability, bool on) { (on ? glEnable : glDisable)(capability); }

}  // namespace

void Apply(const DrawState& state) {
  Switch(GL_BLEND, state.Blending != Blend::Opaque);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  const GLboolean color = state.WritesColor ? GL_TRUE : GL_FALSE;
  glColorMask(color, color, color, color);

  Switch(GL_DEPTH_TEST, state.DepthUse != Depth::Ignore);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(state.DepthUse == Depth::TestAndWrite);

  Switch(GL_CULL_FACE, state.CullBackFaces);
  glFrontFace(GL_CW);

  // A fragment passes only where the stencil is 0 and then raises it, so a second one at that
  // pixel is dropped until the stencil is cleared.
  Switch(GL_STENCIL_TEST, state.OncePerPixel);
  glStencilFunc(GL_EQUAL, 0, ~0u);
  glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);

  Switch(GL_SCISSOR_TEST, state.Scissor.has_value());
  if (state.Scissor) {
    const IVec2 corner = glm::round(state.Scissor->Min);
    // Each edge is rounded by itself, so 0.4 to 2.6 becomes 0 to 3, and neighbours that share an
    // edge still meet. GL refuses a negative size, hence the floor of 0.
    const IVec2 size = glm::max(IVec2(glm::round(state.Scissor->Max)) - corner, 0);
    glScissor(corner.x, corner.y, size.x, size.y);
  }
}

void Clear(Color color) {
  const DriverCall call;
  // glClear obeys the depth mask, so depth writing has to be on.
  Apply({.DepthUse = Depth::TestAndWrite});
  // Colours are stored premultiplied: white at alpha 0.5 clears to 0.5 in every channel.
  glClearColor(color.R * color.A, color.G * color.A, color.B * color.A, color.A);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void ClearDepth() {
  const DriverCall call;
  Apply({.DepthUse = Depth::TestAndWrite});
  glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

// Binding a framebuffer does not change the viewport in GL, so both are remembered and put back.
KeptTarget::KeptTarget() {
  const DriverCall call;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &_framebuffer);
  glGetIntegerv(GL_VIEWPORT, _viewport);
}

KeptTarget::~KeptTarget() {
  const DriverCall call;
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(_framebuffer));
  glViewport(_viewport[0], _viewport[1], _viewport[2], _viewport[3]);
}

void Finish() {
  const DriverCall call;
  glFinish();
}

bool IsSoftware() {
  const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  return name.starts_with("llvmpipe") || name.starts_with("softpipe");
}

DrawStatistics& Statistics() {
  static DrawStatistics statistics;
  return statistics;
}

}  // namespace Kelvane::Gpu
