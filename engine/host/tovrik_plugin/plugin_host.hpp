#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/reactive/observable.hpp"

namespace Kelvane {
class Journal;
}

namespace Kelvane::TovrikPlugin {

/// What the stand-in asks of the desktop that it runs on: the desktop host is one.
class IPluginHost {
 public:
  virtual ~IPluginHost() = default;

  /// Random, made once for a data folder.
  virtual std::string DeviceId() = 0;
  virtual const std::filesystem::path& DataFolder() const = 0;
  virtual const std::filesystem::path& AssetFolder() const = 0;
  /// `<data>/journal/<name>.jsonl`
  virtual Journal& JournalOf(std::string_view name) = 0;
  /// Hands a web or mail address to the system.
  virtual void OpenUrl(const std::string& url) = 0;
  virtual Observable<bool> OnFocusChanged() = 0;
};

}  // namespace Kelvane::TovrikPlugin
