/*
 * Describes the documents that list locations, their tasks and their popup pictures, and finds
 * entries in them by id. The two config types come first in the flow: Load yields a config even
 * when its document cannot be read, and that config holds only references to the sources. Loading
 * what those references name is left to the caller. Lookups report a missing id by null or -1.
 */
#include "game/data/meta/locations_source.hpp"

#include "engine/describe/type.hpp"
#include "libs/utilities/collections.hpp"

namespace Kelvane::Zovavod {

void TaskSetup::Describe(Type<TaskSetup>& type) {
  type.Field("Id", &TaskSetup::Id);
  type.Field("IdItem", &TaskSetup::IdItem);
  type.Field("CostInStars", &TaskSetup::CostInStars);
  type.Field("HintKey", &TaskSetup::HintKey);
  type.Field("Sprite", &TaskSetup::Sprite);
  type.Field("BlockingTasks", &TaskSetup::BlockingTasks);
}

void LocationSetup::Describe(Type<LocationSetup>& type) {
  type.Field("Id", &LocationSetup::Id);
  type.Field("Tasks", &LocationSetup::Tasks);
  type.Field("GroupLabel", &LocationSetup::GroupLabel);
  type.Field("LocationTemplate", &LocationSetup::LocationTemplate);
}

// The pointer leads into Tasks, so it is good only while this setup lives and the vector is not
// changed.
const TaskSetup* LocationSetup::GetTaskSetupById(const std::string& taskId) const {
  return Utilities::FindBy(Tasks, &TaskSetup::Id, taskId);
}

void LocationsSource::Describe(Type<LocationsSource>& type) {
  type.Field("Id", &LocationsSource::Id);
  type.Field("Locations", &LocationsSource::Locations);
}

// Points into Locations under the same terms as a task found by GetTaskSetupById.
const LocationSetup* LocationsSource::GetLocationSetup(const std::string& id) const {
  return Utilities::FindBy(Locations, &LocationSetup::Id, id);
}

// Shares its id test with IsLocationExists, which relies on a missing id giving a negative index.
int LocationsSource::GetLocationIndex(const std::string& id) const {
  return Utilities::FindIndex(Locations, [&](const LocationSetup& location) { return location.Id == id; });
}

void LocationPopupSetup::Describe(Type<LocationPopupSetup>& type) {
  type.Field("Id", &LocationPopupSetup::Id);
  type.Field("EmptyImage", &LocationPopupSetup::EmptyImage);
  type.Field("FinishedImage", &LocationPopupSetup::FinishedImage);
  type.Field("NameKey", &LocationPopupSetup::NameKey);
}

void LocationPopupSetupsSource::Describe(Type<LocationPopupSetupsSource>& type) {
  type.Field("LocationPopupSetups", &LocationPopupSetupsSource::LocationPopupSetups);
}

const LocationPopupSetup* LocationPopupSetupsSource::Get(const std::string& id) const {
  return Utilities::FindBy(LocationPopupSetups, &LocationPopupSetup::Id, id);
}

void LocationsConfig::Describe(Type<LocationsConfig>& type) {
  // The keys carry the leading underscore of the members; documents must spell them the same way.
  type.Field("_locationsSources", &LocationsConfig::_locationsSources);
  type.Field("_locationsPopupSource", &LocationsConfig::_locationsPopupSource);
}

// The empty case must be tested first, because front on an empty vector is undefined. A document
// that loads but lists no sources ends here with an empty reference, not with the default set.
Utilities::AssetReference LocationsConfig::LocationsSource() const {
  return _locationsSources.empty() ? Utilities::AssetReference() : _locationsSources.front();
}

// Only a null result leads to the built-in defaults. LoadLocationsDocument turns an AssetError
// into null, while an exception of another type passes through to the caller.
std::shared_ptr<const LocationsConfig> LocationsConfig::Load() {
  if (auto config = LoadLocationsDocument<LocationsConfig>(Address)) return config;
  return std::make_shared<const LocationsConfig>(
      LocationsConfig{._locationsSources = {Utilities::AssetReference(DefaultSourceAddress)},
                      ._locationsPopupSource = Utilities::AssetReference(DefaultPopupsAddress)});
}

// There is no default set for events: after a failed load both references are empty, so callers
// get a config but must expect it to name nothing.
std::shared_ptr<const EventLocationsConfig> EventLocationsConfig::Load() {
  if (auto config = LoadLocationsDocument<EventLocationsConfig>(Address)) return config;
  return std::make_shared<const EventLocationsConfig>();
}

void EventLocationsConfig::Describe(Type<EventLocationsConfig>& type) {
  type.Field("_locationsSource", &EventLocationsConfig::_locationsSource);
  type.Field("_locationsPopupSource", &EventLocationsConfig::_locationsPopupSource);
}

}  // namespace Kelvane::Zovavod
