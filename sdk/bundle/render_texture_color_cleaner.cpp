/*
 * Clears a video player's render target once, in Start; without a player or a target at that
 * moment nothing is cleared, and no later call tries again.
 */
#include "sdk/bundle/render_texture_color_cleaner.hpp"

#include "engine/render/gpu/gpu.hpp"
#include "engine/render/gpu/render_target.hpp"
#include "engine/render/video_player.hpp"

namespace Kelvane::Tovrik {

void RenderTextureColorCleaner::Describe(Type<RenderTextureColorCleaner>& type) {
  type.Bases<Component>();
  type.Field("_videoPlayer", &RenderTextureColorCleaner::_videoPlayer);
}

void RenderTextureColorCleaner::Start() {
  RenderTarget* target = _videoPlayer ? _videoPlayer->Target() : nullptr;
  if (!target) return;
  // Declared ahead of Bind, so that the target bound until now is the one kept.
  const Gpu::KeptTarget kept;
  target->Bind();
  Gpu::Clear({0, 0, 0, 0});
}

}  // namespace Kelvane::Tovrik
