#pragma once

#include <string>
#include <vector>

#include "game/popups/base_generic_popup.hpp"
#include "game/popups/self_closing_celebration.hpp"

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
class AreaCompletedPopup final : public SelfClosingCelebration<BaseGenericPopup<Core::Popup::Result>> {
 public:
  static void Describe(Type<AreaCompletedPopup>& type);
  void Construct(Core::VibrationService& vibrationService, TimeLimitedEventsProgress& timeLimitedEventsProgress);

 protected:
  void Initialize() override;
  void CloseByTimer() override { HideWithResult({Core::Popup::Result::Close}); }

 private:
  std::string _tleHeaderKey;
  Core::VibrationService* _vibration = nullptr;
  TimeLimitedEventsProgress* _events = nullptr;
};

}  // namespace Kelvane::Zovavod
