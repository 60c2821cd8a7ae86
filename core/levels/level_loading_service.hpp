#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/levels/level_packs.hpp"
#include "core/services/service.hpp"
#include "engine/base/date_time.hpp"

namespace Kelvane::Core {

class CommonConfig;
class CommonProfile;
class TrackLoad;

struct UpdatedLevelsPackInfo {
  PackRange UpdatedLevelsRange;
  DateTime UpdatedLevelsTime;
};

/// Keeps the level packs of every track on the device up to date.
class LevelLoadingService final : public Service {
 public:
  /// Without a check, a level need only be JSON.
  LevelLoadingService(CommonConfig& config, CommonProfile& profile, LevelDocumentCheck* check)
      : _config(config), _profile(profile), _check(check) {}
  static void Describe(Type<LevelLoadingService>& type);
  std::string LogTag() const override { return "Cloud_levels_service"; }

  /// Ends when the load has been planned, not when the packs are in. Does nothing while the track is loading.
  Task<> LoadLevels(std::string tag);
  /// Ends when the level's pack is as good as it will get in this load.
  Task<> WaitForLevelLoad(const std::string& tag, int number) const;
  /// Ends when the track is not loading.
  Task<> WaitForTrack(const std::string& tag) const;
  std::optional<PackRange> GetRangeForLevel(const std::string& tag, int number) const;
  /// Throws IoError when a level document read from the device or the server cannot be played.
  void CheckLevel(std::string_view name, std::string_view document) const {
    LevelPacks::CheckLevel(_check, name, document);
  }

  /// By track, the packs whose levels have changed in this run.
  std::map<std::string, std::vector<UpdatedLevelsPackInfo>> UpdatedLevelsPacks;

 private:
  void AddToUpdated(const std::string& tag, PackRange range);

  CommonConfig& _config;
  CommonProfile& _profile;
  LevelDocumentCheck* _check;
  std::map<std::string, std::shared_ptr<TrackLoad>> _loads;
};

}  // namespace Kelvane::Core
