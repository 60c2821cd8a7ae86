#pragma once

#include <string>

#include "core/campaigns/offers/limited_time_offer.hpp"
#include "core/localization/countdown_text.hpp"

namespace Kelvane::Zovavod {

class IMainScreen;
class LastClicksProvider;
class LtoAnimationsManager;
class LtoProfile;
class PopupsController;
class TimeLimitedEventLtoProvider;
class TimeLimitedEventsProgress;

/// An offer icon of the farm's screen: it counts down in days and hours, then to the second, takes its turn in the
/// attention animations, and offers a retry when the offer's campaign could not run.
class MetaLimitedTimeOffer : public Core::LimitedTimeOffer {
 public:
  static void Describe(Type<MetaLimitedTimeOffer>& type);
  void Construct(Core::ILocalizer& localizer, PopupsController& popupsController, LtoProfile& ltoProfile,
                 LastClicksProvider& lastClicksProvider, LtoAnimationsManager& animationsManager, IMainScreen* screen,
                 TimeLimitedEventLtoProvider& tleLtoProvider);

  void LtoRegister();
  void LtoUnRegister();
  std::string GetFormattedTimer() override;

 protected:
  void Awake() override;
  void OnDestroy() override;
  void OnButtonClick() override;
  void OfferAdded(std::shared_ptr<Tovrik::LtoInfo> offer) override;
  void CleanUp() override;
  Task<> ProcessCampaignResult(Core::CampaignResult result) override;
  /// True when the player chose to try again.
  Task<bool> ShowErrorPopup(Core::CampaignResult result);

 private:
  std::string _daysKey = Core::CountdownDaysKey;
  std::string _hoursKey = Core::CountdownHoursKey;
  Core::ILocalizer* _localizer = nullptr;
  PopupsController* _popupsController = nullptr;
  LtoProfile* _ltoProfile = nullptr;
  LastClicksProvider* _lastClicksProvider = nullptr;
  LtoAnimationsManager* _animationsManager = nullptr;
  IMainScreen* _screen = nullptr;
  TimeLimitedEventLtoProvider* _tleLtoProvider = nullptr;
};

/// The icon on an event's home page: its spot names the current event where it says "{0}".
class TimeLimitedEventMetaLimitedTimeOffer final : public MetaLimitedTimeOffer {
 public:
  static void Describe(Type<TimeLimitedEventMetaLimitedTimeOffer>& type);
  void Construct(TimeLimitedEventsProgress& tleProgress) { _tleProgress = &tleProgress; }

 protected:
  void Awake() override;

 private:
  TimeLimitedEventsProgress* _tleProgress = nullptr;
};

}  // namespace Kelvane::Zovavod
