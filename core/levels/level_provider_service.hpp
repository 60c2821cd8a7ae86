#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/services/service.hpp"
#include "engine/describe/json.hpp"

namespace Kelvane::Core {

class CommonProfile;
class LevelLoadingService;
struct UpdatedLevelsPackInfo;

enum class LoadLevelResult {
  Successful,
  Failed,
  /// Read from a pack that has changed in this run.
  Updated,
};

template <class TLevel>
struct LoadedLevel {
  /// Null when the read has failed.
  std::shared_ptr<TLevel> Level;
  LoadLevelResult Result = LoadLevelResult::Failed;
};

/// Serves level documents by track and number. A level that is missing from the cache, or damaged, has its track
/// rebuilt.
class LevelProviderService final : public Service {
 public:
  LevelProviderService(CommonProfile& profile, LevelLoadingService& loading) : _profile(profile), _loading(loading) {}
  static void Describe(Type<LevelProviderService>& type);

  /// A document that is still damaged once its track has been rebuilt is an error.
  template <class TLevel>
  Task<LoadedLevel<TLevel>> GetLevel(std::string tag, int index) {
    const std::optional<std::string> text = co_await ReadLevel(tag, index);
    if (!text) co_return LoadedLevel<TLevel>{};
    co_return LoadedLevel<TLevel>{std::make_shared<TLevel>(FromJson<TLevel>(*text, JsonMode::Level)),
                                  IsLevelUpdated(tag, index) ? LoadLevelResult::Updated : LoadLevelResult::Successful};
  }

  Task<> PrepareLevels(std::string tag);
  Task<> WaitForLevelLoad(const std::string& tag, int number) const;
  int GetLevelsCount(const std::string& tag) const;
  /// Whether the level can be read as the device has it, with no fetch and no rebuild of its track.
  bool IsLevelAtHand(const std::string& tag, int index) const;
  void RemoveLevelFolder(const std::string& tag) const;

  /// The packs of the track that have changed in this run.
  const std::vector<UpdatedLevelsPackInfo>& GetUpdatedLevels(const std::string& tag) const;
  bool IsLevelUpdated(const std::string& tag, int number) const;
  /// Says whether the level's pack was marked as updated.
  bool RemoveFromUpdated(const std::string& tag, int number);
  void ClearUpdatedLevels();

 private:
  Task<std::optional<std::string>> ReadLevel(std::string tag, int index);
  Task<std::optional<std::string>> ReadWhenDelivered(std::string tag, int index);
  /// Nothing for a level that is missing, and also, unless this is the last try, for one that is damaged.
  Task<std::optional<std::string>> ReadSound(std::string tag, int index, bool isLastTry);

  CommonProfile& _profile;
  LevelLoadingService& _loading;
};

}  // namespace Kelvane::Core
