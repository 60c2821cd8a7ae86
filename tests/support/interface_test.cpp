/*
 * Shows templates on a canvas and works them with pointer and key events. Each event goes to the
 * event system and is followed by one frame, so a tap takes two frames and a drag three. Taps by
 * name find the visible node and press the centre of its bounds.
 */
#include "tests/support/interface_test.hpp"

namespace Kelvane {

InterfaceTest::InterfaceTest() {
  Screen::Resize({1080, 1920});
  // Has to precede the canvas, whose template names an engine component.
  RegisterEngineComponents(_world.Registry());
  _canvas = Build(R"({"name": "Canvas", "layer": "UI", "components": {"Canvas": {}}})");
}

// The screen size is shared state, so it is put back for the tests that follow.
InterfaceTest::~InterfaceTest() { Screen::Resize(Screen::DefaultSize); }

int InterfaceTest::RedPixels(const Bitmap& picture, const Node& node) {
  const Rect bounds = Inspection::BoundsOf(node);
  int count = 0;
  for (int y = int(bounds.Min.y); y < int(bounds.Max.y); ++y) {
    for (int x = int(bounds.Min.x); x < int(bounds.Max.x); ++x) {
      const Color color = picture.At({x, y});
      // Blue is not looked at: white and yellow do not count, as their red and green are equal,
      // but magenta does.
      count += color.R > color.G + 0.3f;
    }
  }
  return count;
}

Node& InterfaceTest::Show(std::string document) {
  Node& node = Build(std::move(document));
  node.SetParent(*_canvas);
  node.SetLayerOfTree(Layer::UI);
  RunFrames();
  return node;
}

void InterfaceTest::Send(const InputEvent& event) {
  _events.Handle(event);
  RunFrames();
  Input::BeginFrame();
}

void InterfaceTest::Tap(Vec2 pixel) {
  Send(PointerEvent{PointerPhase::Down, pixel});
  Send(PointerEvent{PointerPhase::Up, pixel});
}

void InterfaceTest::Tap(std::string_view name) {
  const Node* node = Inspection::FindVisible(name);
  // A failed assertion leaves only this method; the calling test goes on.
  ASSERT_TRUE(node) << name << " is not visible";
  Tap(Inspection::BoundsOf(*node).Center());
}

void InterfaceTest::Drag(Vec2 from, Vec2 to) {
  Send(PointerEvent{PointerPhase::Down, from});
  Send(PointerEvent{PointerPhase::Move, to});
  Send(PointerEvent{PointerPhase::Up, to});
}

void InterfaceTest::PressBack() {
  Send(KeyEvent{.Key = std::string(Input::BackKey), .IsDown = true});
  Send(KeyEvent{.Key = std::string(Input::BackKey), .IsDown = false});
}

}  // namespace Kelvane
