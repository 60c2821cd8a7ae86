#pragma once

#include <string>

#include "core/services/service.hpp"

namespace Kelvane::Core {

class CommonProfile;
class LevelLoadingService;
struct LevelsInfo;

struct LevelData {
  std::string Tag;
  int Index = 0;

  friend auto operator<=>(const LevelData&, const LevelData&) = default;
};

/// The player's place on the two standard tracks: the common one in order, then the repeat track in order, then the
/// repeat track in shuffled rounds for ever. It starts the load of every track, which start-up does not wait for.
class LevelProgressService final : public Service {
 public:
  LevelProgressService(CommonProfile& profile, LevelLoadingService& loading) : _profile(profile), _loading(loading) {}
  static void Describe(Type<LevelProgressService>& type);

  Task<LevelData> GetLevelData();
  Task<LevelData> GetNextLevelData();
  bool IsCommonLevelsMode() const;
  int GetRepeatLevelNumber();

  /// A level was won.
  void Increase();
  void Fail();
  void ResetLevelAttempts();

  /// Treats the common track as finished.
  bool StayOnRepeat = false;

 private:
  Task<> InitializeAsync() override;
  Task<> LoadTracks();
  Task<> LoadTrack(std::string tag);
  LevelsInfo& Track(const std::string& tag) const;
  LevelsInfo& CurrentTrack() const;
  /// Puts a new round of every repeat level, shuffled, at the end of the chain.
  void AddShuffledRound();

  CommonProfile& _profile;
  LevelLoadingService& _loading;
  CompletionSource<> _tracksPlanned;
};

}  // namespace Kelvane::Core
