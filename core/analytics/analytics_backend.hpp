#pragma once

#include <string>
#include <variant>

#include "core/analytics/analytics_event.hpp"

namespace Kelvane::Core {

using UserProperty = std::variant<std::string, bool, int, double>;
using UserProperties = OrderedMap<std::string, UserProperty>;
/// Parameters that keep their types, as revenue reports send them.
using TypedParameters = OrderedMap<std::string, UserProperty>;

/// A vendor's analytics library. Each driver has its own, bound under the vendor's name.
class IAnalyticsBackend {
 public:
  virtual ~IAnalyticsBackend() = default;

  virtual void SendEvent(const std::string& name, const EventParameters& parameters) = 0;
  virtual void SendEvent(const std::string& name, const TypedParameters& parameters) = 0;
  virtual void SetUserProperties(const UserProperties& properties) = 0;
  virtual void SetUserId(const std::string& id) = 0;
};

/// Sends nothing anywhere: it writes to the journal "analytics-<vendor>".
class JournalAnalyticsBackend final : public IAnalyticsBackend {
 public:
  explicit JournalAnalyticsBackend(std::string_view vendor) : _journal("analytics-" + std::string(vendor)) {}

  void SendEvent(const std::string& name, const EventParameters& parameters) override;
  void SendEvent(const std::string& name, const TypedParameters& parameters) override;
  void SetUserProperties(const UserProperties& properties) override;
  void SetUserId(const std::string& id) override;

 private:
  std::string _journal;
};

}  // namespace Kelvane::Core
