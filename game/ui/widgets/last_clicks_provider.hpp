#pragma once

#include <optional>
#include <string>
#include <utility>

#include "engine/base/type_id.hpp"

namespace Kelvane::Zovavod {

/// Remembers what the player last tapped, so that a popup can tell whether it was asked for. Each is read once.
class LastClicksProvider {
 public:
  void SetLastSpotName(std::string name) {
    _lastSpotName = name.empty() ? std::nullopt : std::optional(std::move(name));
  }
  void SetLastPopupType(TypeId type) { _lastPopupType = type; }

  std::optional<std::string> TryGetLastSpotName() { return std::exchange(_lastSpotName, std::nullopt); }
  std::optional<TypeId> TryGetLastPopupType() { return std::exchange(_lastPopupType, std::nullopt); }

 private:
  std::optional<std::string> _lastSpotName;
  std::optional<TypeId> _lastPopupType;
};

}  // namespace Kelvane::Zovavod
