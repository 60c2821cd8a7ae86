#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/reactive/observable.hpp"

namespace Kelvane::Core {

/// The source of remote values. A getter gives nothing when the key has no value of its kind.
class IRemoteConfig {
 public:
  virtual ~IRemoteConfig() = default;

  /// A new set of values is in.
  virtual Observable<> OnFeaturesUpdated() const = 0;
  virtual std::optional<bool> TryGetBool(const std::string& key) const = 0;
  virtual std::optional<int64_t> TryGetInteger(const std::string& key) const = 0;
  virtual std::optional<double> TryGetReal(const std::string& key) const = 0;
  virtual std::optional<std::string> TryGetText(const std::string& key) const = 0;
};

}  // namespace Kelvane::Core
