#pragma once

#include <optional>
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

class FtueProfile final : public Core::ProfileSection {
 public:
  static void Describe(Type<FtueProfile>& type);

  /// In the order they were sent.
  std::vector<std::string> CompletedEvents;
  /// Only an installation that was here in its first session reports.
  bool CanSendEvents = false;
};

/// Reports a new player's first steps, each once, from the game events of a module; each module names its own steps.
class FtueEventsSender : public IInitializable {
 public:
  FtueEventsSender(Core::AnalyticsService& analytics, IEventsListener& events, FtueProfile& profile,
                   Core::UserInfo& userInfo)
      : _events(events), _analytics(analytics), _profile(profile), _userInfo(userInfo) {}

  void Initialize() final;

 protected:
  /// Subscribes the module's steps, once the installation may report.
  virtual void SubscribeSteps() = 0;
  /// On an event of that amount, or of any.
  template <class Record>
  void SendOn(GameEventType type, std::optional<int64_t> amount = std::nullopt) {
    _subscriptions += _events.On(type).Subscribe([this, amount](const GameEvent& event) {
      if (!amount || amount == event.Amount) Complete(Record());
    });
  }
  /// Sends the record unless its step has been sent before.
  void Complete(const Core::AnalyticsEvent& record);

  IEventsListener& _events;
  DisposableSet _subscriptions;

 private:
  Core::AnalyticsService& _analytics;
  FtueProfile& _profile;
  Core::UserInfo& _userInfo;
};

}  // namespace Kelvane::Zovavod
