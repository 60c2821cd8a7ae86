#pragma once

#include "engine/async/task.hpp"
#include "engine/scene/component.hpp"
#include "libs/utilities/layout/safe_area.hpp"

namespace Kelvane::Core {

class CommonConfig;
class ConfigService;
class IAdsMediator;
class Wallet;

/// Gives its node's canvas the configured reference resolution for this kind of device.
class CanvasRefResolutionApplier final : public Component {
 public:
  enum class CanvasType { Popup, Screen };

  static void Describe(Type<CanvasRefResolutionApplier>& type);
  void Construct(ConfigService& service, CommonConfig& config);

  void SetMatch();

 private:
  Task<> SetMatchAfter(Task<> loading);

  CanvasType _type = CanvasType::Popup;
  CommonConfig* _commonConfig = nullptr;
};

void DescribeEnum(Enum<CanvasRefResolutionApplier::CanvasType>& values);

/// Anchors the nearest rectangle to the safe area whenever it is enabled.
class FullscreenSafeArea final : public Component {
 protected:
  void OnEnable() override;
};

/// Lifts a safe area above the banner.
class BannerSafeArea final : public Component, public Utilities::CanvasSafeArea::ISafeAreaOffset {
 public:
  void Construct(IAdsMediator* mediator, Wallet& wallet);

  int BottomOffset() const override;

 private:
  IAdsMediator* _mediator = nullptr;
  Wallet* _wallet = nullptr;
};

}  // namespace Kelvane::Core
