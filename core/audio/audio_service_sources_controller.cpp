#include "core/audio/audio_service_sources_controller.hpp"

namespace Kelvane::Core {
namespace {

bool IsIdle(const std::shared_ptr<Voice>& voice) { return voice.use_count() == 1; }

}  // namespace

AudioServiceSourcesController::AudioServiceSourcesController(const CategorySettings& category)
    : _cap(category.SingleMode ? 1 : category.MaxPoolSize) {
  for (int count = 0; count < category.InitialPoolSize; ++count) _voices.push_back(std::make_shared<Voice>());
}

std::shared_ptr<Voice> AudioServiceSourcesController::Take() {
  const auto idle = std::ranges::find_if(_voices, IsIdle);
  const auto voice = idle != _voices.end() ? *idle : _voices.emplace_back(std::make_shared<Voice>());
  voice->SetMuted(_muted);

  auto surplus = _cap > 0 ? std::ssize(_voices) - _cap : 0;
  std::erase_if(_voices, [&](const auto& other) { return IsIdle(other) && surplus-- > 0; });
  return voice;
}

void AudioServiceSourcesController::SetMuted(bool muted) {
  _muted = muted;
  for (const auto& voice : _voices) voice->SetMuted(muted);
}

}  // namespace Kelvane::Core
