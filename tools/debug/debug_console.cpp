/*
 * Collects log lines through a hook on the log and draws them through a callback on the gui.
 * Record fills the shared list and counters under the mutex, and a draw shows either the popup or
 * the window, chosen by whether the input lock is held. Open takes that lock and the Close button
 * disposes of it, so no separate flag has to be kept in step.
 */
#include "tools/debug/debug_console.hpp"

#include "core/profile/common_profile.hpp"
#include "engine/input/event_system.hpp"
#include "tools/debug/gui/gui_tools.hpp"
#include "tools/debug/gui/immediate_gui.hpp"

namespace Kelvane::Tools {
namespace {

constexpr size_t MostLines = 1000;
constexpr Vec2 PopupSize{84, 35};

// Relies on the order of LogChannel: Error and whatever is ordered after it share one colour.
Color ColorOf(LogChannel channel) {
  if (channel >= LogChannel::Error) return {1, 0.48f, 0.42f};
  return channel == LogChannel::Warning ? Color{1, 0.81f, 0.27f} : Color{};
}

}  // namespace

DebugConsole::DebugConsole(ImmediateGui& gui, Core::CommonProfile& profile) {
  _subscriptions += Log::AddHook(std::bind_front(&DebugConsole::Record, this));
  _subscriptions += gui.Add([this] { _inputLock ? DrawWindow() : DrawPopup(); });
  _subscriptions += profile.LogsWidgetEnabled.Subscribe([this](bool enabled) {
    const std::lock_guard lock(_mutex);
    _popupEnabled = enabled;
  });
}

void DebugConsole::Open() { _inputLock = EventSystem::Current().Lock(); }

std::string DebugConsole::AllLogs() const {
  const std::lock_guard lock(_mutex);
  std::string text;
  for (const Line& line : _lines) text += fmt::format("[{}] {}\n", NameOf(line.Channel), line.Text);
  return text;
}

void DebugConsole::Record(LogChannel channel, std::string_view text) {
  const std::lock_guard lock(_mutex);
  _lines.push_back({channel, std::string(text)});
  if (_lines.size() > MostLines) _lines.pop_front();
  // The counters are not lowered when an old line drops out: after 1200 warnings the list holds
  // 1000 lines while the popup shows W 1200, until Clear.
  if (channel == LogChannel::Warning) ++_warnings;
  if (channel >= LogChannel::Error) {
    ++_errors;
    _popupEnabled = true;
  }
}

void DebugConsole::DrawPopup() {
  const std::lock_guard lock(_mutex);
  if (!_popupEnabled) return;
  const Rect area = ImmediateGui::SafeArea();
  // At the foot of the screen, over the banner's band: at the right edge it covered the level editor's brushes.
  const Vec2 corner{area.Center().x - PopupSize.x / 2, area.Max.y - PopupSize.y};
  const Disposable window = GUITools::BeginWindow("Console popup", {corner, corner + PopupSize}, 0);
  const Color color = _errors > 0 ? Color{0.75f, 0.15f, 0.15f} : Color{0.2f, 0.2f, 0.2f};
  // Everything from ### on makes the ImGui ID, so the button stays the same one while its counts
  // change.
  if (GUITools::Button(fmt::format("W {} E {}###counter", _warnings, _errors), GUITools::ShareOfRow(1), color)) Open();
}

void DebugConsole::DrawWindow() {
  const std::lock_guard lock(_mutex);
  const Disposable window = GUITools::BeginWindow("Console", ImmediateGui::SafeArea());
  {
    const Disposable scrolling = GUITools::BeginScrollView("Lines", 1);
    // Walks backwards so that the newest line stands at the top.
    for (auto line = _lines.rbegin(); line != _lines.rend(); ++line)
      GUITools::Label(line->Text, ColorOf(line->Channel));
  }
  const float width = GUITools::ShareOfRow(2);
  if (GUITools::Button("Close", width)) _inputLock.Dispose();
  GUITools::SameRow();
  if (GUITools::Button("Clear", width)) {
    _lines.clear();
    _warnings = 0;
    _errors = 0;
  }
}

}  // namespace Kelvane::Tools
