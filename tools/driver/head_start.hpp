#pragma once

#include <limits>
#include <optional>
#include <string_view>

#include "engine/async/object.hpp"
#include "engine/async/task.hpp"

namespace Kelvane::Core {
class CommonProfile;
class LevelProgressService;
}  // namespace Kelvane::Core

namespace Kelvane::Collections {
class CollectionsConfig;
}  // namespace Kelvane::Collections

namespace Kelvane::Zovavod {
class BoostersConfig;
class CollectionsProgress;
class GameModulesProfile;
class PlayerProgress;
class ProgressRestorer;
class MetaProgress;
class MetaTutorialProgress;
class LocationsConfigProvider;
class TutorProgress;
}  // namespace Kelvane::Zovavod

namespace Kelvane::Tools {

/// Gives the profile what a player has who has come to a level. Numbers past the common track go on in the repeat one.
class HeadStart final : public Object {
 public:
  /// The first level past the campaign, however long the campaign is.
  static constexpr int PastTheCampaign = std::numeric_limits<int>::max();
  /// A level number from 1, or "past-campaign"; nothing for anything else.
  static std::optional<int> ParseLevel(std::string_view word);

  HeadStart(int level, Core::CommonProfile& profile, Zovavod::PlayerProgress& playerProgress,
            Zovavod::GameModulesProfile& modules, Zovavod::BoostersConfig& boosters, Zovavod::TutorProgress& tutors,
            Core::LevelProgressService& levels, Zovavod::ProgressRestorer& restorer,
            Zovavod::MetaProgress& metaProgress, Zovavod::LocationsConfigProvider& locations,
            Zovavod::MetaTutorialProgress& metaTutorial, Zovavod::CollectionsProgress& collections,
            Collections::CollectionsConfig& collectionsConfig);

 private:
  Task<> Apply(int level);
  void UnlockBoosters(int level);
  void TeachTutorials(int level);
  /// A player who has won a level has been led through the farm.
  void TeachTheFarm(int level);
  /// A player past the campaign has built every area of the farm.
  void BuildTheFarm();
  /// A player past the level that opens the album has been welcomed to it.
  void WelcomeToTheAlbum(int level);

  Core::CommonProfile& _profile;
  Zovavod::PlayerProgress& _playerProgress;
  Zovavod::GameModulesProfile& _modules;
  Zovavod::BoostersConfig& _boosters;
  Zovavod::TutorProgress& _tutors;
  Core::LevelProgressService& _levels;
  Zovavod::ProgressRestorer& _restorer;
  Zovavod::MetaProgress& _metaProgress;
  Zovavod::LocationsConfigProvider& _locations;
  Zovavod::MetaTutorialProgress& _metaTutorial;
  Zovavod::CollectionsProgress& _collections;
  Collections::CollectionsConfig& _collectionsConfig;
};

}  // namespace Kelvane::Tools
