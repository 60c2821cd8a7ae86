#pragma once

#include <vector>

#include "engine/render/drawable.hpp"
#include "engine/ui/paint/draw_list.hpp"
#include "engine/ui/paint/draw_list_renderer.hpp"
#include "engine/ui/paint/painter.hpp"

namespace Kelvane {

/// How a root canvas turns its reference resolution into pixels: all of it always on the screen, one side maybe
/// longer; or by its width, its height, or a blend of the two.
enum class CanvasScaling { FitWhole, MatchWidthOrHeight };
void DescribeEnum(Enum<CanvasScaling>& values);

/// The root of an interface. It covers the screen and stands in its camera's world, with its origin at the centre.
///
/// A canvas inside another is only part of that one, until it overrides the sorting: then its tree is drawn at its own
/// order.
class Canvas final : public Overlay {
 public:
  static void Describe(Type<Canvas>& type);

  /// The canvases that are drawn, from back to front.
  static std::vector<Canvas*> InDrawOrder();
  /// Lays every root canvas out now, as each does in its late update: after a change that must show laid out before
  /// the frame ends.
  static void ForceUpdateCanvases();

  bool IsRoot() const { return &Root() == this; }
  const Canvas& Root() const;
  /// Pixels per canvas unit.
  float ScaleFactor() const;
  /// That of a root canvas.
  Placement ScreenPlacement() const;
  /// Follows the screen and the camera now, instead of in the late update.
  void Fit();

  /// The nodes of its tree that catch a press on that pixel, from back to front.
  std::vector<Node*> Raycast(Vec2 pixel) const;

  Camera* TargetCamera() const override;
  int SortingOrder() const override { return Order; }
  bool CoversScreen() const override;
  /// Lays its tree out and paints it, which reads its pictures and draws its glyphs.
  void PaintAhead() override;
  void Draw() override;
  void LateUpdate() override;

  /// Without one, a root canvas is drawn over every camera, and any other with its root.
  Ref<Camera> WorldCamera;
  float PlaneDistance = 10;
  Vec2 ReferenceResolution{1080, 1920};
  CanvasScaling ScaleMode = CanvasScaling::FitWhole;
  /// For `MatchWidthOrHeight`: 0 fits the width, 1 the height, and what lies between blends them.
  float Match = 0;
  int Order = 0;
  bool OverrideSorting = false;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool DrawsItself() const { return IsActiveAndEnabled() && (OverrideSorting || IsRoot()); }
  /// A root's: to the screen and the camera, then its tree.
  void LayOut();
  /// Into its list of what to draw, which needs no graphics context.
  void Paint();
  static bool IsDrawnApart(const Node& node);
  static void PaintTree(const Node& node, Painter::Brush brush, Painter& painter);
  static void RaycastTree(Node& node, const Placement& place, Vec2 pixel, std::vector<Node*>& hits);

  DrawList _list;
  std::shared_ptr<DrawListRenderer> _renderer;
};

/// How a node is painted, with the say of every element on it and above it.
Painter::Brush BrushOf(const Node& node);

}  // namespace Kelvane
