/*
 * Describes the profile's copy of the locations, nested as source, location setups and task
 * setups. The quoted names are the keys of the stored data, so renaming one would lose touch with
 * values saved under the old name.
 */
#include "game/data/meta/meta_locations_cache.hpp"

namespace Kelvane::Zovavod {

void CachedTaskSetup::Describe(Type<CachedTaskSetup>& type) {
  type.Field("Id", &CachedTaskSetup::Id);
  type.Field("BlockingTasks", &CachedTaskSetup::BlockingTasks);
  // StarPrice has its own WriteValue(), so a cost of 3 stars is stored as the bare number 3.
  type.Field("CostInStars", &CachedTaskSetup::CostInStars);
  type.Field("IdItem", &CachedTaskSetup::IdItem);
}

void CachedLocationSetup::Describe(Type<CachedLocationSetup>& type) {
  type.Field("Id", &CachedLocationSetup::Id);
  type.Field("Tasks", &CachedLocationSetup::Tasks);
}

void CachedLocationsSource::Describe(Type<CachedLocationsSource>& type) {
  type.Field("Setups", &CachedLocationsSource::Setups);
}

void MetaLocationsCache::Describe(Type<MetaLocationsCache>& type) {
  type.Bases<ProfileSection>();
  type.Field("CachedLocationsSource", &MetaLocationsCache::CachedLocationsSource);
}

}  // namespace Kelvane::Zovavod
