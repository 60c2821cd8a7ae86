#pragma once

#include <string>
#include <vector>

#include "core/profile/profile_section.hpp"
#include "engine/di/lifecycle.hpp"
#include "game/events/events_listener.hpp"

namespace Kelvane::Core {
class AnalyticsEvent;
class AnalyticsService;
class UserInfo;
}  // namespace Kelvane::Core

namespace Kelvane::Zovavod {

class BoosterActivator;

class FtueProfile final : public Core::ProfileSection {
 public:
  static void Describe(Type<FtueProfile>& type);

  /// In the order they were sent.
  std::vector<std::string> CompletedEvents;
  /// Only an installation that was here in its first session reports.
  bool CanSendEvents = false;
};

/// Reports a new player's first steps in the levels, each once.
class FtueEventsSender final : public IInitializable {
 public:
  FtueEventsSender(Core::AnalyticsService& analytics, IEventsListener& events, FtueProfile& profile,
                   Core::UserInfo& userInfo, BoosterActivator& boosterActivator)
      : _analytics(analytics),
        _events(events),
        _profile(profile),
        _userInfo(userInfo),
        _boosterActivator(boosterActivator) {}

  void Initialize() override;

 private:
  /// On an event of that amount, or of any.
  template <class Record>
  void SendOn(GameEventType type, std::optional<int64_t> amount = std::nullopt);
  void Complete(const Core::AnalyticsEvent& record);

  Core::AnalyticsService& _analytics;
  IEventsListener& _events;
  FtueProfile& _profile;
  Core::UserInfo& _userInfo;
  BoosterActivator& _boosterActivator;
  DisposableSet _subscriptions;
};

}  // namespace Kelvane::Zovavod
