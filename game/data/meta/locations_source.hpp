#pragma once

#include <string>
#include <vector>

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

/// The authored sets of regular locations, told apart by their ids, and their names and pictures.
struct LocationsConfig {
  static void Describe(Type<LocationsConfig>& type);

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

  const Utilities::AssetReference& LocationsSource() const { return _locationsSource; }
  const Utilities::AssetReference& LocationsPopupSource() const { return _locationsPopupSource; }

  Utilities::AssetReference _locationsSource;
  Utilities::AssetReference _locationsPopupSource;
};

}  // namespace Kelvane::Zovavod
