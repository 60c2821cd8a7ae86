#pragma once

#include <string>

namespace Kelvane::Utilities {
class Prefs;
}

namespace Kelvane::Tools {

/// What the menu does after a page has drawn itself.
enum class DebugEntryResult { Nothing, Close, Restart, Quit };

/// A page of the debug menu. Bind it under this interface, in the app's container or in a module's.
class IDebugEntry {
 public:
  virtual ~IDebugEntry() = default;

  virtual std::string Name() const = 0;
  virtual bool Foldable() const { return true; }
  /// Lower comes first.
  virtual float SortingWeight() const = 0;
  /// `prefs` is the menu's own, for whatever the page wants to find again after a restart.
  virtual DebugEntryResult Draw(Utilities::Prefs& prefs) = 0;
};

}  // namespace Kelvane::Tools
