#pragma once

#include <string>
#include <vector>

#include "engine/describe/type_fwd.hpp"

namespace Kelvane::Zovavod {

/// The theme of an event mode's farm: which music plays while the mode is current.
class EventSoundsConfig {
 public:
  struct SetupData {
    static void Describe(Type<SetupData>& type);

    const std::string& EventId() const { return _eventId; }
    const std::string& MetaMusic() const { return _metaMusic; }

    std::string _eventId;
    /// A sound key, as "AmbientMusicCategory.Wildwest".
    std::string _metaMusic;
  };

  static void Describe(Type<EventSoundsConfig>& type);

  /// The first record of exactly that id; a mode without one is an error.
  const std::string& GetMetaMusicKey(const std::string& eventId) const;

  std::vector<SetupData> _items;
};

}  // namespace Kelvane::Zovavod
