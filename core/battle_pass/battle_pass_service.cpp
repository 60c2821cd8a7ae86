/*
 * Turns season pass offers into saved passes and looks after their progress, rewards and claims.
 * An offer's campaign is checked, its stages are built, and one subscription per currency
 * re-counts the active passes as the balance moves. Progress is worked out from the wallet's
 * balance and the stages' amounts. A claim spans two saves, the profile with the collected mark
 * and the wallet with the payout, so the mark and a record are written first and the payout
 * follows. InitializeAsync compares both sides and mends what an interrupted claim left, before it
 * looks at the offers.
 */
#include "core/battle_pass/battle_pass_service.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "core/analytics/analytics_service.hpp"
#include "core/analytics/framework_events.hpp"
#include "core/battle_pass/battle_pass_config.hpp"
#include "core/campaigns/tovrik_campaigns.hpp"
#include "core/campaigns/tovrik_initializer.hpp"
#include "core/campaigns/tovrik_service.hpp"
#include "core/common/binding_ids.hpp"
#include "core/marketing/campaign_extensions.hpp"
#include "core/profile/common_profile.hpp"
#include "core/saves/profile_service.hpp"
#include "core/wallet/wallet.hpp"
#include "engine/base/errors.hpp"
#include "engine/base/log.hpp"
#include "libs/utilities/collections.hpp"
#include "sdk/tovrik_manager.hpp"

namespace Kelvane::Core {
namespace {

constexpr std::string_view ServiceName = "BattlePassService";

/// The wallet's mark of a pass's start, which set its currency to 0.
std::string StartMark(const std::string& id) { return "season_pass_start/" + id; }
/// The wallet's mark of a paid claim of a stage on one track.
std::string ClaimMark(const std::string& id, int stage, bool isPaid) {
  // The key is part of the wallet's save: with a changed format, marks already written would no
  // longer match, and claims paid earlier would lose their trace.
  return fmt::format("season_pass_claim/{}/{}/{}", id, isPaid ? "paid" : "free", stage);
}

/// A whole number from a number or a text that holds one; nothing for anything else or a value outside an int.
std::optional<int64_t> WholeNumber(const Json& value) {
  if (value.is_number_integer()) return value.get<int64_t>();
  if (value.is_number_float()) {
    const double number = value.get<double>();
    // The bound keeps the cast within an int64; past that range the conversion would be undefined.
    // A fraction is cut off, so 2.9 gives 2.
    if (!std::isfinite(number) || std::abs(number) > 1e15) return std::nullopt;
    return static_cast<int64_t>(number);
  }
  if (value.is_string()) {
    const std::string& text = value.get_ref<const std::string&>();
    int64_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be read: "12" gives 12, while "12a", " 12" and an empty text give
    // nothing.
    if (error == std::errc() && end == text.data() + text.size()) return number;
  }
  return std::nullopt;
}

/// A stage's amount: a whole number that a save can hold.
std::optional<int> StageAmount(const Json& value) {
  const std::optional<int64_t> number = WholeNumber(value);
  if (!number || *number < 0 || *number > static_cast<int64_t>(MostSavedCount)) return std::nullopt;
  return static_cast<int>(*number);
}

/// The text form of an attribute: a text as it stands, a number in decimal, anything else as JSON.
std::string AttributeText(const Tovrik::AttributeValue& value) {
  // An id sent as the number 7 and one sent as the text "7" therefore name the same pass. An
  // attribute without a value, or with a null JSON pointer, gives an empty text, which the id and
  // currency checks refuse.
  return std::visit(
      [](const auto& held) -> std::string {
        using Held = std::decay_t<decltype(held)>;
        if constexpr (std::is_same_v<Held, std::monostate>) return {};
        if constexpr (std::is_same_v<Held, bool>) return held ? "True" : "False";
        if constexpr (std::is_same_v<Held, int64_t>) return std::to_string(held);
        if constexpr (std::is_same_v<Held, double>) return fmt::format("{}", held);
        if constexpr (std::is_same_v<Held, std::string>) return held;
        if constexpr (std::is_same_v<Held, std::shared_ptr<const Json>>) return held ? held->dump() : std::string();
      },
      value);
}

/// The stage map of an offer, when "stages" holds an object.
const Json* StagesObject(const Tovrik::AttributeMap& attributes) {
  const auto found = attributes.find(std::string(BattlePassService::StagesKey));
  if (found == attributes.end()) return nullptr;
  const auto* json = std::get_if<std::shared_ptr<const Json>>(&found->second);
  // The pointer is borrowed from the attribute map, which must outlive its use; a null pointer or
  // JSON of another kind gives null.
  return json && *json && (*json)->is_object() ? json->get() : nullptr;
}

[[noreturn]] void Fail(std::string_view tag, std::string_view what) {
  throw ArgumentError(fmt::format("[{}] {}", tag, what));
}

}  // namespace

BattlePassService::BattlePassService(Wallet& wallet, CommonProfile& walletSave, TovrikService& tovrikService,
                                     AnalyticsService& analyticsService, BattlePassProfile& battlePassProfile,
                                     BattlePassConfig& battlePassConfig)
    : _wallet(wallet),
      _walletSave(walletSave),
      _tovrikService(tovrikService),
      _analyticsService(analyticsService),
      _battlePassProfile(battlePassProfile),
      _battlePassConfig(battlePassConfig),
      _settlement(wallet, walletSave, std::string(PaidClaimsCounter)) {}

void BattlePassService::Describe(Type<BattlePassService>& type) {
  type.Bases<Service>();
  RequireService<Wallet, ProfileService, TovrikInitializer, TovrikCampaigns>(type);
}

Task<> BattlePassService::InitializeAsync() {
  // WatchCurrency takes a listed currency as watched already, so a name left from an earlier run
  // would keep this one from subscribing.
  _watchingCurrencies.clear();
  SettleUnsettledClaims();
  // Passes saved before the wallet marked their start.
  for (const auto& [id, pass] : _battlePassProfile.PassEntries) _walletSave.DoneOnce.insert(StartMark(id));
  if (!Tovrik::TovrikManager::Initialized()) return {};
  // A copy: a pass's processing may bring the SDK's list up to date.
  const std::vector<std::shared_ptr<Tovrik::LtoInfo>> offers = Tovrik::TovrikManager::Lto::GetActiveLtoOffers();
  for (const std::shared_ptr<Tovrik::LtoInfo>& offer : offers)
    if (offer) ProcessLimitedTimeOffer(*offer);
  // Offers added later take the same path as the ones active now; without the SDK neither part
  // runs.
  AddDisposer(Tovrik::TovrikManager::Lto::OnAdded().Subscribe([this](const std::shared_ptr<Tovrik::LtoInfo>& offer) {
    if (offer) ProcessLimitedTimeOffer(*offer);
  }));
  return {};
}

std::optional<std::string> BattlePassService::PassIdOf(const Tovrik::ICampaign* campaign) {
  // dynamic_cast gives null for a null campaign and for one of another kind, so both end as
  // nothing. An empty text is a different answer: a pass campaign that names no id.
  const auto* mixed = dynamic_cast<const Tovrik::MixedCampaign*>(campaign);
  if (!mixed || CampaignExtensions::GetScreenId(*mixed) != std::string_view(Ids::BattlePassId)) return std::nullopt;
  if (!mixed->Screen.Attributes) return "";
  const auto id = mixed->Screen.Attributes->find(std::string(IdKey));
  return id == mixed->Screen.Attributes->end() ? "" : AttributeText(id->second);
}

void BattlePassService::ProcessLimitedTimeOffer(const Tovrik::LtoInfo& offer) {
  const std::optional<CampaignHandle> handle = _tovrikService.CampaignFor(offer.Spot, {}, /*silent=*/true);
  if (!handle || !PassIdOf(handle->Campaign.get())) return;
  // PassIdOf gave a value only after the same cast worked, so the cast to a reference cannot throw
  // here.
  const auto& campaign = dynamic_cast<const Tovrik::MixedCampaign&>(*handle->Campaign);
  const Tovrik::AttributeMap attributes = campaign.Screen.Attributes.value_or(Tovrik::AttributeMap());
  InitializeBattlePass(offer.StartTime, offer.EndTime, attributes, ConvertProducts(campaign));
  const std::string passId = *PassIdOf(&campaign);
  // An offer without an id has been refused and logged by InitializeBattlePass; there is no pass
  // to tie it to.
  if (passId.empty()) return;
  // Remembered for CompleteOfferOf, which is given only the pass's id. A later offer for the same
  // pass takes the place of the earlier one.
  _offerOfPass[passId] = offer.CampaignName;
  // A season that has been wrapped up has nothing more to show on the farm, unless its offer brought it back.
  if (const BattlePassInfo* pass = GetBattlePassInfo(passId); pass && pass->IsFinished && !pass->IsActive())
    CompleteOfferOf(passId);
}

void BattlePassService::CompleteOfferOf(const std::string& id) {
  const auto offer = _offerOfPass.find(id);
  if (offer == _offerOfPass.end() || !Tovrik::TovrikManager::Initialized()) return;
  Log::Info(fmt::format("[{}] The pass {} is finished: its offer {} is completed", ServiceName, id, offer->second));
  Tovrik::TovrikManager::Lto::CompleteActiveLto(offer->second);
}

// One bad offer must not stop the others, so a failure is caught and logged here. ValidateOffer
// comes first and changes nothing; the profile is saved once the pass and its stages are complete,
// and only an active pass goes on to watch its currency.
void BattlePassService::InitializeBattlePass(DateTime start, DateTime end, const Tovrik::AttributeMap& attributes,
                                             const std::vector<ProductDef>& products) {
  try {
    ValidateOffer(attributes, products);
    const std::string id = AttributeText(*GetAttribute(attributes, IdKey, false));
    BattlePassInfo* pass = nullptr;
    if (GetBattlePassInfo(id)) {
      pass = AddOrUpdateBattlePass(start, end, attributes).second;
      UpdateBattlePassStages(attributes, products, /*isExistedBefore=*/true, *pass);
    } else {
      // Built before the pass is made, so that an offer whose stages cannot be built makes no pass and resets no
      // balance.
      std::vector<BattlePassStage> stages;
      BuildStages(attributes, products, 0, 0, stages);
      pass = AddOrUpdateBattlePass(start, end, attributes).second;
      // In place before the claims are collected, because CollectClaimsTheWalletHolds goes through
      // the pass's stages and would find none.
      pass->Stages = std::move(stages);
      // A pass made again from a lost save keeps the claims that the wallet's save holds.
      CollectClaimsTheWalletHolds();
      _battlePassUpdated.OnNext();
    }
    _battlePassProfile.Save();
    if (!pass->IsActive()) return;
    WatchCurrency(pass->Currency);
  } catch (...) {
    LogException(std::current_exception(), /*sendCrash=*/true);
  }
}

// Throws on the first thing that is missing. With isOptional false GetAttribute throws instead of
// giving null, so its result can be dereferenced.
void BattlePassService::ValidateOffer(const Tovrik::AttributeMap& attributes,
                                      const std::vector<ProductDef>& products) const {
  const std::string tag = LogTag();
  if (AttributeText(*GetAttribute(attributes, IdKey, false)).empty()) Fail(tag, "Required correct argument id");
  const std::string currency = AttributeText(*GetAttribute(attributes, CurrencyKey, false));
  if (currency.empty()) Fail(tag, "Required correct argument currency");
  // A pass starts its currency at 0: on any other currency it would take what the player owns.
  if (currency != BattlePassInfo::PassCurrency)
    Fail(tag, fmt::format("The currency {} is not the pass currency {}", currency, BattlePassInfo::PassCurrency));
  // Without an object of stages the pass would have none, and every view of it indexes its stages.
  const Json* stages = StagesObject(attributes);
  if (!stages || stages->empty()) Fail(tag, "Required correct argument stages");
  if (!GetBonusProductOrNullByIndex(products, BonusProductIndex) ||
      !GetBonusProductOrNullByIndex(products, PaidProductIndex)) {
    Fail(tag, fmt::format("There should be two bonus products - bonus on index {} and paid on index {}",
                          BonusProductIndex, PaidProductIndex));
  }
}

// The flag tells whether the pass was there before. A pass that was there only gets the new dates:
// its currency, balance and interruption stay.
std::pair<bool, BattlePassInfo*> BattlePassService::AddOrUpdateBattlePass(DateTime start, DateTime end,
                                                                          const Tovrik::AttributeMap& attributes) {
  const std::string id = AttributeText(*GetAttribute(attributes, IdKey, false));
  if (id.empty()) throw ArgumentError("[" + LogTag() + "] Required correct argument id");
  const std::string currency = AttributeText(*GetAttribute(attributes, CurrencyKey, false));
  if (currency.empty()) throw ArgumentError("[" + LogTag() + "] Required correct argument currency");
  if (BattlePassInfo* pass = GetBattlePassInfo(id)) {
    pass->StartDate = start;
    pass->EndDate = end;
    return {true, pass};
  }
  if (currency != BattlePassInfo::PassCurrency)
    throw ArgumentError(fmt::format("[{}] The currency {} is not the pass currency", LogTag(), currency));
  // Before the balance goes to 0: the balance's subscription records progress for active passes
  // only, so an interrupted pass keeps its count of opened stages and with it the rewards still to
  // be collected.
  TryInterruptOldActiveBattlePasses(id);
  // Once for each pass, with the mark in the same write: a pass that a lost save makes again keeps the balance.
  if (_walletSave.DoneOnce.insert(StartMark(id)).second) {
    _wallet.Set(currency, 0, LogTag());
  } else {
    LogWarning(fmt::format("The pass {} is made again, as its save was lost: its {} {} stay", id, Balance(currency),
                           currency));
  }
  BattlePassInfo& pass = _battlePassProfile.PassEntries.try_emplace(id, id, currency, start, end).first->second;
  return {false, &pass};
}

// Passes that have ended are left alone, as IsActive is false for them; they only wait to be
// finished.
void BattlePassService::TryInterruptOldActiveBattlePasses(const std::string& lastBattlePassId) {
  if (_battlePassConfig.BattlePassAllowMultiple) return;
  for (auto& [id, pass] : _battlePassProfile.PassEntries)
    if (id != lastBattlePassId && pass.IsActive()) pass.IsInterrupted = true;
}

void BattlePassService::UpdateBattlePassStages(const Tovrik::AttributeMap& attributes,
                                               const std::vector<ProductDef>& products, bool isExistedBefore,
                                               BattlePassInfo& pass) {
  if (!attributes.contains(std::string(StagesKey))) Fail(LogTag(), "Required correct argument stages");
  if (!GetBonusProductOrNullByIndex(products, BonusProductIndex) ||
      !GetBonusProductOrNullByIndex(products, PaidProductIndex)) {
    Fail(LogTag(), fmt::format("There should be two bonus products - bonus on index {} and paid on index {}",
                               BonusProductIndex, PaidProductIndex));
  }
  int stage = 0;
  int amount = 0;
  const int count = static_cast<int>(pass.Stages.size());
  // With 10 stages and 3 reached, stage becomes 4: indexes 0 to 3 stay, the one in progress
  // included, and 4 onward are built from the new offer. With 10 reached it is capped at 10,
  // nothing is removed, and only stages that the offer adds beyond the tenth follow.
  if (isExistedBefore && count >= 1) {
    // The stage in progress stays as it is; a completed pass goes on after its last stage, so that no stage is
    // skipped.
    stage = std::min(GetPassProgress(pass.Id).StagesReached + 1, count);
    // Read before the erase: the old amount of the first rebuilt stage stands in if the offer
    // gives none for it.
    amount = pass.Stages[std::min(stage, count - 1)].AmountToUnlock;
    if (stage < count) pass.Stages.erase(pass.Stages.begin() + stage, pass.Stages.end());
  }
  // Only the kept stages are looked at, since the rest are built from this offer just below.
  MendUnreadRewards(products, pass);
  if (!StagesObject(attributes)) return;
  BuildStages(attributes, products, stage, amount, pass.Stages);
  _battlePassUpdated.OnNext();
}

// Gives a kept stage the offer's reward when one of its items has an amount below 1. A reward
// already collected on that track stays as it was, and so does one for which the offer holds the
// same amounts.
void BattlePassService::MendUnreadRewards(const std::vector<ProductDef>& products, BattlePassInfo& pass) const {
  const auto amounts = [](const BattlePassStageReward& reward) {
    std::vector<std::pair<std::string, float>> each;
    for (const BattlePassStageRewardItem& item : reward.Payouts) each.emplace_back(item.Type, item.Quantity);
    return each;
  };
  const std::vector<PayoutDef> none;
  for (const bool isPaid : {false, true}) {
    const ProductDef& product = *GetBonusProductOrNullByIndex(products, isPaid ? PaidProductIndex : BonusProductIndex);
    const std::vector<PayoutDef>& payouts = product.Payout ? *product.Payout : none;
    const std::vector<int>& collected =
        isPaid ? pass.UserInfo.CollectedPaidTierStages : pass.UserInfo.CollectedFreeTierStages;
    for (int index = 0; index < static_cast<int>(pass.Stages.size()); ++index) {
      BattlePassStageReward& saved = isPaid ? pass.Stages[index].PaidProduct : pass.Stages[index].FreeProduct;
      // Written as not at least 1, which also catches a quantity that is not a number. A reward
      // without items does not count as unread.
      const bool unread = std::ranges::any_of(
          saved.Payouts, [](const BattlePassStageRewardItem& item) { return !(item.Quantity >= 1); });
      if (!unread || std::ranges::find(collected, index) != collected.end()) continue;
      BattlePassStageReward offered = GetRewardForStage(payouts, index);
      if (amounts(offered) == amounts(saved)) continue;
      Log::Warning(
          fmt::format("[{}] Stage {} of {} keeps a reward of no amount on the {} track: it takes the offer's again",
                      ServiceName, index + 1, pass.Id, isPaid ? "paid" : "free"));
      saved = std::move(offered);
    }
  }
}

// Appends the stages from `stage` on, so `stages` must hold exactly that many already; otherwise a
// stage's index would no longer match its number in the offer.
void BattlePassService::BuildStages(const Tovrik::AttributeMap& attributes, const std::vector<ProductDef>& products,
                                    int stage, int amount, std::vector<BattlePassStage>& stages) const {
  const Json& amounts = *StagesObject(attributes);
  const std::vector<PayoutDef> none;
  const ProductDef& free = *GetBonusProductOrNullByIndex(products, BonusProductIndex);
  const ProductDef& paid = *GetBonusProductOrNullByIndex(products, PaidProductIndex);
  const std::vector<PayoutDef>& freePayouts = free.Payout ? *free.Payout : none;
  const std::vector<PayoutDef>& paidPayouts = paid.Payout ? *paid.Payout : none;
  for (; stage < static_cast<int>(amounts.size()); ++stage) {
    const std::string key = fmt::format("{}{}", StageIndexKey, stage + 1);
    const auto found = amounts.find(key);
    const std::optional<int> value = found != amounts.end() ? StageAmount(*found) : std::nullopt;
    // With amounts 10, none and 30 the stages take 10, 10 and 30: a missing or unreadable amount
    // repeats the last one.
    if (value) {
      amount = *value;
    } else {
      Log::Error(fmt::format("{0} is not available. Using latest value = {1}", key, amount));
    }
    BattlePassStageReward freeReward = GetRewardForStage(freePayouts, stage);
    BattlePassStageReward paidReward = GetRewardForStage(paidPayouts, stage);
    stages.push_back({amount, std::move(freeReward), std::move(paidReward)});
  }
}

// One subscription serves the passes on a currency together, because its handler goes through all
// the active passes.
void BattlePassService::WatchCurrency(const std::string& currency) {
  if (std::ranges::find(_watchingCurrencies, currency) != _watchingCurrencies.end()) {
    // Another pass watches the balance already: this one sees at once what it has reached, as the first did.
    ActiveBattlePassProcessing();
    return;
  }
  // The balance answers at once, so that the pass sees what it has reached already.
  AddDisposer(_wallet.Currencies.Get(currency).Subscribe([this](int) {
    TrySubmitActiveBattlePassNewEarnedItems();
    RecordActiveBattlePassProgress();
  }));
  _watchingCurrencies.push_back(currency);
}

BattlePassInfo* BattlePassService::GetBattlePassInfo(const std::string& id) {
  const auto found = _battlePassProfile.PassEntries.find(id);
  return found == _battlePassProfile.PassEntries.end() ? nullptr : &found->second;
}

const BattlePassInfo* BattlePassService::GetBattlePassInfo(const std::string& id) const {
  return const_cast<BattlePassService*>(this)->GetBattlePassInfo(id);
}

int BattlePassService::Balance(const std::string& currency) const {
  // An unknown currency counts as 0 and is not asked of the wallet, so a pass on it has nothing to
  // climb with.
  return _wallet.Currencies.IsCurrency(currency) ? _wallet.Currencies.Get(currency).Value() : 0;
}

BattlePassService::Progress BattlePassService::GetPassProgress(const std::string& id) const {
  const BattlePassInfo* pass = GetBattlePassInfo(id);
  if (!pass) return {};
  int balance = Balance(pass->Currency);
  int reached = 0;
  // Stages are paid off in order. With amounts 10, 20 and 30, a balance of 35 leaves 25, then 5,
  // which is less than 30: a rest of 5 and 2 stages reached. A balance of 60 or more gives a rest
  // of 0 and 3 stages. A stage that takes 0 is reached as soon as its turn comes.
  for (const BattlePassStage& stage : pass->Stages) {
    if (balance - stage.AmountToUnlock < 0) return {balance, reached};
    balance -= stage.AmountToUnlock;
    ++reached;
  }
  return {0, reached};
}

std::vector<std::pair<std::string, BattlePassInfo*>> BattlePassService::GetActiveBattlePasses() {
  std::vector<std::pair<std::string, BattlePassInfo*>> active;
  for (auto& [id, pass] : _battlePassProfile.PassEntries)
    if (pass.IsActive()) active.emplace_back(id, &pass);
  return active;
}

void BattlePassService::ActiveBattlePassProcessing() {
  // The order matters: the events cover the stages from LastOpenedStage up to the number reached,
  // and recording first would leave that range empty.
  TrySubmitActiveBattlePassNewEarnedItems();
  RecordActiveBattlePassProgress();
}

void BattlePassService::TrySubmitActiveBattlePassNewEarnedItems() {
  for (const auto& [id, pass] : GetActiveBattlePasses()) {
    const int reached = GetPassProgress(id).StagesReached;
    // From 2 recorded to 4 reached, stages 2 and 3 are logged. A balance that fell logs nothing.
    for (int stage = pass->UserInfo.LastOpenedStage.Value(); stage < reached; ++stage)
      _analyticsService.LogEvent(BattlePassRewardEarnedEvent(stage, BattlePassAnalytics::StatusType::Activated));
  }
}

void BattlePassService::RecordActiveBattlePassProgress() {
  bool changed = false;
  for (const auto& [id, pass] : GetActiveBattlePasses()) {
    const int reached = GetPassProgress(id).StagesReached;
    // Compared before the Set, which would make the two equal. The save is then asked for once for
    // all passes, and only when a count moved; a lower balance lowers the count as well.
    changed = changed || pass->UserInfo.LastOpenedStage.Value() != reached;
    pass->UserInfo.LastOpenedStage.Set(reached);
  }
  if (changed) _battlePassProfile.Save();
}

// Nothing means an unknown pass; an empty list means a known one with no reward waiting.
std::optional<std::vector<BattlePassStageReward>> BattlePassService::GetAvailableItems(const std::string& id) const {
  const BattlePassInfo* pass = GetBattlePassInfo(id);
  if (!pass) return std::nullopt;
  return pass->GetNotCollectedItems();
}

int BattlePassService::GetNumberOfAvailableItems(const std::string& id) const {
  const std::optional<std::vector<BattlePassStageReward>> items = GetAvailableItems(id);
  return items ? static_cast<int>(items->size()) : 0;
}

std::string BattlePassService::RewardsAvailability(const std::string& id) const {
  using BattlePassAnalytics::RewardsAvailableType;
  return DescriptionOf(GetNumberOfAvailableItems(id) != 0 ? RewardsAvailableType::Available
                                                          : RewardsAvailableType::Unavailable);
}

// A change of this value also refreshes the home widget, which subscribes to it in
// BattlePassLto::Bind.
void BattlePassService::UpdateLastKnownItemsToOpenCount(const std::string& id) {
  if (BattlePassInfo* pass = GetBattlePassInfo(id))
    pass->UserInfo.LastKnownItemsToOpenCount.Set(GetNumberOfAvailableItems(id));
}

BattlePassService::MergedItems BattlePassService::GetAvailableItemsMerged(const std::string& id) const {
  return GetAvailableItemsMerged(std::vector<std::string>{id});
}

BattlePassService::MergedItems BattlePassService::GetAvailableItemsMerged(const std::vector<std::string>& ids) const {
  return GetAvailableItemsMerged(ids, [](const BattlePassStageReward& reward) { return reward.Payouts; });
}

BattlePassService::MergedItems BattlePassService::GetAvailableItemsMerged(const std::vector<std::string>& ids,
                                                                          const ItemsOfReward& itemsOf) const {
  MergedItems merged;
  for (const std::string& id : ids) {
    // Adds up by bonus id across stages, tracks and passes: 50 of one id from one reward and 30
    // from another give 80. An unknown pass adds nothing.
    for (const BattlePassStageReward& reward : GetAvailableItems(id).value_or(std::vector<BattlePassStageReward>()))
      for (const BattlePassStageRewardItem& item : itemsOf(reward)) merged[item.Type] += item.Quantity;
  }
  return merged;
}

std::vector<std::string> BattlePassService::GetNotActiveAndNotFinishedPasses() const {
  std::vector<std::string> ids;
  for (const auto& [id, pass] : _battlePassProfile.PassEntries)
    if (!pass.IsActive() && !pass.IsFinished) ids.push_back(id);
  return ids;
}

bool BattlePassService::SetBattlePassFinished(const std::string& id, bool markItemsAsCollected) {
  return SetBattlePassFinished(std::vector<std::string>{id}, markItemsAsCollected);
}

bool BattlePassService::SetBattlePassFinished(const std::vector<std::string>& ids, bool markItemsAsCollected) {
  for (const std::string& id : ids) {
    BattlePassInfo* pass = GetBattlePassInfo(id);
    if (!pass) continue;
    if (markItemsAsCollected) pass->MarkOpenedItemsAsCollected();
    pass->IsFinished = true;
  }
  if (!_battlePassProfile.SaveNow()) return false;
  // Once it is finished for good; else the next start does it.
  for (const std::string& id : ids) CompleteOfferOf(id);
  return true;
}

// Puts the collected mark and, when the wallet is involved, a record of the claim on disk before
// payMore pays. A stop in between leaves a record whose count the wallet has not reached, and
// SettleUnsettledClaims opens the reward again; with the payout first, a stop could let it be paid
// twice.
bool BattlePassService::MarkRewardCollected(const std::string& id, int stage, bool isPaid,
                                            const std::vector<BattlePassStageRewardItem>& payout,
                                            const std::function<void()>& payMore) {
  BattlePassInfo* pass = GetBattlePassInfo(id);
  // A second claim of the same reward finds its stage in the list already and gets false before
  // anything is paid.
  if (!pass || !pass->IsReadyToCollect(stage, isPaid)) return false;
  std::vector<int>& collected =
      isPaid ? pass->UserInfo.CollectedPaidTierStages : pass->UserInfo.CollectedFreeTierStages;
  collected.push_back(stage);
  // A wallet currency among the items means that the campaign has paid already. That decides what
  // a failed save does: with the payout in the wallet the mark must stay, otherwise the claim can
  // be taken back.
  const bool paidBefore = std::ranges::any_of(
      payout, [this](const BattlePassStageRewardItem& item) { return _wallet.Currencies.IsCurrency(item.Type); });
  const bool paysWallet = paidBefore || payMore;
  const int count = paysWallet ? _settlement.NextCount() : 0;
  if (paysWallet)
    _battlePassProfile.UnsettledClaims.push_back({.PassId = id, .Stage = stage, .IsPaid = isPaid, .Count = count});
  if (!_battlePassProfile.SaveNow()) {
    if (payMore && !paidBefore) {
      // Nothing is paid yet, and nothing may be without its record on disk: the reward waits to be claimed again.
      collected.pop_back();
      _battlePassProfile.UnsettledClaims.pop_back();
      LogWarning(fmt::format("The claim of stage {} of {} cannot be saved: it waits", stage, id));
      return false;
    }
    LogWarning("The collected reward is not on disk yet");
  }
  if (!paysWallet) return true;
  // The campaign's payout is in the wallet already; the rest and the count go into the same change, and so into the
  // same write. The record goes with the wallet's next write, this one or a later one when it fails now.
  // The claim's mark goes with them, so that a section that could not be written still finds it claimed.
  _settlement.Pay(
      count,
      [&] {
        _walletSave.DoneOnce.insert(ClaimMark(id, stage, isPaid));
        if (payMore) payMore();
      },
      "BattlePass");
  _settlement.DropOnceSaved([this] { ForgetSettledClaims(); });
  if (!_battlePassProfile.UnsettledClaims.empty()) LogWarning("The collected reward's payout is not on disk yet");
  return true;
}

// Handed to the settlement as a callback, so the records stay until the wallet's own write is
// through; dropping them earlier would lose the trace of a payout that is not on disk.
void BattlePassService::ForgetSettledClaims() {
  if (_battlePassProfile.UnsettledClaims.empty()) return;
  _battlePassProfile.UnsettledClaims.clear();
  if (!_battlePassProfile.SaveNow()) _battlePassProfile.Save();
}

void BattlePassService::SettleUnsettledClaims() {
  // The wallet's own claim marks come first: they put back collected entries that the profile
  // missed, before the records are compared by count.
  CollectClaimsTheWalletHolds();
  if (_battlePassProfile.UnsettledClaims.empty()) return;
  const int paidClaims = _wallet.Currencies.Get(std::string(PaidClaimsCounter)).Value();
  for (const BattlePassClaimRecord& claim : _battlePassProfile.UnsettledClaims) {
    if (claim.Count == 0) {
      // Nothing tells whether the wallet holds it: claiming it again could pay it twice.
      LogWarning(fmt::format("The claim of stage {} of {} was recorded by an older version: it stays collected",
                             claim.Stage, claim.PassId));
      continue;
    }
    BattlePassInfo* pass = GetBattlePassInfo(claim.PassId);
    // With a wallet count of 4, the payout of a record of 5 did not reach the wallet's save and
    // its mark is taken back, while a record of 4 was paid and stays collected. A record of an
    // unknown pass has nothing to undo.
    if (paidClaims >= claim.Count || !pass) continue;
    LogWarning(fmt::format("The claim of stage {} of {} was cut short before its payout was saved: it waits again",
                           claim.Stage, claim.PassId));
    std::erase(claim.IsPaid ? pass->UserInfo.CollectedPaidTierStages : pass->UserInfo.CollectedFreeTierStages,
               claim.Stage);
  }
  _settlement.DropOnceSaved([this] { ForgetSettledClaims(); });
}

// Covers the case in which the wallet's write landed and the profile's did not: a paid claim whose
// mark is missing would otherwise be open to claim again. Only stages that the pass has are looked
// up.
void BattlePassService::CollectClaimsTheWalletHolds() {
  bool found = false;
  for (auto& [id, pass] : _battlePassProfile.PassEntries) {
    for (int stage = 0; stage < static_cast<int>(pass.Stages.size()); ++stage) {
      for (const bool isPaid : {false, true}) {
        std::vector<int>& collected =
            isPaid ? pass.UserInfo.CollectedPaidTierStages : pass.UserInfo.CollectedFreeTierStages;
        if (!_walletSave.DoneOnce.contains(ClaimMark(id, stage, isPaid)) || Utilities::Contains(collected, stage))
          continue;
        LogWarning(
            fmt::format("The claim of stage {} of {} is paid in the wallet, but its mark was not saved: it stays "
                        "collected",
                        stage, id));
        collected.push_back(stage);
        found = true;
      }
    }
  }
  if (found && !_battlePassProfile.SaveNow()) _battlePassProfile.Save();
}

// With payouts for stage numbers 1 and 3, index 1 looks for 2, finds none and takes the payout of
// 1. Two payouts for one number are as unusable as none, since nothing tells which of them to
// prefer.
BattlePassStageReward BattlePassService::GetRewardForStage(const std::vector<PayoutDef>& payouts,
                                                           int stageIndex) const {
  // Walks back to the nearest earlier stage that has a single payout of its own.
  for (int index = stageIndex;; --index) {
    const int number = index + 1;
    std::vector<const PayoutDef*> found;
    for (const PayoutDef& payout : payouts) {
      if (!payout.Context || !payout.Context->is_object()) continue;
      const auto stage = payout.Context->find(PayoutStageKey);
      if (stage != payout.Context->end() && WholeNumber(*stage) == number) found.push_back(&payout);
    }
    if (found.size() == 1) {
      std::vector<BattlePassStageRewardItem> items = GetItemsFromPayout(*found.front());
      // A reward of one item needs no bundle id, so its type stays empty; a payout whose list
      // holds no item or several keeps its own.
      std::string type = items.size() == 1 ? std::string() : found.front()->Type;
      return {std::move(type), std::move(items)};
    }
    if (index < 1) {
      // Below the first stage there is nothing to fall back to. For a new pass the throw comes
      // while its stages are built, before the pass exists.
      throw ArgumentError(fmt::format("[{0}] There should be only one item for stage={1} but get {2}", ServiceName,
                                      number, found.size()));
    }
    Log::Error(fmt::format("[{0}] There should be only one item for stage={1} but get {2}. Using stage = {3}",
                           ServiceName, number, found.size(), number - 1));
  }
}

// A context with a list of items becomes one reward item per usable entry; entries without a text
// id are passed over. A payout without such a list is itself the one item.
std::vector<BattlePassStageRewardItem> BattlePassService::GetItemsFromPayout(const PayoutDef& payout) {
  if (payout.Context && payout.Context->is_object()) {
    const auto list = payout.Context->find(ItemsKey);
    if (list != payout.Context->end() && list->is_array()) {
      std::vector<BattlePassStageRewardItem> items;
      for (const Json& entry : *list) {
        if (!entry.is_object()) continue;
        const auto bonus = entry.find(ItemBonusKey);
        if (bonus == entry.end() || !bonus->is_string()) continue;
        const auto count = entry.find(ItemQuantityKey);
        // A missing or non-numeric quantity counts as 0, which MendUnreadRewards later takes as
        // unread and can replace from a newer offer.
        const double number = count != entry.end() && count->is_number() ? count->get<double>() : 0;
        // Narrowed within what a save can hold, so that no count of an offer overflows the float.
        const float quantity =
            std::isfinite(number) ? static_cast<float>(std::clamp(number, -MostSavedCount, MostSavedCount)) : 0.0f;
        items.push_back({bonus->get<std::string>(), quantity, entry});
      }
      return items;
    }
  }
  return {{payout.Type, payout.Quantity, payout.Context ? *payout.Context : Json::object()}};
}

const ProductDef* BattlePassService::GetBonusProductOrNullByIndex(const std::vector<ProductDef>& products, int index) {
  // A position outside the list and a product of another source both give null, so callers check
  // one thing; the pointer is into products.
  if (index < 0 || index >= static_cast<int>(products.size())) return nullptr;
  const ProductDef& product = products[index];
  return product.Source == ProductSource::Bonus ? &product : nullptr;
}

const Tovrik::AttributeValue* BattlePassService::GetAttribute(const Tovrik::AttributeMap& attributes,
                                                              std::string_view key, bool isOptional) {
  // The pointer is into the map. A missing optional attribute gives null; a missing required one
  // throws, which InitializeBattlePass catches and logs for the offer it handles.
  const auto found = attributes.find(std::string(key));
  if (found != attributes.end()) return &found->second;
  if (isOptional) return nullptr;
  throw ArgumentError(fmt::format("Attribute {} do not exists", key));
}

}  // namespace Kelvane::Core
