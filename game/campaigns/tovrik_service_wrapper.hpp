#pragma once

#include <optional>
#include <vector>

#include "core/marketing/campaign_runner.hpp"
#include "core/marketing/product_def.hpp"
#include "core/marketing/purchase_handler.hpp"
#include "engine/di/lifecycle.hpp"
#include "game/analytics/crash_keys.hpp"

namespace Kelvane::Core {
class CommonProfile;
class ICrashHandler;
}  // namespace Kelvane::Core

namespace Kelvane::Zovavod {

class BoostersProfile;
class GameModulesProfile;
class PurchasesRewardClaimer;

/// The game's way to the campaign runner. Each call is noted in the crash key "last_method". A request that ends
/// `Applied` releases the caller's blur, which must outlive the request, and returns only when the rewards have been
/// claimed. Once a payout's rewards are claimed, the follow-up spot of its kind is asked.
class TovrikServiceWrapper final : public IInitializable {
 public:
  static constexpr std::string_view Delimiter = ";";
  static constexpr std::string_view PairDelimiter = ":";
  static constexpr std::string_view CrashKey = CommonServices::CrashlyticsCustomKeys::LastMethod;
  /// The follow-up spots of a payout whose rewards are claimed.
  static constexpr std::string_view PurchaseMadeSpot = "purchase_made";
  static constexpr std::string_view SecondPurchaseMadeSpot = "second_purchase_made";
  static constexpr std::string_view RewardReceivedSpot = "reward_received";

  TovrikServiceWrapper(Core::ICampaignRunner& runner, PurchasesRewardClaimer& rewardClaimer,
                       GameModulesProfile& modulesProfile, BoostersProfile& boostersProfile,
                       Core::CommonProfile& commonProfile, Core::ICrashHandler* crashReporter)
      : _runner(runner),
        _rewardClaimer(rewardClaimer),
        _gameModulesProfile(modulesProfile),
        _boostersProfile(boostersProfile),
        _commonProfile(commonProfile),
        _crashReporter(crashReporter) {}

  void Initialize() override;

  bool AnyCampaignInProgress() const { return _runner.AnyCampaignInProgress(); }
  std::optional<Core::CampaignHandle> CampaignFor(const std::string& spot, const Core::SpotParameters& parameters = {},
                                                  bool silent = false);

  /// `None` without a handle, as the runner answers a spot without a campaign.
  Task<Core::CampaignResult> RequestCampaign(const std::optional<Core::CampaignHandle>& handle,
                                             Disposable* blur = nullptr);
  Task<Core::CampaignResult> RequestCampaign(const std::string& spot, const Core::SpotParameters& parameters = {},
                                             Disposable* blur = nullptr, CancellationToken token = {});

  /// Of the handle's campaign; none for a campaign without products.
  std::optional<std::vector<Core::ProductDef>> GetProductsDefsFor(const Core::CampaignHandle& handle);

  static bool IsEndlessPromoCampaign(const Tovrik::ICampaign* campaign);
  /// The claimer's after-claim step: asks the follow-up spot of the payout.
  Task<> RewardsClaimingFinished(Core::PurchaseInfo info);
  /// The parameters of "purchase_made" and "second_purchase_made" for a payout.
  Core::SpotParameters PurchaseParameters(const Core::PurchaseInfo& info) const;

 private:
  /// A follow-up runs inside the claiming pass, which claims its rewards next; waiting for the claimer there would
  /// wait for itself.
  Task<Core::CampaignResult> RequestFollowUp(const std::string& spot, const Core::SpotParameters& parameters);
  void SetCrashKey(const std::string& text);
  void SetCrashKey(std::string_view operation, const Core::PurchaseInfo& info);

  Core::ICampaignRunner& _runner;
  PurchasesRewardClaimer& _rewardClaimer;
  GameModulesProfile& _gameModulesProfile;
  BoostersProfile& _boostersProfile;
  Core::CommonProfile& _commonProfile;
  Core::ICrashHandler* _crashReporter;
};

}  // namespace Kelvane::Zovavod
