#pragma once

#include <string>
#include <vector>

#include "game/popups/base_generic_popup.hpp"

namespace Kelvane {
class Image;
}  // namespace Kelvane

namespace Kelvane::Zovavod {

class LocationsConfigProvider;
class TimeLimitedEventsProgress;

/// A button of the finished event mode's popup: it closes the popup with its result.
class TleAreaCompletedContinueButton final : public BaseButtonForPopups<Core::Popup::Result> {};

/// The last word of a finished event mode, before the player is taken back to the regular farm. It shows the mode's
/// farm as it now stands.
class TleCompletedPopup final : public BaseGenericPopup<Core::Popup::Result> {
 public:
  static void Describe(Type<TleCompletedPopup>& type);
  void Construct(TimeLimitedEventsProgress& events, LocationsConfigProvider& locations) {
    _events = &events;
    _locations = &locations;
  }

 protected:
  void Initialize() override;

 private:
  void SetTexts();
  void ShowFinishedFarm();

  std::vector<Ref<TleAreaCompletedContinueButton>> _buttons;
  Ref<Text> _headerText;
  std::string _headerTextKey = "zovavod.modes.almost.completed.title";
  Ref<Text> _bottomBodyText;
  std::string _bottomBodyTextKey = "zovavod.modes.almost.completed.text";
  /// Keeps its own picture for a mode without a finished one.
  Ref<Image> _picture;
  TimeLimitedEventsProgress* _events = nullptr;
  LocationsConfigProvider* _locations = nullptr;
};

}  // namespace Kelvane::Zovavod
