/*
 * Runs each preload as a chain of attempts. An attempt waits for an update, loads the clip, and
 * then either hands it to the memory manager or cancels its task, waits and registers the key
 * again. The task map is the state they share: a key stays in it through all its attempts, and the
 * category counts as preloaded once the map is empty.
 */
#include "core/audio/audio_service_preloads_controller.hpp"

#include "core/audio/audio_memory_manager.hpp"
#include "engine/assets/assets.hpp"
#include "engine/async/waits.hpp"
#include "engine/audio/audio_clip.hpp"

namespace Kelvane::Core {

AudioServicePreloadsController::AudioServicePreloadsController(const CategorySettings& categorySettings,
                                                               AudioMemoryManager& memory)
    : _categorySettings(categorySettings), _categoryName(categorySettings.Category), _memory(memory) {}

Task<> AudioServicePreloadsController::StartPreloading() {
  for (const AudioPropertyContainer& sound : _categorySettings.SoundPropertyContainers) {
    if (sound.Preload) RegisterPreloading(SoundKey(_categoryName, sound.Name).Text, sound);
  }
  // The predicate owns a handle to the controller, so `this` stays valid while the poll runs, even
  // if others let go of it.
  return PollUntil([this, alive = KeepAlive()] { return AllPreloadsCompleted(); });
}

void AudioServicePreloadsController::RegisterPreloading(const std::string& id,
                                                        const AudioPropertyContainer& propertyContainer) {
  // The attempt is started before its task is stored. Its yield puts completion off until later;
  // an attempt that finished at once would erase the key first and then be stored as pending for
  // good.
  _preloadingTasksMap.insert_or_assign(id, GetPreloadingTask(id, propertyContainer));
}

Task<> AudioServicePreloadsController::GetPreloadingTask(const std::string& key) const {
  const auto found = _preloadingTasksMap.find(key);
  return found == _preloadingTasksMap.end() ? Task<>() : found->second;
}

void AudioServicePreloadsController::Dispose() {
  _preloadingTasksMap.clear();
  _preloadingRetriesMap.clear();
}

Task<> AudioServicePreloadsController::GetPreloadingTask(const std::string& id,
                                                         const AudioPropertyContainer& propertyContainer) {
  const CancellationSource cts;
  const CompletionSource<> completion;
  PreloadingTaskAwaiter(id, propertyContainer, cts, completion).Forget();
  return completion.GetTask();
}

Task<> AudioServicePreloadsController::PreloadingTaskAwaiter(std::string id, AudioPropertyContainer propertyContainer,
                                                             CancellationSource cts, CompletionSource<> completion) {
  // The load resumes in an update, as every load of the asset system does; a cancelled one yields no clip.
  Voice::Clip clip;
  if (co_await Yield(FramePhase::Update, cts.Token()).UnlessCanceled()) {
    try {
      clip = Assets::Current().Load<AudioClip>(propertyContainer.Sound);
    } catch (const AssetError&) {
      // No such clip, or one that does not read: tried again.
    } catch (...) {
      // Neither done nor tried again; what failed goes to the unobserved failures, and a play waiting for it goes on
      // without it.
      completion.TrySetCanceled();
      throw;
    }
  }
  if (!clip) {
    co_await RestartPreloadingDelayed(std::move(id), std::move(propertyContainer), std::move(cts), completion);
    co_return;
  }
  PreloadCompleted(id, propertyContainer, std::move(clip), std::move(cts), completion);
}

Task<> AudioServicePreloadsController::RestartPreloadingDelayed(std::string id,
                                                                AudioPropertyContainer propertyContainer,
                                                                CancellationSource cts, CompletionSource<> completion) {
  int& failures = _preloadingRetriesMap[id];
  const int earlier = failures++;
  // Cancelled before the delay, so a play waiting for this attempt does not have to sit through
  // the retries.
  completion.TrySetCanceled();
  CancelPreloadingTask(std::move(cts));
  // The count before this failure decides. It is 0 to 5 for the first six failures, which lead to
  // another attempt, and 6 for the seventh, which ends the chain with the cancelled task still in
  // the map.
  if (earlier > MaxRetryAmount) co_return;
  co_await Delay(RetryDelay);
  RegisterPreloading(id, propertyContainer);
}

void AudioServicePreloadsController::PreloadCompleted(const std::string& id,
                                                      const AudioPropertyContainer& propertyContainer, Voice::Clip clip,
                                                      CancellationSource cts, const CompletionSource<>& completion) {
  completion.TrySetResult();
  CancelPreloadingTask(std::move(cts));
  _preloadingTasksMap.erase(id);
  // With its failures forgotten, a later registration of the key has its full number of attempts
  // again.
  _preloadingRetriesMap.erase(id);
  if (propertyContainer.KeepInMemory) {
    _memory.PutInMemory(id, std::move(clip));
  } else {
    _memory.KeepLoaded(std::move(clip));
  }
}

}  // namespace Kelvane::Core
