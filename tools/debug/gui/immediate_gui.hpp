#pragma once

#include <climits>
#include <functional>
#include <memory>
#include <vector>

#include "engine/host/input_event.hpp"
#include "engine/reactive/subject.hpp"
#include "engine/render/drawable.hpp"

struct ImGuiContext;

namespace Kelvane::Tools {

/// Runs Dear ImGui over everything else, scaled so that `Width` units span the screen. There is one at a time.
class ImmediateGui final : public Overlay {
 public:
  static constexpr float Width = 380;

  ImmediateGui();
  ~ImmediateGui() override;

  /// Draws in every pass, in the order of adding. What `draw` throws is logged and ends only its own part of the pass.
  Disposable Add(std::function<void()> draw);
  /// The screen's safe area in GUI units, from the top left, less so many pixels at its bottom.
  static Rect SafeArea(int bottomPixels = 0);
  /// A point in GUI units from the top left, in the screen's pixels from the bottom left.
  static Vec2 ScreenPoint(Vec2 point);

  void Update() override;
  Camera* TargetCamera() const override { return nullptr; }
  int SortingOrder() const override { return INT_MAX; }
  void Draw() override;

 private:
  struct Painter;

  void TakeIn(const InputEvent& event);
  void FeedInput();

  ImGuiContext* _context;
  std::unique_ptr<Painter> _painter;
  Subject<> _pass;
  Disposable _input;
};

}  // namespace Kelvane::Tools
