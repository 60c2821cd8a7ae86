/*
 * Draws the diagnostics in one column, from the frame rate down to the deliberate failures, and
 * applies each change as its control reports it. Settings without a property to bind are read into
 * a local, edited there and written back only when changed. Presses that should close the menu are
 * gathered in one flag, which Draw turns into its result at the end, so the whole page is still
 * drawn on that pass. The overlay's four columns share one list of labels, built once in the
 * constructor.
 */
#include "tools/debug/pages/diagnostic_entry.hpp"

#include <csignal>
#include <thread>

#include "core/modules/module_history.hpp"
#include "core/network/network_service.hpp"
#include "core/network/network_time_service.hpp"
#include "core/profile/common_profile.hpp"
#include "engine/describe/enum_info.hpp"
#include "engine/host/host.hpp"
#include "engine/host/screen.hpp"
#include "engine/input/event_system.hpp"
#include "tools/debug/debug_console.hpp"
#include "tools/debug/debug_menu.hpp"
#include "tools/debug/gui/gui_tools.hpp"
#include "tools/debug/stats_overlay.hpp"

namespace Kelvane::Tools {
namespace {

using namespace GUITools;

/// A column of the overlay's box: its title over one button a state, the current one marked.
void DrawOverlayState(const std::string& title, ReactiveProperty<Core::StatsOverlayModuleState>& state,
                      const std::vector<std::string>& labels, float width) {
  constexpr Color Chosen{0.26f, 0.59f, 0.98f};
  // The four columns carry the same button labels, so each needs an id scope of its own to keep
  // its buttons apart from its neighbours'.
  const Disposable id = BeginId(title);
  const Disposable column = BeginColumn();
  Label(title);
  for (int index = 0; index < std::ssize(labels); ++index) {
    // The index stands for the state's numeric value, here and in the cast below, so the labels
    // must follow the enum's order and its values must run from 0 without gaps.
    const bool chosen = int(state.Value()) == index;
    if (chosen ? Button(labels[index], width, Chosen) : Button(labels[index], width)) {
      state.Set(Core::StatsOverlayModuleState(index));
    }
  }
}

}  // namespace

DiagnosticEntry::DiagnosticEntry(Ref<Node> versionPanel, Core::CommonProfile& profile, Core::NetworkService& network,
                                 Core::NetworkTimeService& networkTime, Core::IModuleHistory& history,
                                 DebugConsole& console, StatsOverlay& overlay, Core::ICrashHandler* crashHandler)
    : _versionPanel(versionPanel),
      _profile(profile),
      _network(network),
      _networkTime(networkTime),
      _history(history),
      _console(console),
      _overlay(overlay),
      _crashHandler(crashHandler) {
  // The overlay's states by name, short enough for four columns.
  constexpr size_t LabelLength = 6;
  // One label a state, in the order ValuesOf gives them, which DrawOverlayState relies on. A name
  // shorter than six letters is kept whole, and "Disabled" would become "Disabl".
  for (const Core::StatsOverlayModuleState state : ValuesOf<Core::StatsOverlayModuleState>()) {
    _content.push_back(NameOf(state).substr(0, LabelLength));
  }
}

DebugEntryResult DiagnosticEntry::Draw(Utilities::Prefs&) {
  double frameRate = Screen::TargetFrameRate();
  // The slider works on a double and shows no decimals; the value is cut to a whole number before
  // it is set.
  if (DrawSliderField("Target FPS:", frameRate, -1, 90, 0)) Screen::SetTargetFrameRate(int(frameRate));
  DrawToggle("Emulate Disable Network", _network.ForceDisabled);
  bool shaking = DebugMenu::DetectShakeEnabled();
  // The toggle edits the local copy, so the setter runs only on the pass in which the box is
  // changed.
  if (DrawToggle("Open debug panel by shaking", shaking)) DebugMenu::SetDetectShakeEnabled(shaking);
  DrawTimes();
  DrawToggle("Enable Logs Widget", _profile.LogsWidgetEnabled);

  bool close = Button("Reset Input Lock");
  if (close) EventSystem::Current().BreakLock();
  SameRow();
  // Read once before the button, so that its caption and its action agree: a visible panel offers
  // "Disable" and is then hidden.
  const bool showsVersion = _versionPanel->IsActiveSelf();
  if (Button(showsVersion ? "Disable version panel" : "Enable version panel")) _versionPanel->SetActive(!showsVersion);
  // The compound assignment always calls DrawLogs, so its section is drawn even when the input
  // lock button has already asked to close. A short-circuiting || would drop it for that pass.
  close |= DrawLogs();
  DrawOverlayStates();
  DrawFailures();
  return close ? DebugEntryResult::Close : DebugEntryResult::Nothing;
}

void DiagnosticEntry::DrawTimes() {
  Label(fmt::format("Network Time: {} {}", _networkTime.UtcNow().ToString("MM/dd/yyyy HH:mm:ss"),
                    _networkTime.IsNetworkTimeProtected().Value() ? "" : "(not protected)"));
  DrawReadOnlyField("Current FPS:", std::to_string(int(_overlay.CurrentFps())));
  const Disposable section = BeginSection("Average Load Time");
  for (const auto& [module, seconds] : _history.GetAverageLoadingTime()) {
    DrawReadOnlyField(module + ":", fmt::to_string(seconds));
  }
}

bool DiagnosticEntry::DrawLogs() {
  const Disposable section = BeginSection("Logs");
  // The row gives the index of the pressed button, or a negative number when none is pressed,
  // which is why any value from 0 up counts as a press.
  const int pressed = ButtonRow({"Open Console", "Copy All", "Share All"});
  if (pressed == 0) _console.Open();
  if (pressed == 1) Host::Current().SetClipboard(_console.AllLogs());
  if (pressed == 2) Host::Current().Share(_console.AllLogs());
  return pressed >= 0;
}

void DiagnosticEntry::DrawOverlayStates() {
  const Disposable section = BeginSection("Stats Overlay");
  // A quarter of the row for each button, so that the four columns fit side by side.
  const float width = ShareOfRow(4);
  DrawOverlayState("[FPS]", _profile.OverlayFpsState, _content, width);
  SameRow();
  DrawOverlayState("[RAM]", _profile.OverlayRamState, _content, width);
  SameRow();
  DrawOverlayState("[AUDIO]", _profile.OverlayAudioState, _content, width);
  SameRow();
  DrawOverlayState("[ADVANCED]", _profile.OverlayAdvancedState, _content, width);
}

void DiagnosticEntry::DrawFailures() {
  {
    const Disposable section = BeginSection("Exceptions");
    const int pressed = ButtonRow({"Simple", "Threaded", "Reported"});
    // Thrown on the calling thread, so it leaves Draw at once: the rest of the page is not drawn,
    // and the open sections are closed as the stack unwinds.
    if (pressed == 0) throw Error("Simple Exception");
    // An exception that left its thread would end the program, which is what "Fatal" is for.
    if (pressed == 1) std::thread(Log::Exception, std::make_exception_ptr(Error("Threaded Exception"))).join();
    // The handler is a pointer that may be null; the button is drawn either way and then does
    // nothing.
    if (pressed == 2 && _crashHandler) {
      _crashHandler->HandleException(std::make_exception_ptr(Error("Threaded Test Exception")), "Test Log");
    }
  }
  const Disposable section = BeginSection("Crashes");
  // Raises the signal of an invalid memory access rather than an exception, so no catch block sees
  // it.
  if (Button("Fatal")) std::raise(SIGSEGV);
}

}  // namespace Kelvane::Tools
