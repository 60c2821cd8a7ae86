/*
 * Shows one pass on the home screen, from the offer's campaign to a slider, a counter and a lit or
 * plain look. An added offer is resolved to a pass id, and TakePass then draws the values stored
 * last time, before UpdateVisual replaces them with the current ones. From there the wallet's
 * balance, the pass's own reactive values and the service's update signal lead back to
 * UpdateVisual. It stores what it draws as the pass's last viewed external values, and comparing
 * that level with the internal one, which stands for the panel, picks the look.
 */
#include "core/battle_pass/battle_pass_lto.hpp"

#include <algorithm>

#include "core/audio/audio_service.hpp"
#include "core/audio/common_sounds.hpp"
#include "core/battle_pass/battle_pass_service.hpp"
#include "core/campaigns/tovrik_service.hpp"
#include "core/localization/localizer.hpp"
#include "core/wallet/wallet.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/controls/slider.hpp"
#include "engine/ui/graphics/text.hpp"

namespace Kelvane::Core {
void BattlePassLto::Describe(Type<BattlePassLto>& type) {
  type.Bases<LimitedTimeOfferDynamic>();
  type.Field("_progressSlider", &BattlePassLto::_progressSlider);
  type.Field("_claimCounterHolder", &BattlePassLto::_claimCounterHolder);
  type.Field("_claimCounterLabel", &BattlePassLto::_claimCounterLabel);
  type.Field("_notActivatedStateObjects", &BattlePassLto::_notActivatedStateObjects);
  type.Field("_activatedStateObjects", &BattlePassLto::_activatedStateObjects);
}

void BattlePassLto::Construct(Wallet& wallet, TovrikService& tovrikService, AudioService& audioService,
                              ILocalizer& localizer, BattlePassService& battlePassService) {
  _wallet = &wallet;
  _tovrikService = &tovrikService;
  _audioService = &audioService;
  _localizer = &localizer;
  _battlePassService = &battlePassService;
}

// Looked up on each call rather than kept, so it gives null before a pass is bound and when the
// service has no pass of that id.
BattlePassUserInfo* BattlePassLto::UserInfo() const {
  if (_battlePassId.empty() || !_battlePassService) return nullptr;
  BattlePassInfo* pass = _battlePassService->GetBattlePassInfo(_battlePassId);
  return pass ? &pass->UserInfo : nullptr;
}

std::optional<std::string> BattlePassLto::PassIdOfSpot() const {
  if (!Offer() || !_tovrikService) return std::nullopt;
  const std::optional<CampaignHandle> handle = _tovrikService->CampaignFor(Offer()->Spot, {}, /*silent=*/true);
  return handle ? BattlePassService::PassIdOf(handle->Campaign.get()) : std::nullopt;
}

void BattlePassLto::OfferAdded(std::shared_ptr<Tovrik::LtoInfo> offer) {
  // The base takes the offer first, because PassIdOfSpot reads it back through Offer().
  LimitedTimeOfferDynamic::OfferAdded(std::move(offer));
  if (const std::string id = PassIdOfSpot().value_or(""); !id.empty()) Bind(id);
}

void BattlePassLto::Bind(const std::string& id) {
  // TakePass draws the stored values and must come first: UpdateVisual overwrites them with the
  // current progress.
  if (!TakePass(id)) return;
  UpdateVisual();
  const BattlePassInfo& pass = *Passes().GetBattlePassInfo(id);
  _subscriptions.Add(_wallet->Currencies.Get(pass.Currency).Changes().Subscribe([this](int) { UpdateVisual(); }));
  _subscriptions.Add(pass.UserInfo.LastKnownItemsToOpenCount.Changes().Subscribe([this](int) { UpdateVisual(); }));
  // The panel's level is half of the test in IsBattlePassNotViewed, so the widget goes plain as
  // soon as the panel catches up.
  _subscriptions.Add(pass.UserInfo.LastViewedInternalPassLevel.Changes().Subscribe([this](int) { UpdateVisual(); }));
  _updated = Passes().BattlePassUpdated().Subscribe([this] { UpdateVisual(); });
}

bool BattlePassLto::TakePass(const std::string& id) {
  if (!_battlePassService || !_battlePassService->GetBattlePassInfo(id)) return false;
  _battlePassId = id;
  TakeStages();
  const BattlePassUserInfo& info = *UserInfo();
  if (IsBattlePassNotViewed()) {
    SetActivatedState(true);
    SetValues(1.0f, info.LastKnownItemsToOpenCount.Value());
  } else {
    SetActivatedState(false);
    SetValues(info.LastViewedExternalCurrencyCount.Value(), info.LastViewedExternalPassLevel.Value(),
              info.LastKnownItemsToOpenCount.Value());
  }
  return true;
}

void BattlePassLto::TakeStages() {
  _levels.clear();
  if (const BattlePassInfo* pass = _battlePassService->GetBattlePassInfo(_battlePassId))
    for (const BattlePassStage& stage : pass->Stages) _levels.push_back(stage.AmountToUnlock);
}

void BattlePassLto::OfferRemoved(std::shared_ptr<Tovrik::LtoInfo> offer) {
  // Asked before the base lets go of the offer, since the lookup needs the offer's spot.
  const bool isPass = PassIdOfSpot().has_value();
  LimitedTimeOfferDynamic::OfferRemoved(std::move(offer));
  if (isPass) Unbind();
}

void BattlePassLto::Unbind() { _updated.Dispose(); }

void BattlePassLto::OnDestroy() {
  Unbind();
  _subscriptions.Clear();
  LimitedTimeOfferDynamic::OnDestroy();
}

bool BattlePassLto::IsBattlePassNotViewed() const {
  const BattlePassUserInfo* info = UserInfo();
  if (!info) return false;
  // With the widget at 3 and the panel at 2 the pass is not viewed; once the panel is at 3 it is.
  // At 0 it counts as not viewed even when both agree.
  const int shown = info->LastViewedExternalPassLevel.Value();
  return shown != info->LastViewedInternalPassLevel.Value() || shown == 0;
}

void BattlePassLto::UpdateVisual() {
  BattlePassUserInfo* info = UserInfo();
  if (!info) return;
  const BattlePassService::Progress progress = Passes().GetPassProgress(_battlePassId);
  const int items = Passes().GetNumberOfAvailableItems(_battlePassId);
  // Stored before IsBattlePassNotViewed is asked, because the test compares the level being drawn
  // now. The widget does not subscribe to these two values, so setting them starts no further
  // update.
  info->LastViewedExternalPassLevel.Set(progress.StagesReached);
  info->LastViewedExternalCurrencyCount.Set(progress.Rest);
  // An offer's update may have rebuilt the stages, so their amounts are read again before the
  // slider uses them.
  TakeStages();
  if (IsBattlePassNotViewed()) {
    SetActivatedState(true);
    SetValues(1.0f, items);
  } else {
    SetActivatedState(false);
    SetValues(progress.Rest, progress.StagesReached, items);
  }
}

void BattlePassLto::SetActivatedState(bool isActivated) {
  _isActivated = isActivated;
  for (const Ref<Node>& node : _notActivatedStateObjects)
    if (node) node->SetActive(!isActivated);
  for (const Ref<Node>& node : _activatedStateObjects)
    if (node) node->SetActive(isActivated);
}

void BattlePassLto::SetValues(float valueToSet, int itemsToOpen) {
  if (_progressSlider) _progressSlider->SetValue(valueToSet);
  if (_claimCounterLabel) _claimCounterLabel->SetText(std::to_string(itemsToOpen));
  if (_claimCounterHolder) _claimCounterHolder->SetActive(itemsToOpen != 0);
}

// For amounts 10, 20 and 30, a progress of 15 at level 2 gives 15 / 30 = 0.5. With no stages, or a
// stage that takes 0, the slider is full and nothing is divided by 0.
void BattlePassLto::SetValues(int progress, int level, int itemsToOpen) {
  float value = 1;
  if (!_levels.empty()) {
    const int amount = _levels[static_cast<size_t>(std::clamp(level, 0, static_cast<int>(_levels.size()) - 1))];
    value = amount == 0 ? 1.0f : static_cast<float>(progress) / static_cast<float>(amount);
  }
  SetValues(value, itemsToOpen);
}

float BattlePassLto::SliderValue() const { return _progressSlider ? _progressSlider->Value() : 0; }

void BattlePassLto::OnButtonClick() {
  _audioService->PlaySound(CommonSounds::DefaultClick).Forget();
  RequestCampaign().Forget();
}

Task<> BattlePassLto::RequestCampaign() {
  if (!Offer()) co_return;
  co_await _tovrikService->RequestCampaign(Offer()->Spot, {});
}

std::string BattlePassLto::GetFormattedTimer() {
  const TimeSpan left = OfferTimeLeft();
  // Under 24 hours the short form is asked for; exactly 24 hours still gets the long one.
  return _localizer->TranslateTime(left, /*isShort=*/left < std::chrono::hours(24));
}

}  // namespace Kelvane::Core
