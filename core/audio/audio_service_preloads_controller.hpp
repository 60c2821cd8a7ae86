#pragma once

#include <map>
#include <string>

#include "core/audio/audio_config.hpp"
#include "engine/async/cancellation.hpp"
#include "engine/async/object.hpp"
#include "engine/async/task.hpp"
#include "engine/audio/voice.hpp"

namespace Kelvane::Core {

class AudioMemoryManager;

/// Loads the clips of one category's sounds marked `Preload`, each tried again a little later when it yields no clip,
/// up to `MaxRetryAmount` times more. A key is pending from its first attempt until its clip has come; one that has
/// given up stays pending with a cancelled task, so that its category never completes.
class AudioServicePreloadsController final : public Object {
 public:
  static constexpr float RetryDelay = 0.25f;
  /// Retried while it has failed no more often than this: 7 attempts at most.
  static constexpr int MaxRetryAmount = 5;

  AudioServicePreloadsController(const CategorySettings& categorySettings, AudioMemoryManager& memory);

  /// Ends in the first update after it in which no preload of the category is pending.
  Task<> StartPreloading();
  /// Starts an attempt for the sound key, replacing the task of an earlier one.
  void RegisterPreloading(const std::string& id, const AudioPropertyContainer& propertyContainer);
  /// Of the key's current attempt; done already for a key that is not pending.
  Task<> GetPreloadingTask(const std::string& key) const;
  bool AllPreloadsCompleted() const { return _preloadingTasksMap.empty(); }
  void Dispose();

 private:
  Task<> GetPreloadingTask(const std::string& id, const AudioPropertyContainer& propertyContainer);
  Task<> PreloadingTaskAwaiter(std::string id, AudioPropertyContainer propertyContainer, CancellationSource cts,
                               CompletionSource<> completion);
  Task<> RestartPreloadingDelayed(std::string id, AudioPropertyContainer propertyContainer, CancellationSource cts,
                                  CompletionSource<> completion);
  void PreloadCompleted(const std::string& id, const AudioPropertyContainer& propertyContainer, Voice::Clip clip,
                        CancellationSource cts, const CompletionSource<>& completion);
  static void CancelPreloadingTask(CancellationSource cts) { cts.Cancel(); }

  std::map<std::string, Task<>, std::less<>> _preloadingTasksMap;
  std::map<std::string, int, std::less<>> _preloadingRetriesMap;
  CategorySettings _categorySettings;
  std::string _categoryName;
  AudioMemoryManager& _memory;
};

}  // namespace Kelvane::Core
