#pragma once

#include <string>

#include "core/services/service.hpp"

namespace Kelvane::Core {

class AdjustController;
class AttributionConfig;
class CommonProfile;
class UserInfo;

/// Reports active play to the playtime-reward partner: a player who came through the partner's app, as the link found
/// after the install says, sends one attribution event for every five minutes of play with a finger down or lifted
/// less than half a minute ago.
class MistplayController final : public Service {
 public:
  static constexpr float InactivityDelay = 30.0f;
  static constexpr float ActivitySecondsToSendEvent = 300.0f;
  static constexpr std::string_view EventVersion = "2";

  MistplayController(AdjustController& adjust, AttributionConfig& config, CommonProfile& profile, UserInfo& user);
  static void Describe(Type<MistplayController>& type);
  std::string LogTag() const override { return "Mistplay"; }

  void OnDeeplink(const std::string& link);
  /// Starts counting, once a run however often it is asked.
  void StartMistplayUser();
  void UpdatePlaytimeTimer();
  void SendPlaytimeEvent();
  /// "yyyy-MM-ddTHH:mm:ss.fffffff+hh:mm" of the local clock.
  static std::string RoundTripTimestamp();

 private:
  Task<> InitializeAsync() override;

  AdjustController& _adjust;
  AttributionConfig& _config;
  CommonProfile& _profile;
  UserInfo& _user;
  std::string _sessionId;
  std::string _eventToken;
  double _lastActive = 0;
  float _activeTimer = 0;
  bool _counting = false;
};

}  // namespace Kelvane::Core
