#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/marketing/campaign_result.hpp"
#include "core/marketing/spot_parameters.hpp"
#include "engine/async/task.hpp"
#include "sdk/model/campaigns.hpp"

namespace Kelvane::Core {

/// The campaign that answered a spot, not yet run.
struct CampaignHandle {
  std::string Placement;
  std::shared_ptr<const Tovrik::ICampaign> Campaign;
  SpotParameters Parameters;
};

/// The `ScreenId` of the screen of the handle's campaign; empty without a handle, a campaign or a screen.
std::string GetScreenIdFor(const CampaignHandle* handle);

/// Finds and runs the campaigns of named spots.
class ICampaignRunner {
 public:
  virtual ~ICampaignRunner() = default;

  virtual bool AnyCampaignInProgress() const = 0;
  /// A silent question is not counted as a visit to the spot.
  virtual std::optional<CampaignHandle> CampaignFor(const std::string& spot, const SpotParameters& parameters,
                                                    bool silent) = 0;
  virtual Task<CampaignResult> RunCampaign(CampaignHandle handle, CancellationToken token) = 0;

  /// `None` when the spot has no campaign.
  virtual Task<CampaignResult> RequestCampaign(const std::string& spot, const SpotParameters& parameters = {},
                                               CancellationToken token = {});

  virtual bool SessionStarted() const { return _sessionStarted; }
  /// Asked once per run, when the first module has loaded.
  virtual Task<CampaignResult> RequestSessionStartCampaign();

 private:
  bool _sessionStarted = false;
};

}  // namespace Kelvane::Core
