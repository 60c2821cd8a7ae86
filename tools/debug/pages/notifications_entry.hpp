#pragma once

#include "tools/debug/debug_entry.hpp"

namespace Kelvane::Core {
class NotificationService;
}

namespace Kelvane::Tools {

/// Sends a sample notification a few seconds after the app goes to the background.
class NotificationsEntry final : public IDebugEntry {
 public:
  static constexpr int FlexibleSeconds = 5;

  explicit NotificationsEntry(Core::NotificationService& notifications) : _notifications(notifications) {}

  std::string Name() const override { return "Test Notifications"; }
  float SortingWeight() const override { return 2.1f; }
  DebugEntryResult Draw(Utilities::Prefs& prefs) override;

  /// Registers the sample as a Flexible notification, due `FlexibleSeconds` after it is sent.
  void SendFlexible();

 private:
  Core::NotificationService& _notifications;
};

}  // namespace Kelvane::Tools
