#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "core/daily/daily_rewards.hpp"
#include "core/marketing/campaign_steps.hpp"
#include "core/wallet/wallet_settlement.hpp"
#include "engine/di/lifecycle.hpp"

namespace Kelvane::Core {

class CommonProfile;
class DailyChallengeEventService;
class DailyChallengeProfile;
class DailyChallengeService;
class ErrorPanel;
class ICampaignRunner;
class Wallet;
template <class>
class IPanelOf;

/// One chest of a month of the daily challenge: its group of months, the passed days that open it, what it pays.
struct DailyChallengeModel {
  static void Describe(Type<DailyChallengeModel>& type);

  int Month = 0;
  int Capacity = 0;
  std::vector<ItemModel> Items;
};

/// Pays the chests of the calendar's two months: a chest is ready once its month has as many passed days as its
/// capacity (or every day of a shorter month), and its applied campaign moves the month to its next chest. The
/// grades are read afresh at each campaign's preparation. A chest's payout settles through the wallet's count of paid
/// month chests: the calendar's mark goes with a record of what was paid, which a start that finds the wallet's save
/// without it pays once.
class DailyChallengeProcessor final : public Object, public IBonusProcessor, public IInitializable {
 public:
  static constexpr const char* ConfigFeatureId = "daily_challenge_config";
  /// The wallet's count of paid month chests, which only grows.
  static constexpr std::string_view PaidChestsCounter = "dailyChallengePaidChests";

  DailyChallengeProcessor(ICampaignRunner& campaigns, RemoteConfigService& remote, DailyChallengeProfile& profile,
                          DailyChallengeService& service, DailyChallengeEventService& events,
                          IPanelOf<ErrorPanel>& errorPanel, CommonProfile& commonProfile, Wallet& wallet);

  /// Once the saves and the remote values are in, pays the chests whose payout the wallet's save lacks and counts
  /// those whose receipt a kill kept from their mark.
  void Initialize() override;
  /// The same at once.
  void CountReceivedChests();
  using IBonusProcessor::Initialize;

  bool IsAvailable() override;
  void ModifyProducts(std::vector<ProductDef>& products) override;
  void PreprocessShow() override;
  Task<> ProcessPurchase(CreativePanel& creativePanel, const ProductDef& productDef, const Tovrik::ICampaign& campaign,
                         CampaignResult campaignResult) override;
  /// The step itself, once the runner has paid `paid`: offline the error popup; an applied chest is recorded and
  /// written at once.
  Task<> ProcessPurchase(CampaignResult campaignResult, std::vector<PayoutDef> paid = {});

  bool IsCurrentAvailable();
  bool IsPrevAvailable();
  bool IsSelectedAvailable();
  /// The chests of the selected month's group, by capacity; nothing without grades.
  std::optional<std::vector<DailyChallengeModel>> GetCurrentModels();
  std::optional<DailyChallengeModel> GetCurrentModel();
  /// Once the chest bar has filled to the passed days and the session has started, asks the chest's campaign.
  Task<> GetGiftIfAvailable();

  /// The chests of a month's group (1 to 12), by capacity.
  std::optional<std::vector<DailyChallengeModel>> GetModels(int month);
  std::optional<DailyChallengeModel> GetCurrentModel(int month);

 private:
  int GetMaxCapacity(int month);
  bool IsAvailableIn(int slot);
  int GetAvailableMonth();
  std::optional<DailyChallengeModel> GetChestAvailableModel();
  bool CheckNewMonthAdded();
  /// Until the fill of the month's bar has caught up with its passed days.
  Task<> WaitForFill(int slot);
  Task<> ShowNoInternetError();
  Task<> InitializeAsync();
  /// The month's next chest moves its slot on.
  void RecordChest(int slot);
  static constexpr std::string_view WalletSource = "DailyChallenge";

  static std::string ReceiptOf(std::chrono::year_month month, int chest);
  /// Pays each record whose count the wallet has not reached, and forgets them once its save holds them.
  void SettleUnsettledChests();
  void ForgetSettledChests();
  const std::vector<DailyChallengeModel>* Models();

  ICampaignRunner& _campaigns;
  RemoteConfigService& _remote;
  DailyChallengeProfile& _profile;
  DailyChallengeService& _service;
  DailyChallengeEventService& _events;
  IPanelOf<ErrorPanel>& _errorPanel;
  CommonProfile& _commonProfile;
  Wallet& _wallet;
  WalletSettlement _settlement;
  std::optional<std::vector<DailyChallengeModel>> _models;
  bool _loaded = false;
  int _availableMonth = 0;
};

}  // namespace Kelvane::Core
