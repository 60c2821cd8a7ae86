/*
 * Lends voices to sounds and gets them back when the last copy of a handle goes. Handles refer to
 * the pool only weakly, so a voice still out does not keep the pool alive. Muting reaches idle and
 * lent voices at once, and new ones when they are taken.
 */
#include "core/audio/audio_service_sources_controller.hpp"

#include <algorithm>

namespace Kelvane::Core {
namespace {

constexpr float ClipFadeIn = 0.1f;

}  // namespace

AudioServiceSourcesController::AudioServiceSourcesController(const CategorySettings& category) {
  PreparePool(category.InitialPoolSize, category.SingleMode ? 1 : category.MaxPoolSize);
}

void AudioServiceSourcesController::PreparePool(int count, int cap) {
  _pool->Cap = cap;
  // At least one voice is added even when there are enough: asking for 4 with 4 present makes 5.
  // The cap removes nothing here; it acts when a voice comes back.
  const int missing = std::max(1, count - int(_pool->Idle.size() + _pool->Out.size()));
  for (int added = 0; added < missing; ++added) _pool->Idle.push_back(std::make_shared<Voice>());
}

std::shared_ptr<Voice> AudioServiceSourcesController::Take() {
  if (_pool->Idle.empty()) _pool->Idle.push_back(std::make_shared<Voice>());
  std::shared_ptr<Voice> voice = _pool->Idle.front();
  _pool->Idle.pop_front();
  _pool->Out.push_back(voice);
  voice->SetMuted(_pool->Muted);
  // The taker's handle gives the voice back to the pool, if the pool is still there, when its last copy goes.
  return {voice.get(), [pool = std::weak_ptr(_pool), voice](Voice*) {
            if (const auto alive = pool.lock()) alive->Push(voice);
          }};
}

void AudioServiceSourcesController::Pool::Push(const std::shared_ptr<Voice>& voice) {
  // Counted while the voice is still out.
  const int total = int(Out.size() + Idle.size());
  std::erase(Out, voice);
  // With a cap of 2, two voices out and one idle, the total is 3, so the returning voice is
  // dropped and 2 remain.
  if (Cap > 0 && total > Cap) return;
  Idle.push_front(voice);
}

void AudioServiceSourcesController::SetMuted(bool muted) {
  _pool->Muted = muted;
  for (const auto& voice : _pool->Idle) voice->SetMuted(muted);
  for (const auto& voice : _pool->Out) voice->SetMuted(muted);
}

Task<std::shared_ptr<SoundDescriptor>> AudioServiceSourcesController::PlaySound(Voice::Clip clip,
                                                                                CategoryPropertyProvider properties,
                                                                                CancellationToken token) {
  properties.FadeInTime = ClipFadeIn;
  auto descriptor = std::make_shared<SoundDescriptor>(Take(), std::move(clip), properties);
  co_await descriptor->Play(std::move(token));
  co_return descriptor;
}

}  // namespace Kelvane::Core
