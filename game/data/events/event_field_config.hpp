#pragma once

#include <string>
#include <vector>

#include "libs/utilities/asset_reference.hpp"

namespace Kelvane::Zovavod {

/// Which look each event mode's levels take: an `EventFieldMaterialsSetup` per mode. The game ships it as one document.
struct EventFieldConfig {
  static constexpr std::string_view Address = "looks/events";

  struct SetupData {
    static void Describe(Type<SetupData>& type);

    std::string EventId;
    Utilities::AssetReference FieldMaterialsSetup;
  };

  static void Describe(Type<EventFieldConfig>& type);

  /// The shipped document, or an empty one, logged, when it cannot be read.
  static EventFieldConfig Load();

  /// The first record of the id, compared exactly. A mode without one is an error.
  const Utilities::AssetReference& GetFieldSetup(const std::string& eventId) const;
  /// Null when the mode has no record.
  const Utilities::AssetReference* TryGetFieldSetup(std::string_view eventId) const;

  std::vector<SetupData> Items;
};

}  // namespace Kelvane::Zovavod
