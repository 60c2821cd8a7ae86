#pragma once

#include <map>
#include <memory>
#include <string>

#include "core/marketing/spot_parameters.hpp"
#include "core/services/service.hpp"
#include "sdk/model/campaigns.hpp"
#include "sdk/tovrik_platform_api.hpp"

namespace Kelvane::Core {

class DeepLinkCampaignsService;
class IRemoteConfig;
class TovrikConfig;

/// The spot parameters as the marketing SDK takes them.
Tovrik::CustomParams ToCustomParams(const SpotParameters& parameters);

/// A line of the campaign runner's log, "[frame][TovrikService]: message", where services write their info lines.
void LogRunnerLine(std::string_view message);
/// Parameters as the runner's log lists them: " key = value;" each in order, or " Empty".
std::string ListedParams(const SpotParameters& parameters);

/// Asks the marketing SDK which campaign answers a spot, with the parameters that the game's features keep on that
/// spot merged under the caller's, and adapts the answer for the runner.
class TovrikCampaigns final : public Service {
 public:
  TovrikCampaigns(TovrikConfig& config, IRemoteConfig* remote, DeepLinkCampaignsService* deepLinks)
      : _config(config), _remote(remote), _deepLinks(deepLinks) {}
  static void Describe(Type<TovrikCampaigns>& type);
  std::string LogTag() const override { return "Tovrik"; }

  void SetParam(const std::string& spot, const std::string& key, SpotValue value);
  void SetParams(const std::string& spot, const SpotParameters& parameters);
  /// The spot's entry goes with its last key.
  void RemoveParam(const std::string& spot, const std::string& key);
  void RemoveAllParams(const std::string& spot);
  /// The spot's standing parameters, then the custom ones over them; the log lists the result.
  SpotParameters CombineParams(const std::string& spot, const SpotParameters& customParams) const;

  /// A promotion comes wrapped as a `PromotionCampaign`; a screen's close button takes its timeout for this spot from
  /// the remote feature that the screen names. At a session's start a pending deep link makes the answer a
  /// `DeepLinkCampaign`, even when the SDK had none.
  std::shared_ptr<Tovrik::ICampaign> CampaignFor(const std::string& spot, const SpotParameters& customParams,
                                                 bool silent);
  bool IsCampaignAvailable(const std::string& campaignName, const std::string& spot,
                           const SpotParameters& customParams) const;

 private:
  void AdaptCloseButtonOptions(const std::string& spot, Tovrik::ICampaignWithCreative& campaign) const;

  TovrikConfig& _config;
  IRemoteConfig* _remote;
  DeepLinkCampaignsService* _deepLinks;
  std::map<std::string, SpotParameters> _globalParams;
};

}  // namespace Kelvane::Core
