#pragma once

#include "engine/components.hpp"
#include "engine/host/screen.hpp"
#include "engine/input/event_system.hpp"
#include "engine/input/input.hpp"
#include "engine/render/bitmap.hpp"
#include "engine/ui/inspection.hpp"
#include "tests/support/scene_test.hpp"

namespace Kelvane {

/// Adds the engine's components, an event system and a canvas of one pixel a unit.
class InterfaceTest : public SceneTest {
 protected:
  InterfaceTest();
  ~InterfaceTest() override;

  /// Instantiates a template given as text on the canvas.
  Node& Show(std::string document);
  /// Each runs a frame.
  void Send(const InputEvent& event);
  void Tap(Vec2 pixel);
  void Tap(std::string_view name);
  void Drag(Vec2 from, Vec2 to);
  void PressBack();
  /// How many pixels of the picture within the node's bounds are plainly red.
  static int RedPixels(const Bitmap& picture, const Node& node);

  EventSystem _events;
  Ref<Node> _canvas;
};

}  // namespace Kelvane
