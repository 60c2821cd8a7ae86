#pragma once

#include <string>
#include <vector>

#include "engine/async/cancellation.hpp"
#include "game/popups/base_generic_popup.hpp"

namespace Kelvane {
class Image;
class SkeletonAnimation;
}  // namespace Kelvane

namespace Kelvane::Core {
class VibrationService;
}  // namespace Kelvane::Core

namespace Kelvane::Zovavod {

class LocationsConfigProvider;
class TimeLimitedEventsProgress;

/// Offers to open the next area, with its name and its picture before it is built. Ok opens it.
class NewAreaPopup final : public BaseGenericPopup<Core::Popup::Result> {
 public:
  static void Describe(Type<NewAreaPopup>& type);
  void Construct(LocationsConfigProvider& locations) { _locations = &locations; }

  /// An area without a name or a picture shows without them.
  void Configure(const std::string& locationId);

 protected:
  void Initialize() override;

 private:
  std::string _headerTextKey = "new.area.title.zovavod";
  Ref<Text> _locationNameText;
  Ref<Image> _locationImage;
  LocationsConfigProvider* _locations = nullptr;
};

/// Celebrates a finished area, or all of them, and closes by itself after a while.
class AreaCompletedPopup final : public BaseGenericPopup<Core::Popup::Result> {
 public:
  static void Describe(Type<AreaCompletedPopup>& type);
  void Construct(Core::VibrationService& vibrationService, TimeLimitedEventsProgress& timeLimitedEventsProgress);

 protected:
  void Initialize() override;
  void DeInitialize() override;

 private:
  Task<> HideLater(CancellationToken token);

  Ref<SkeletonAnimation> _skeleton;
  std::string _openAnimation;
  std::string _idleAnimation;
  float _autoHideDelay = 5;
  std::vector<Ref<Node>> _glowParticles;
  Ref<Text> _headerText;
  std::string _headerKey;
  std::string _tleHeaderKey;
  CancellationSource _timerDisposable;
  Core::VibrationService* _vibration = nullptr;
  TimeLimitedEventsProgress* _events = nullptr;
};

}  // namespace Kelvane::Zovavod
