#include "tools/debug/debug_menu_opener.hpp"

#include "core/widgets/version_panel.hpp"
#include "engine/async/time.hpp"
#include "engine/input/input.hpp"
#include "tools/debug/debug_menu.hpp"

namespace Kelvane::Tools {
namespace {

constexpr int HoldFingers = 3;
constexpr double HoldSeconds = 1.5;

}  // namespace

DebugMenuOpener::DebugMenuOpener(Ref<Node> versionPanel, DebugMenu& debugMenu)
    : _debugMenu(debugMenu),
      _versionTaps(versionPanel->RequireComponent<Core::VersionPanel>().OpenDebug->OnClick().Subscribe(
          [this] { _debugMenu.Open(); })) {}

void DebugMenuOpener::Tick() {
  if (Input::WasPointerPressed()) _lastTapTime = Time::Real();
  const bool held = Input::TouchCount() == HoldFingers && Time::Real() - _lastTapTime > HoldSeconds;
  if (held || Input::WasKeyReleased("f8")) _debugMenu.Open();
}

}  // namespace Kelvane::Tools
