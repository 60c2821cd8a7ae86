#include "game/meta/zovavod_pass/zovavod_pass_lto.hpp"

#include <algorithm>

#include "core/audio/audio_service.hpp"
#include "core/audio/common_sounds.hpp"
#include "core/battle_pass/battle_pass_service.hpp"
#include "core/campaigns/tovrik_service.hpp"
#include "core/common/binding_ids.hpp"
#include "core/localization/countdown_text.hpp"
#include "core/localization/localizer.hpp"
#include "engine/base/format.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/controls/slider.hpp"
#include "engine/ui/graphics/text.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/meta/main_screen/main_screen.hpp"
#include "game/meta/main_screen/main_screen_page.hpp"
#include "game/meta/offers/lto_animations_manager.hpp"
#include "game/meta/zovavod_pass/zovavod_pass_lto_handler.hpp"
#include "game/meta/zovavod_pass/zovavod_pass_lto_rewards_tooltip.hpp"

namespace Kelvane::Zovavod {
namespace {

std::string AttributeText(const Tovrik::AttributeValue& value) {
  if (const auto* text = std::get_if<std::string>(&value)) return *text;
  if (const auto* number = std::get_if<int64_t>(&value)) return std::to_string(*number);
  return "";
}

}  // namespace

void ZovavodPassLto::Describe(Type<ZovavodPassLto>& type) {
  type.Bases<Core::LimitedTimeOfferDynamic>();
  type.Field("_rect", &ZovavodPassLto::_rect);
  type.Field("_progressSlider", &ZovavodPassLto::_progressSlider);
  type.Field("_claimCounterHolder", &ZovavodPassLto::_claimCounterHolder);
  type.Field("_claimCounterLabel", &ZovavodPassLto::_claimCounterLabel);
  type.Field("_particle", &ZovavodPassLto::_particle);
  type.Field("_notActivatedStateObjects", &ZovavodPassLto::_notActivatedStateObjects);
  type.Field("_activatedStateObjects", &ZovavodPassLto::_activatedStateObjects);
  type.Field("_zovavodPassLtoRewardsTooltip", &ZovavodPassLto::_zovavodPassLtoRewardsTooltip);
}

void ZovavodPassLto::Construct(Core::TovrikService& tovrikService, Core::AudioService& audioService,
                               Core::ILocalizer& localizer, Core::BattlePassService& battlePassService,
                               ZovavodPassLtoHandler& zovavodPassLtoHandler, LtoAnimationsManager& animationsManager,
                               IMainScreen* screen, AppliedRewardsProvider& rewardsProvider) {
  _tovrikService = &tovrikService;
  _audioService = &audioService;
  _localizer = &localizer;
  _battlePassService = &battlePassService;
  _zovavodPassLtoHandler = &zovavodPassLtoHandler;
  _animationsManager = &animationsManager;
  _screen = screen;
  if (_zovavodPassLtoRewardsTooltip) _zovavodPassLtoRewardsTooltip->Configure(localizer, &rewardsProvider);
}

Core::BattlePassUserInfo* ZovavodPassLto::UserInfo() const {
  if (_battlePassId.empty() || !_battlePassService) return nullptr;
  Core::BattlePassInfo* pass = _battlePassService->GetBattlePassInfo(_battlePassId);
  return pass ? &pass->UserInfo : nullptr;
}

std::optional<std::string> ZovavodPassLto::PassIdOfSpot() const {
  if (!Offer() || !_tovrikService) return std::nullopt;
  const std::optional<Core::CampaignHandle> handle = _tovrikService->CampaignFor(Offer()->Spot, {}, /*silent=*/true);
  if (!handle) return std::nullopt;
  const auto* mixed = dynamic_cast<const Tovrik::MixedCampaign*>(handle->Campaign.get());
  if (!mixed || mixed->Screen.ScreenId != std::string_view(Core::Ids::BattlePassId)) return std::nullopt;
  if (!mixed->Screen.Attributes) return "";
  const auto id = mixed->Screen.Attributes->find(std::string(Core::BattlePassService::IdKey));
  return id == mixed->Screen.Attributes->end() ? "" : AttributeText(id->second);
}

void ZovavodPassLto::OfferAdded(std::shared_ptr<Tovrik::LtoInfo> offer) {
  const std::string id = PassIdOfSpot().value_or("");
  // The service makes the pass when its offer arrives, which may be just after the widget hears of it.
  if (!id.empty() && !TryBind(id)) {
    _waitForPass = _battlePassService->BattlePassUpdated().Subscribe([this, id] {
      if (TryBind(id)) _waitForPass.Dispose();
    });
  }
  if (_animationsManager) _animationsManager->AddLto(*this);
  Core::LimitedTimeOfferDynamic::OfferAdded(std::move(offer));
}

bool ZovavodPassLto::TryBind(const std::string& id) {
  const Core::BattlePassInfo* pass = _battlePassService->GetBattlePassInfo(id);
  if (!pass || _registered) return false;
  _battlePassId = id;
  _levels.clear();
  for (const Core::BattlePassStage& stage : pass->Stages) _levels.push_back(stage.AmountToUnlock);
  const Core::BattlePassUserInfo& info = pass->UserInfo;
  if (IsBattlePassNotViewed()) {
    SetActivatedState(true);
    SetValues(1.0f, info.LastKnownItemsToOpenCount.Value());
  } else {
    SetActivatedState(false);
    SetValues(info.LastViewedExternalCurrencyCount.Value(), info.LastViewedExternalPassLevel.Value(),
              info.LastKnownItemsToOpenCount.Value());
  }
  _subscriptions.Clear();
  _subscriptions.Add(info.LastKnownItemsToOpenCount.Changes().Subscribe([this](int) { UpdateVisual(); }));
  _subscriptions.Add(info.LastViewedInternalPassLevel.Changes().Subscribe([this](int) { UpdateVisual(); }));
  _registered = true;
  _zovavodPassLtoHandler->AddView(*this).Forget();
  return true;
}

void ZovavodPassLto::OfferRemoved(std::shared_ptr<Tovrik::LtoInfo> offer) {
  const bool isPass = PassIdOfSpot().has_value();
  Core::LimitedTimeOfferDynamic::OfferRemoved(std::move(offer));
  if (isPass) Clear();
}

void ZovavodPassLto::OnDestroy() {
  if (_animationsManager) _animationsManager->RemoveLto(*this);
  Clear();
  Core::LimitedTimeOfferDynamic::OnDestroy();
}

void ZovavodPassLto::CleanUp() {
  if (_animationsManager) _animationsManager->RemoveLto(*this);
  Core::LimitedTimeOfferDynamic::CleanUp();
}

void ZovavodPassLto::Clear() {
  _waitForPass.Dispose();
  _subscriptions.Clear();
  _tooltipPresses.Dispose();
  if (std::exchange(_registered, false) && _zovavodPassLtoHandler) _zovavodPassLtoHandler->RemoveView(*this);
}

bool ZovavodPassLto::IsBattlePassNotViewed() const {
  const Core::BattlePassUserInfo* info = UserInfo();
  if (!info) return false;
  const int shown = info->LastViewedExternalPassLevel.Value();
  return shown != info->LastViewedInternalPassLevel.Value() || shown == 0;
}

void ZovavodPassLto::UpdateVisual() {
  const Core::BattlePassUserInfo* info = UserInfo();
  if (!info) return;
  const int items = _battlePassService->GetNumberOfAvailableItems(_battlePassId);
  if (items != 0 && IsBattlePassNotViewed()) {
    SetActivatedState(true);
    SetValues(1.0f, items);
  } else {
    SetActivatedState(false);
    SetValues(info->LastViewedExternalCurrencyCount.Value(), info->LastViewedExternalPassLevel.Value(), items);
  }
}

void ZovavodPassLto::SetActivatedState(bool isActivated) {
  _isActivated = isActivated;
  for (const Ref<Node>& node : _notActivatedStateObjects)
    if (node) node->SetActive(!isActivated);
  for (const Ref<Node>& node : _activatedStateObjects)
    if (node) node->SetActive(isActivated);
}

void ZovavodPassLto::SetValues(float valueToSet, int itemsToOpen) {
  if (_progressSlider) _progressSlider->SetValue(valueToSet);
  if (_claimCounterLabel) _claimCounterLabel->SetText(std::to_string(itemsToOpen));
  if (_claimCounterHolder) _claimCounterHolder->SetActive(itemsToOpen != 0);
}

void ZovavodPassLto::SetValues(int progress, int level, int itemsToOpen) {
  float value = 1;
  if (!_levels.empty()) {
    const int amount = _levels[static_cast<size_t>(std::clamp(level, 0, static_cast<int>(_levels.size()) - 1))];
    value = amount == 0 ? 1.0f : static_cast<float>(progress) / static_cast<float>(amount);
  }
  SetValues(value, itemsToOpen);
}

float ZovavodPassLto::SliderValue() const { return _progressSlider ? _progressSlider->Value() : 0; }

void ZovavodPassLto::ShowTooltip(OrderedMap<std::string, float> rewards, int nonCloseTime, int hideTime) {
  if (!_zovavodPassLtoRewardsTooltip) return;
  ZovavodPassLtoRewardsTooltip& tooltip = *_zovavodPassLtoRewardsTooltip;
  // The bubble drops its subscribers when it hides; the widget drops its own when it goes.
  _tooltipPresses = tooltip.Pressed().Subscribe([this] { OnButtonClick(); });
  tooltip.Show(std::move(rewards), nonCloseTime, hideTime, _rect ? _rect->GetNode().Position() : Vec3{}).Forget();
}

void ZovavodPassLto::ActivateParticle() {
  if (_particle) _particle->Play();
}

void ZovavodPassLto::OnButtonClick() {
  if (_screen)
    if (const UIMainScreenPage* page = _screen->CurrentPage(); page && !page->IsInteractable()) return;
  _audioService->PlaySound(Core::CommonSounds::DefaultClick).Forget();
  RequestCampaign().Forget();
}

Task<> ZovavodPassLto::RequestCampaign() {
  if (!Offer()) co_return;
  co_await _tovrikService->RequestCampaign(Offer()->Spot, {});
}

std::string ZovavodPassLto::GetFormattedTimer() { return Core::CountdownText(OfferTimeLeft(), *_localizer); }

}  // namespace Kelvane::Zovavod
