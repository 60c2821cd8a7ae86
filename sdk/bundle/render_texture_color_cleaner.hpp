#pragma once

#include "engine/scene/component.hpp"
#include "engine/scene/ref.hpp"

namespace Kelvane {
class VideoPlayer;
}

namespace Kelvane::Tovrik {

/// Clears its video player's picture to transparent black as it starts, so that what the picture held before never
/// shows ahead of the video's first frame.
class RenderTextureColorCleaner final : public Component {
 public:
  static void Describe(Type<RenderTextureColorCleaner>& type);

 protected:
  void Start() override;

 private:
  Ref<VideoPlayer> _videoPlayer;
};

}  // namespace Kelvane::Tovrik
