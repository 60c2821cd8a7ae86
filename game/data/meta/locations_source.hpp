#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/assets.hpp"
#include "engine/base/format.hpp"
#include "engine/base/log.hpp"
#include "game/data/meta/star_price.hpp"
#include "libs/utilities/asset_reference.hpp"

namespace Kelvane::Zovavod {

/// One task of a location: what it builds and what it costs.
struct TaskSetup {
  static void Describe(Type<TaskSetup>& type);

  std::string Id;
  /// The building step that it builds, such as "henhouse_2".
  std::string IdItem;
  StarPrice CostInStars;
  std::string HintKey;
  Utilities::AssetReference Sprite;
  /// Tasks that must be bought before this one shows.
  std::vector<std::string> BlockingTasks;
};

struct LocationSetup {
  static void Describe(Type<LocationSetup>& type);
  /// The first task with that id, or null.
  const TaskSetup* GetTaskSetupById(const std::string& taskId) const;

  std::string Id;
  std::vector<TaskSetup> Tasks;
  /// The label of its downloadable assets.
  std::string GroupLabel;
  /// The view template placed in the farm's scene.
  Utilities::AssetReference LocationTemplate;
};

/// An authored set of locations in their order, or the list that the game plays.
struct LocationsSource {
  static void Describe(Type<LocationsSource>& type);

  const LocationSetup* GetLocationSetup(const std::string& id) const;
  /// From 0, or -1.
  int GetLocationIndex(const std::string& id) const;
  bool IsLocationExists(const std::string& id) const { return GetLocationIndex(id) >= 0; }

  std::string Id;
  std::vector<LocationSetup> Locations;
};

/// A location's name and its pictures before and after it is built.
struct LocationPopupSetup {
  static void Describe(Type<LocationPopupSetup>& type);

  std::string Id;
  Utilities::AssetReference EmptyImage;
  Utilities::AssetReference FinishedImage;
  std::string NameKey;
};

struct LocationPopupSetupsSource {
  static void Describe(Type<LocationPopupSetupsSource>& type);
  /// The first setup with that id, or null.
  const LocationPopupSetup* Get(const std::string& id) const;

  std::vector<LocationPopupSetup> LocationPopupSetups;
};

/// A locations document, or null when there is no address or the document does not load, which is logged.
template <class T>
std::shared_ptr<const T> LoadLocationsDocument(std::string_view address);

/// The authored sets of regular locations, told apart by their ids, and their names and pictures.
struct LocationsConfig {
  static void Describe(Type<LocationsConfig>& type);

  static constexpr std::string_view Address = "meta/LocationsConfig";
  /// What is played when the configuration is refused, or none of its sources loads.
  static constexpr std::string_view DefaultSourceAddress = "meta/locations/default";
  static constexpr std::string_view DefaultPopupsAddress = "meta/LocationPopupSetups";
  /// The shipped document, or one that names the default set when it does not load.
  static std::shared_ptr<const LocationsConfig> Load();

  const std::vector<Utilities::AssetReference>& LocationsSources() const { return _locationsSources; }
  /// The first set, or an empty reference.
  Utilities::AssetReference LocationsSource() const;
  const Utilities::AssetReference& LocationsPopupSource() const { return _locationsPopupSource; }

  std::vector<Utilities::AssetReference> _locationsSources;
  Utilities::AssetReference _locationsPopupSource;
};

/// One location for each event mode, under the mode's id.
struct EventLocationsConfig {
  static void Describe(Type<EventLocationsConfig>& type);

  static constexpr std::string_view Address = "meta/EventLocationsConfig";
  /// The shipped document, or an empty one when it does not load.
  static std::shared_ptr<const EventLocationsConfig> Load();

  const Utilities::AssetReference& LocationsSource() const { return _locationsSource; }
  const Utilities::AssetReference& LocationsPopupSource() const { return _locationsPopupSource; }

  Utilities::AssetReference _locationsSource;
  Utilities::AssetReference _locationsPopupSource;
};

template <class T>
std::shared_ptr<const T> LoadLocationsDocument(std::string_view address) {
  if (address.empty()) return nullptr;
  try {
    return Assets::Current().Load<T>(address);
  } catch (const AssetError& error) {
    Log::Error(fmt::format("[Locations] {}", error.what()));
    return nullptr;
  }
}

}  // namespace Kelvane::Zovavod
