#pragma once

#include <optional>
#include <vector>

#include "core/daily/daily_rewards.hpp"
#include "core/marketing/campaign_steps.hpp"
#include "engine/base/date_time.hpp"
#include "engine/di/lifecycle.hpp"

namespace Kelvane::Core {

class AnalyticsService;
class CommonProfile;
class NetworkTimeService;

/// One grade of the daily gift: how long it is waited for and what it pays.
struct DailyGiftModel {
  static void Describe(Type<DailyGiftModel>& type);

  int Grade = 0;
  /// Seconds.
  float Time = 0;
  std::vector<ItemModel> Items;
};

/// Runs the daily gift by the server's clock: due once the waiting time of its grade has passed and while that clock
/// is trusted; an applied gift moves to the next grade and waits that grade's time.
class DailyGiftProcessor final : public Object, public IBonusProcessor, public IInitializable {
 public:
  static constexpr const char* ConfigFeatureId = "daily_gift_config";
  static constexpr const char* Spot = "daily_gift";

  DailyGiftProcessor(AnalyticsService& analytics, NetworkTimeService& networkTime, CommonProfile& profile,
                     RemoteConfigService& remote);

  /// The grade whose number is the saved one, else the last; nothing without grades.
  std::optional<DailyGiftModel> GetCurrentModel();
  /// The minimum date before the first start has set one.
  DateTime NextDate() const;
  bool NextDatePassed() const;
  TimeSpan NextDateLeft() const;

  bool IsAvailable() override;
  bool IsValidProducts(const std::vector<ProductDef>& products) override;
  using IBonusProcessor::Initialize;
  void ModifyProducts(std::vector<ProductDef>& products) override;
  void PreprocessShow() override;
  Task<> ProcessPurchase(CreativePanel& creativePanel, const ProductDef& productDef, const Tovrik::ICampaign& campaign,
                         CampaignResult campaignResult) override;
  /// The step itself: an applied one moves to the next grade, written with its payout.
  void ProcessPurchase(CampaignResult campaignResult);

  /// A new player's first gift is due one waiting time after the remote values are in.
  void Initialize() override;

 private:
  Task<> StartAsync();
  const std::vector<DailyGiftModel>* Models();
  void WaitFor(const DailyGiftModel& model);

  AnalyticsService& _analytics;
  NetworkTimeService& _networkTime;
  CommonProfile& _profile;
  RemoteConfigService& _remote;
  std::optional<std::vector<DailyGiftModel>> _models;
  bool _loaded = false;
};

}  // namespace Kelvane::Core
