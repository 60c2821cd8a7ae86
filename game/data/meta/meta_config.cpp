/*
 * Describes the meta configuration's fields, pairing many of them with the key of a remote value,
 * and keeps the wild card count usable as a divisor. A load remembers its count as the fallback if
 * that is at least 1; from then on both loads and updates replace a smaller count with the
 * fallback. The remote location records nest as source, location and task, and each finder
 * searches one of those levels by id.
 */
#include "game/data/meta/meta_config.hpp"

#include "libs/utilities/collections.hpp"

namespace Kelvane::Zovavod {

void RemoteLocationTask::Describe(Type<RemoteLocationTask>& type) {
  type.Field("id", &RemoteLocationTask::Id);
  type.Field("stars", &RemoteLocationTask::Stars);
}

void RemoteLocation::Describe(Type<RemoteLocation>& type) {
  type.Field("id", &RemoteLocation::Id);
  type.Field("tasks", &RemoteLocation::Tasks);
}

const RemoteLocationTask* RemoteLocation::FindTask(const std::string& id) const {
  return Utilities::FindBy(Tasks, &RemoteLocationTask::Id, id);
}

void RemoteLocationsConfig::Describe(Type<RemoteLocationsConfig>& type) {
  type.Field("id", &RemoteLocationsConfig::Id);
  type.Field("locations", &RemoteLocationsConfig::Locations);
}

const RemoteLocation* RemoteLocationsConfig::FindLocation(const std::string& id) const {
  return Utilities::FindBy(Locations, &RemoteLocation::Id, id);
}

void MetaConfig::Describe(Type<MetaConfig>& type) {
  type.Bases<ConfigSection>();
  // No remote key here, unlike most fields below; MetaCurrency::AddStars(source) pays out this
  // amount.
  type.Field("DefaultStarsAccrual", &MetaConfig::DefaultStarsAccrual);
  type.Field("LevelButtonAnimationDelay", &MetaConfig::LevelButtonAnimationDelay)
      .Remote("mainscreen_for_level_animation")
      .Range(0, Core::MostSettingSeconds);
  // Below 1 the shipped count stands in (OnConfigLoaded).
  type.Field("ProgressbarWildCardCount", &MetaConfig::ProgressbarWildCardCount)
      .Remote("progressbar_wildcard_count")
      .Range(0, 1000);
  type.Field("ShowLoaderProgress", &MetaConfig::ShowLoaderProgress).Remote("loader_real_progress");
  type.Field("LocationsConfig", &MetaConfig::LocationsConfig).Remote("first_areas");
  type.Field("IntroFlowNewGeneratorId", &MetaConfig::IntroFlowNewGeneratorId);
  type.Field("IntroFlowOldGeneratorId", &MetaConfig::IntroFlowOldGeneratorId);
  type.Field("CollectionsEnabled", &MetaConfig::CollectionsEnabled).Remote("collections_enabled");
  type.Field("GeneralGenerators", &MetaConfig::GeneralGenerators).Remote("general_generators_config");
  type.Field("IntroFlowNewGenerators", &MetaConfig::IntroFlowNewGenerators).Remote("intro_flow_new_generators_config");
  type.Field("IntroFlowOldGenerators", &MetaConfig::IntroFlowOldGenerators).Remote("intro_flow_old_generators_config");
  type.Field("LocationCompleteGenerators", &MetaConfig::LocationCompleteGenerators)
      .Remote("location_complete_generators_config");
}

void MetaConfig::OnConfigLoaded() {
  // Comes before the correction, so that only a usable count becomes the fallback: a loaded 25
  // makes it 25, while a loaded 0 leaves the built-in 20, which the next step then puts into the
  // field.
  if (ProgressbarWildCardCount >= 1) _shippedWildCardCount = ProgressbarWildCardCount;
  KeepWildCardCountPositive();
  // Stays last, so that whoever waits on LoadingTask() finds the count already corrected.
  _loaded.TrySetResult();
}

// The fallback does not move here: after a load of 25, an update to 50 stands, and a later update
// to 0 gives 25, not 50.
void MetaConfig::OnConfigUpdated() { KeepWildCardCountPositive(); }

void MetaConfig::KeepWildCardCountPositive() {
  if (ProgressbarWildCardCount < 1) ProgressbarWildCardCount = _shippedWildCardCount;
}

namespace UserIntroFlowStatusExt {

std::string GetIntroFlowGeneratorId(UserIntroFlowStatus status, const MetaConfig& config) {
  switch (status) {
    case UserIntroFlowStatus::Old:
      return config.IntroFlowOldGeneratorId;
    case UserIntroFlowStatus::New:
      return config.IntroFlowNewGeneratorId;
    default:
      return {};
  }
}

}  // namespace UserIntroFlowStatusExt

}  // namespace Kelvane::Zovavod
