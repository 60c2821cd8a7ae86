#pragma once

#include "engine/host/host.hpp"
#include "engine/scene/component.hpp"

namespace Kelvane::Zovavod {

class IVideoPlayer {
 public:
  virtual ~IVideoPlayer() = default;

  virtual void StepForward() = 0;
  virtual void Stop() = 0;
  virtual void Play() = 0;
};

/// Restarts a video when the app regains focus, because the platform drops its picture meanwhile.
class VideoPlayerFocusProcessor final : public Component {
 public:
  static void Describe(Type<VideoPlayerFocusProcessor>& type) {
    type.Bases<Component>();
    type.Field("_videoPlayer", &VideoPlayerFocusProcessor::_videoPlayer);
  }

 protected:
  void Awake() override {
    Own(Host::Current().OnFocusChanged().Subscribe([this](bool focused) {
      if (!focused) return;
      _videoPlayer->StepForward();
      _videoPlayer->Stop();
      _videoPlayer->Play();
    }));
  }

 private:
  Ref<IVideoPlayer> _videoPlayer;
};

}  // namespace Kelvane::Zovavod
