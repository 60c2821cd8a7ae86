#pragma once

#include <fmt/format.h>

#include "engine/host/screen.hpp"
#include "engine/input/input.hpp"
#include "tests/support/scene_test.hpp"
#include "tools/debug/gui/gui_tools.hpp"
#include "tools/debug/gui/immediate_gui.hpp"

namespace Kelvane::Tools {

/// The debug GUI in a window as wide as the screen, worked by the mouse and the keys; each test says what it draws.
class GuiTest : public SceneTest {
 protected:
  GuiTest() {
    Screen::Resize({int(ImmediateGui::Width), Height});
    RunFrames(2);
  }
  ~GuiTest() override {
    Screen::Resize(Screen::DefaultSize);
    Input::Reset();
  }

  void Send(const InputEvent& event) {
    Input::Record(event);
    RunFrames();
    Input::BeginFrame();
  }

  /// The controls of the last pass with that label, in the order drawn.
  std::vector<GUITools::DrawnControl> All(std::string_view label) {
    // The last pass is the one before the frame that is drawing now.
    RunFrames(2);
    std::vector<GUITools::DrawnControl> found;
    for (const GUITools::DrawnControl& control : GUITools::LastPassControls())
      if (control.Label == label) found.push_back(control);
    return found;
  }
  GUITools::DrawnControl Find(std::string_view label, size_t nth = 0) {
    const auto found = All(label);
    if (found.size() <= nth) throw std::runtime_error(fmt::format("No control {} #{}", label, nth));
    return found[nth];
  }

  void Tap(std::string_view label, size_t nth = 0, float fromRight = -1) {
    const Rect area = Find(label, nth).Area;
    const float x = fromRight < 0 ? area.Center().x : area.Max.x - fromRight;
    const Vec2 point{x, Height - area.Center().y};
    for (const auto phase : {PointerPhase::Move, PointerPhase::Down, PointerPhase::Up})
      Send(PointerEvent{phase, point});
  }

  /// Replaces the text of the nth field with that label.
  void Type(std::string_view label, std::string text, size_t nth = 0) {
    Tap(label, nth, 4);
    for (int stroke = 0; stroke < 12; ++stroke) {
      Send(KeyEvent{"backspace"});
      Send(KeyEvent{"backspace", false});
    }
    Send(TextEvent{std::move(text)});
  }

  /// Tall enough for a long page without scrolling.
  static constexpr int Height = 1600;
  std::function<void()> _draw = [] {};
  Disposable _drawing = _scene.Root().AddComponent<ImmediateGui>().Add([this] {
    const Disposable window = GUITools::BeginWindow("Test", ImmediateGui::SafeArea());
    _draw();
  });
};

}  // namespace Kelvane::Tools
