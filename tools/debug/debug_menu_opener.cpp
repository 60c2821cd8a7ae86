/*
 * Polls touches, the accelerometer and F8 on each tick and opens the debug menu on a match, while
 * a click on the version panel's button opens it through a subscription.
 */
#include "tools/debug/debug_menu_opener.hpp"

#include "core/widgets/version_panel.hpp"
#include "engine/async/time.hpp"
#include "engine/input/input.hpp"
#include "tools/debug/debug_menu.hpp"

namespace Kelvane::Tools {
namespace {

constexpr int HoldFingers = 3;
constexpr double HoldSeconds = 1.5;
constexpr float LowPassFilterFactor = 1.f / 60;
/// In units of gravity, away from the smoothed reading.
constexpr float ShakeDetectionThreshold = 2;

}  // namespace

DebugMenuOpener::DebugMenuOpener(Ref<Node> versionPanel, DebugMenu& debugMenu)
    : _debugMenu(debugMenu),
      _versionTaps(versionPanel->RequireComponent<Core::VersionPanel>().OpenDebug->OnClick().Subscribe(
          [this] { _debugMenu.Open(); })) {}

void DebugMenuOpener::Tick() {
  if (Input::WasPointerPressed()) _lastTapTime = Time::Real();
  const bool held = Input::TouchCount() == HoldFingers && Time::Real() - _lastTapTime > HoldSeconds;
  // IsShaken stands first so that the low-pass value takes in a reading on every tick, even while
  // shake detection is off.
  const bool shaken = IsShaken() && DebugMenu::DetectShakeEnabled();
  if (held || shaken || Input::WasKeyReleased("f8")) _debugMenu.Open();
}

bool DebugMenuOpener::IsShaken() {
  const Vec3 reading = _accelerometer.Read();
  _lowPassValue = Lerp(_lowPassValue, reading, LowPassFilterFactor);
  // The smoothed value has already moved 1/60 towards the reading, so a sudden jump must be about
  // 2.03 to count.
  return glm::distance(reading, _lowPassValue) >= ShakeDetectionThreshold;
}

}  // namespace Kelvane::Tools
