#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/modules/module_token.hpp"
#include "engine/async/object.hpp"
#include "engine/base/date_time.hpp"
#include "engine/base/disposable.hpp"
#include "engine/describe/type.hpp"

namespace Kelvane::Core {
class BattlePassService;
class CommonProfile;
class IEngineEventsFacade;
class NotificationService;
class ProfileService;
}  // namespace Kelvane::Core

namespace Kelvane::Zovavod {

class BalanceConfig;
class NotificationsProfile;
class UserActionsAnalysisService;
class ZovavodPassConfig;

/// The game's plan of local notifications: evening and morning reminders for four weeks, a comeback-gift reminder,
/// two reminders for a player who leaves soon (one who did nothing, one with a single task left) and the season pass's
/// start and end.
class NotificationScheduler final : public Object, public Core::IInitializableAsync {
 public:
  /// An id, which becomes the notification's data, and the keys of its title and body.
  struct Text {
    std::string Id;
    std::string Title;
    std::string Subtitle;
    friend bool operator==(const Text&, const Text&) = default;
  };
  static const std::vector<Text> EveningTexts;
  static const std::vector<Text> MorningTexts;
  static const std::vector<Text> ComebackTexts;
  static const std::vector<Text> NewAreaTexts;
  static const Text ComebackGiftText;
  static const Text PassStartedText;
  static const Text PassFinishedText;

  NotificationScheduler(Core::NotificationService& notifications, Core::ProfileService& profiles,
                        BalanceConfig& balance, UserActionsAnalysisService& userActions, NotificationsProfile& profile,
                        Core::BattlePassService& battlePasses, ZovavodPassConfig& passConfig,
                        Core::CommonProfile& commonProfile, Core::IEngineEventsFacade& engineEvents)
      : _notifications(notifications),
        _profiles(profiles),
        _balance(balance),
        _userActions(&userActions),
        _profile(profile),
        _battlePasses(battlePasses),
        _passConfig(passConfig),
        _commonProfile(commonProfile),
        _engineEvents(engineEvents) {}
  static void Describe(Type<NotificationScheduler>& type);

  /// Only the first call, with the first module, does anything.
  Task<> InitializeAsync() override;
  bool IsNotificationsEnabled() const;
  void RegisterNotifications();
  void OnFocus(bool focus);
  void UnregisterNotifications();
  void UnregisterNotificationsZovavodPass();
  /// The first registration of the data; whether there was one.
  bool TryUnregister(const std::string& dataId);
  bool OneTaskCondition(DateTime day);
  bool UserNotActiveCondition(DateTime day);
  void AnalyzeDeliveredNotification();

 private:
  /// Four weeks of one text a day from the table at that time of day, each sent at once.
  void RegisterDailyTexts(std::vector<Text> table, int hour, int minute, DateTime now);
  void RegisterComebackGift();
  void RegisterUserNotActive();
  void RegisterOneTask();
  void RegisterZovavodPassNotification();

  Core::NotificationService& _notifications;
  Core::ProfileService& _profiles;
  BalanceConfig& _balance;
  UserActionsAnalysisService* _userActions;
  NotificationsProfile& _profile;
  Core::BattlePassService& _battlePasses;
  ZovavodPassConfig& _passConfig;
  Core::CommonProfile& _commonProfile;
  Core::IEngineEventsFacade& _engineEvents;
  DisposableSet _subscriptions;
  bool _isInitialized = false;
  bool _initializing = false;
  TimeSpan _timeToOneTaskNotification = std::chrono::minutes(5);
  TimeSpan _timeToUserNotActiveInSessionNotification = std::chrono::seconds(5);
};

}  // namespace Kelvane::Zovavod
