#pragma once

#include "core/config/config_section.hpp"

namespace Kelvane::Utilities {
class Prefs;
}

namespace Kelvane::Tools {

/// The editor of a section that needs more than its fields. Bind it under this interface.
class IConfigSectionDrawer {
 public:
  virtual ~IConfigSectionDrawer() = default;

  virtual bool Draws(const Core::ConfigSection& section) const = 0;
  /// True when the section was edited.
  virtual bool DrawInternal(Utilities::Prefs& prefs, Core::ConfigSection& section) = 0;
};

template <class T>
class ConfigSectionDrawer : public IConfigSectionDrawer {
 public:
  bool Draws(const Core::ConfigSection& section) const final { return typeid(section) == typeid(T); }
  bool DrawInternal(Utilities::Prefs& prefs, Core::ConfigSection& section) final {
    return Draw(prefs, static_cast<T&>(section));
  }

 protected:
  virtual bool Draw(Utilities::Prefs& prefs, T& config) = 0;
};

}  // namespace Kelvane::Tools
