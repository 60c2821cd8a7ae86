#pragma once

#include <memory>
#include <string>

#include "core/battle_pass/battle_pass_lto.hpp"
#include "engine/base/disposable.hpp"
#include "engine/base/ordered_map.hpp"

namespace Kelvane {
class ParticleSystem;
class RectTransform;
}  // namespace Kelvane

namespace Kelvane::Core {
class ILocalizer;
}  // namespace Kelvane::Core

namespace Kelvane::Zovavod {

class AppliedRewardsProvider;
class IMainScreen;
class LtoAnimationsManager;
class ZovavodPassLtoHandler;
class ZovavodPassLtoRewardsTooltip;

/// The season pass's widget on the farm: the framework's, with a burst of sparkles and the bubble of the rewards that
/// wait. What it shows is the handler's to move on after a win, so it lights up only while rewards wait, and a tap
/// waits until the farm's page takes taps.
class ZovavodPassLto final : public Core::BattlePassLto {
 public:
  static void Describe(Type<ZovavodPassLto>& type);
  void Construct(Core::ILocalizer& localizer, ZovavodPassLtoHandler& zovavodPassLtoHandler,
                 LtoAnimationsManager& animationsManager, IMainScreen* screen, AppliedRewardsProvider& rewardsProvider);

  /// From the values last shown.
  void UpdateVisual() override;
  /// The bubble beside the widget; a tap on it is a tap on the widget.
  void ShowTooltip(OrderedMap<std::string, float> rewards, int nonCloseTime, int hideTime);
  void ActivateParticle();
  ZovavodPassLtoRewardsTooltip* Tooltip() const { return _zovavodPassLtoRewardsTooltip.Get(); }
  RectTransform& Rect() const { return *_rect; }

  void OnButtonClick() override;

 protected:
  void OnDestroy() override;
  void OfferAdded(std::shared_ptr<Tovrik::LtoInfo> offer) override;
  void CleanUp() override;
  void Bind(const std::string& id) override;
  void Unbind() override;

 private:
  /// Binds the widget to the pass and registers it with the handler when the service has the pass.
  bool TryRegister(const std::string& id);

  Ref<RectTransform> _rect;
  Ref<ParticleSystem> _particle;
  Ref<ZovavodPassLtoRewardsTooltip> _zovavodPassLtoRewardsTooltip;

  ZovavodPassLtoHandler* _zovavodPassLtoHandler = nullptr;
  LtoAnimationsManager* _animationsManager = nullptr;
  IMainScreen* _screen = nullptr;

  bool _registered = false;
  Disposable _tooltipPresses;
  Disposable _waitForPass;
};

}  // namespace Kelvane::Zovavod
