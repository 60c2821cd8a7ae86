#pragma once

#include <string>

#include "engine/describe/type.hpp"

namespace Kelvane::Core {

/// The longest time in seconds that a setting may give for a wait, a delay or a timeout. A setting from outside is held
/// only to what no designer means, a negative time or one beyond a day; a sound value of its own stands.
inline constexpr double MostSettingSeconds = 24 * 60 * 60;

/// Base of a group of settings, read from "Configs/<Name>.json". Fields marked `Remote` take remote values.
class ConfigSection {
 public:
  virtual ~ConfigSection() = default;
  static void Describe(Type<ConfigSection>&) {}

  virtual std::string Name() const { return std::string(Reflect(*this).Type.Name()); }
  virtual bool IsShareable() const { return true; }
  /// Once, after every section has been loaded.
  virtual void OnConfigLoaded() {}
  /// After a pass of remote values has set at least one of its fields.
  virtual void OnConfigUpdated() {}
};

}  // namespace Kelvane::Core
