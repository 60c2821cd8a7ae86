/*
 * Gives creative panels their shared defaults: a preparation that succeeds at once, a warning
 * haptic for the no-internet and error states, and close buttons that appear after the screen's
 * timeout. A timeout of zero or less starts no delayed appearance here.
 */
#include "core/creatives/creative_panel.hpp"

#include "core/haptics/vibration_service.hpp"
#include "engine/describe/enum_info.hpp"

namespace Kelvane::Core {

namespace {

constexpr float CloseButtonsAppearTime = 0.35f;

}  // namespace

void DescribeEnum(Enum<CreativePanelResult>& values) {
  values.Add(CreativePanelResult::Closed, "Closed").Add(CreativePanelResult::ClosedByUser, "ClosedByUser");
}

void CreativePanel::Describe(Type<CreativePanel>& type) { type.Bases<PopupBase>(); }

void CreativePanel::Construct(VibrationService& vibration) { _vibration = &vibration; }

const Tovrik::AttributeMap& CreativePanel::Attributes() const {
  // Static because the method returns a reference, which must stay valid after the call when the
  // screen has no attributes.
  static const Tovrik::AttributeMap none;
  return Screen().Attributes ? *Screen().Attributes : none;
}

// The task is already finished, and its empty string tells the caller that the creative is ready.
Task<std::string> CreativePanel::PrepareCreative(std::shared_ptr<const Tovrik::ICampaignWithCreative>, float,
                                                 CancellationToken) {
  return FromResult(std::string());
}

void CreativePanel::SetNoInternetState() {
  if (_vibration) _vibration->PerformHaptic(HapticType::Warning);
}

void CreativePanel::SetErrorState() {
  if (_vibration) _vibration->PerformHaptic(HapticType::Warning);
}

void CreativePanel::ArgumentsUpdated() {
  // Only before the panel shows: new arguments while it is shown leave its close buttons as they are.
  if (State().Value() == PanelState::Hide && Screen().ButtonCloseTimeout > 0)
    ShowCloseButtonsAfter(Screen().ButtonCloseTimeout, CloseButtonsAppearTime).Forget();
}

}  // namespace Kelvane::Core
