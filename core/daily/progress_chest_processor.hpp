#pragma once

#include <optional>
#include <vector>

#include "core/daily/daily_rewards.hpp"
#include "core/marketing/campaign_steps.hpp"

namespace Kelvane::Core {

class AnalyticsService;
class CommonProfile;
class ICampaignRunner;

/// One grade of the progress chest: the points that open it and what it pays.
struct ProgressChestModel {
  static void Describe(Type<ProgressChestModel>& type);

  int Grade = 0;
  int Capacity = 0;
  std::vector<ItemModel> Items;
};

/// Runs the progress chest: a point at a time up to the capacity of the current grade, then its campaign, whose
/// applied chest starts the next grade from no points. The grades are read afresh at each campaign's preparation.
class ProgressChestProcessor final : public Object, public IBonusProcessor {
 public:
  static constexpr const char* ConfigFeatureId = "progress_chest_config";
  static constexpr const char* Spot = "progress_chest";

  ProgressChestProcessor(AnalyticsService& analytics, ICampaignRunner& campaigns, RemoteConfigService& remote,
                         CommonProfile& profile);

  /// The grade whose number is the saved one, else the last; nothing without grades.
  std::optional<ProgressChestModel> GetCurrentModel();
  /// One point, up to the capacity.
  void AddProgress();
  /// Once the chest is full and its fill has caught up, its campaign.
  Task<> ClaimIfPossible();

  bool IsAvailable() override;
  bool IsValidProducts(const std::vector<ProductDef>& products) override;
  void ModifyProducts(std::vector<ProductDef>& products) override;
  void PreprocessShow() override;
  Task<> ProcessPurchase(CreativePanel& creativePanel, const ProductDef& productDef, const Tovrik::ICampaign& campaign,
                         CampaignResult campaignResult) override;
  /// The step itself: an applied one moves to the next grade, written with its payout.
  void ProcessPurchase(CampaignResult campaignResult);

 private:
  const std::vector<ProgressChestModel>* Models();

  AnalyticsService& _analytics;
  ICampaignRunner& _campaigns;
  RemoteConfigService& _remote;
  CommonProfile& _profile;
  std::optional<std::vector<ProgressChestModel>> _models;
  bool _loaded = false;
};

}  // namespace Kelvane::Core
