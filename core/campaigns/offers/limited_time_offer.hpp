#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/marketing/campaign_result.hpp"
#include "engine/async/cancellation.hpp"
#include "engine/async/task.hpp"
#include "sdk/limited_time_offer_base.hpp"

namespace Kelvane::Core {

class AudioService;
class CommonProfile;
class ILocalizer;
class NetworkService;
class TovrikCampaigns;
class TovrikConfig;
class TovrikService;

/// A badge whose spot is set from outside before it becomes active: the kind that the offers container makes.
class LimitedTimeOfferDynamic : public Tovrik::LimitedTimeOfferBase {
 public:
  static void Describe(Type<LimitedTimeOfferDynamic>& type);
};

/// The game's campaign badge: a tap runs the offer's campaign, the alert dot shows until the offer has been
/// viewed, and the countdown is in the player's language.
class LimitedTimeOffer : public LimitedTimeOfferDynamic {
 public:
  static void Describe(Type<LimitedTimeOffer>& type);
  void Construct(TovrikService& tovrikService, NetworkService& networkService, TovrikCampaigns& tovrikCampaigns,
                 AudioService& audioService, ILocalizer& localizer, TovrikConfig& tovrikConfig,
                 CommonProfile& commonProfile);

  bool IsViewed(const Tovrik::LtoInfo& offer) const;
  void SetAsViewed(const Tovrik::LtoInfo& offer);
  bool AlertIsOn() const;

 protected:
  void OnDestroy() override;
  bool CanUpdateDefaultView() override;
  void OnButtonClick() override;
  /// The badge's label: a key of the game's texts in the player's language, or else as written.
  std::string GetFormattedTitle() override;
  std::string GetFormattedTimer() override;
  void OfferAdded(std::shared_ptr<Tovrik::LtoInfo> offer) override;
  virtual Task<> ProcessCampaignResult(CampaignResult result);

  Task<> RequestCampaign();
  /// Asks the spot's campaign again and handles its result, without the click's sound.
  Task<> RequestCampaignAgain();
  ILocalizer& Localizer() const { return *_localizer; }
  AudioService& Audio() const { return *_audioService; }

 private:
  Task<> OfferAddedAsync(std::shared_ptr<Tovrik::LtoInfo> offer);
  void CheckConditionForAlert(const Tovrik::LtoInfo& offer);
  void SetAlertState(bool on);

  Ref<Node> _alertObject;
  CommonProfile* _commonProfile = nullptr;
  TovrikConfig* _tovrikConfig = nullptr;
  TovrikService* _tovrikService = nullptr;
  NetworkService* _networkService = nullptr;
  TovrikCampaigns* _tovrikCampaigns = nullptr;
  AudioService* _audioService = nullptr;
  ILocalizer* _localizer = nullptr;
  std::shared_ptr<Tovrik::LtoInfo> _ltoInfo;
  CancellationSource _initCancel;
  bool _injected = false;
};

}  // namespace Kelvane::Core
