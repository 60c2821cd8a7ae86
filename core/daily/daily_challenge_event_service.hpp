#pragma once

#include <optional>
#include <utility>

#include "core/daily/daily_challenge_events.hpp"
#include "core/marketing/campaign_result.hpp"
#include "core/services/service.hpp"
#include "engine/base/date_time.hpp"

namespace Kelvane::Core {

class AnalyticsService;
class CommonProfile;
class DailyChallengeProfile;
class ICampaignRunner;

/// The host game's count of its distinct daily levels.
class IDailyChallengeInstruction {
 public:
  virtual ~IDailyChallengeInstruction() = default;
  virtual int DailyChallengeLevelsCount() const = 0;
};

/// The daily challenge's reporting point: each moment of a daily level and of the calendar logs its event with the
/// player's daily level properties; the screens' buttons and the chest also ask the campaign of their spot. A
/// completed level passes the selected day; an applied rewarded start marks that day rewarded for today.
class DailyChallengeEventService final : public Service {
 public:
  static constexpr const char* Mode = "daily_challenge";
  static constexpr const char* DateFormat = "dd.MM";
  static constexpr const char* StartSpot = "daily_challenge_start";
  static constexpr const char* ChestSpot = "daily_challenge_chest";

  DailyChallengeEventService(CommonProfile& commonProfile, ICampaignRunner& campaigns, AnalyticsService& analytics,
                             DailyChallengeProfile& profile, IDailyChallengeInstruction* instruction)
      : _commonProfile(commonProfile),
        _campaigns(campaigns),
        _analytics(analytics),
        _profile(profile),
        _instruction(instruction) {}
  static void Describe(Type<DailyChallengeEventService>& type);
  std::string LogTag() const override { return "DailyChallengeEventService"; }

  void DailyChallengeOpened(DailyChallengeOpenedEvent::DailyChallengeEntry entry);
  /// The calendar is still locked.
  void DailyChallengeOpened();
  void DailyChallengeRewardClaimed(bool isSelectedAvailable);
  void DailyChallengeRewardDoubled(bool isSelectedAvailable);
  /// The video that starts a past day; true once it has run, whatever it answered.
  Task<bool> DailyChallengeRewardStart();
  Task<CampaignResult> DailyChallengeChest();
  Task<CampaignResult> DailyChallengeRestartFromLoseScreen();
  Task<CampaignResult> DailyChallengeRestartFromPauseScreen();
  Task<CampaignResult> DailyChallengeReviveFromLoseScreen();
  Task<CampaignResult> DailyChallengeMenuFromLoseScreen();
  Task<CampaignResult> DailyChallengeMenuFromWinScreen();
  Task<CampaignResult> DailyChallengeMenuFromPauseScreen();
  Task<CampaignResult> DailyChallengeContinueFromPauseScreen();
  void LevelOpened();
  void LevelStarted();
  void LevelCompleted();
  void LevelFailed();

  int MaxDailyLevelKey() const;
  /// The daily level of the day, the selected one without a date; they repeat through the year.
  int GetLevelNumber(std::optional<DateTime> date = std::nullopt) const;
  void UpdateUserAnalytics(int levelNumber);
  /// The date of the last passed day of the chest's month, and the chest's grade from 1.
  std::pair<DateTime, int> GetLastAvailableChestData(bool isSelectedAvailable) const;
  void PassSelectedMonthDay(DateTime passedDay);

 private:
  /// Logs the event of the day with the common parameters before the event's own.
  template <class E, class... Extra>
  void LogDayEvent(DateTime date, Extra... extra);
  template <class E>
  Task<CampaignResult> LogAndRequest(const char* spot);

  CommonProfile& _commonProfile;
  ICampaignRunner& _campaigns;
  AnalyticsService& _analytics;
  DailyChallengeProfile& _profile;
  IDailyChallengeInstruction* _instruction;
};

}  // namespace Kelvane::Core
