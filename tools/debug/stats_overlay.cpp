/*
 * Draws a small window of figures through a callback registered with the immediate GUI. Each call
 * first records the frame's length, then reads the four module states from the profile and prints
 * the lines that they allow. The frame rate, the slowest frame and the graph all come from that
 * one window of recent frames.
 */
#include "tools/debug/stats_overlay.hpp"

#include <imgui.h>

#include "core/profile/common_profile.hpp"
#include "engine/async/time.hpp"
#include "engine/audio/audio_output.hpp"
#include "engine/host/host.hpp"
#include "engine/host/screen.hpp"
#include "engine/scene/node.hpp"
#include "tools/debug/gui/immediate_gui.hpp"

namespace Kelvane::Tools {
namespace {

using State = Core::StatsOverlayModuleState;

constexpr size_t RememberedFrames = 60;

/// Whether a module that is in `state` shows what needs `detail`.
bool Shows(const ReactiveProperty<State>& state, State detail = State::BASIC) { return state.Value() <= detail; }

}  // namespace

// `_drawing` is the last member, so the frame queue exists before Draw can be called and outlives
// the registration. The callback holds `this`, so the overlay must stay at its address.
StatsOverlay::StatsOverlay(ImmediateGui& gui, Core::CommonProfile& profile)
    : _profile(profile), _drawing(gui.Add([this] { Draw(); })) {}

float StatsOverlay::CurrentFps() const {
  // Frames over total time, not a mean of rates: 60 frames that took 1.2 s give 50. The sum is
  // zero before the first frame, hence the check.
  const float seconds = std::reduce(_frameSeconds.begin(), _frameSeconds.end());
  return seconds > 0 ? float(_frameSeconds.size()) / seconds : 0;
}

void StatsOverlay::Draw() {
  // Recorded even when nothing is shown, so CurrentFps has its frames with the overlay off.
  _frameSeconds.push_back(Time::UnscaledDelta());
  if (_frameSeconds.size() > RememberedFrames) _frameSeconds.pop_front();

  const auto& fps = _profile.OverlayFpsState;
  const auto& ram = _profile.OverlayRamState;
  const auto& audio = _profile.OverlayAudioState;
  const auto& advanced = _profile.OverlayAdvancedState;
  if (!Shows(fps) && !Shows(ram) && !Shows(audio) && !Shows(advanced)) return;

  const Vec2 corner = ImmediateGui::SafeArea().Min;
  // Position and opacity apply to the next window, so they go before Begin.
  ImGui::SetNextWindowPos({corner.x, corner.y});
  ImGui::SetNextWindowBgAlpha(0.6f);
  ImGui::Begin("Stats", nullptr,
               ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoInputs | ImGuiWindowFlags_AlwaysAutoResize |
                   ImGuiWindowFlags_NoFocusOnAppearing);
  if (Shows(fps)) ImGui::Text("%.0f fps", CurrentFps());
  // The maximum needs at least one element, which the push above provides.
  if (Shows(fps, State::TEXT)) ImGui::Text("slowest frame %.1f ms", std::ranges::max(_frameSeconds) * 1000);
  if (Shows(fps, State::FULL)) {
    // PlotLines reads a plain array, and a deque is not contiguous. The graph's top is 0.05 s, a
    // frame at 20 fps.
    const std::vector<float> frames(_frameSeconds.begin(), _frameSeconds.end());
    ImGui::PlotLines("##frames", frames.data(), int(frames.size()), 0, nullptr, 0, 0.05f, {120, 30});
  }
  if (Shows(ram)) ImGui::Text("%.0f MB", Host::ResidentMegabytes());
  if (Shows(ram, State::TEXT)) ImGui::Text("%d nodes", Node::Count());
  if (Shows(audio)) ImGui::Text("%d sounds", AudioOutput::PlayingCount());
  if (Shows(advanced)) ImGui::Text("%d x %d", Screen::Size().x, Screen::Size().y);
  if (Shows(advanced, State::TEXT)) ImGui::TextUnformatted(Host::Current().Device().OperatingSystem.c_str());
  ImGui::End();
}

}  // namespace Kelvane::Tools
