#pragma once

#include <memory>
#include <vector>

#include "engine/render/lighting.hpp"
#include "engine/render/render_view.hpp"
#include "engine/scene/box_collider.hpp"

namespace Kelvane {

class RenderTarget;
class Texture;

/// A base camera starts the picture afresh. An overlay camera draws only as part of a base camera's stack.
enum class CameraRenderType { Base, Overlay };
void DescribeEnum(Enum<CameraRenderType>& values);

/// Which side of a physical camera's sensor meets the screen's when their shapes differ: `Fill` crops the sensor to
/// cover the screen, `Overscan` shows all of it, and `None` stretches it.
enum class GateFit { None, Vertical, Horizontal, Fill, Overscan };
void DescribeEnum(Enum<GateFit>& values);

/// Looks along its node's +Z and covers the screen. What it sees on the layer `Scenery` is taken to lie flat behind
/// everything else, and is drawn again only when it changes.
class Camera final : public Component {
 public:
  static void Describe(Type<Camera>& type);

  /// The base camera that was enabled last, if there is one, of those that draw on the screen.
  static Camera* Main();
  /// The sides of a picture that a camera may draw into.
  static constexpr int MostTargetPixels = 4096;

  /// Draws into a picture of that many pixels, which an image of the interface may show, in place of the screen: then
  /// it is never the main camera, and its canvases lie on that picture. {0, 0} draws on the screen.
  void SetTargetSize(IVec2 size);
  IVec2 TargetSize() const;
  /// What it draws into; null while it draws on the screen. It is there whether or not anything is drawn.
  std::shared_ptr<Texture> TargetTexture() const;
  RenderTarget* Target() const { return _target.get(); }
  /// The pixels it draws on: its picture's, or the screen's.
  IVec2 PixelSize() const;

  RenderView View() const;
  bool Sees(Layer layer) const { return CullingMask & MaskOf(layer); }

  /// Pixels from the bottom left of the screen, and the distance in front of the camera as Z.
  Vec3 WorldToScreenPoint(Vec3 world) const;
  Vec3 ScreenToWorldPoint(Vec3 screen) const;
  Ray ScreenPointToRay(Vec2 screen) const;
  /// The width and height of what an orthographic camera sees.
  Vec2 VisibleSize() const;
  /// What the camera sees at that distance in front of it, in its own plane; the lens shift moves it off centre.
  Rect WindowAt(float distance) const;

  CameraRenderType RenderType = CameraRenderType::Base;
  /// Drawn over this camera, in order.
  std::vector<Ref<Camera>> Stack;
  LayerMask CullingMask = AllLayers;
  Color Background{0, 0, 0, 1};
  /// For an overlay camera.
  bool ClearDepth = true;
  /// Smooths the edges of the world that it draws as a base camera, where the renderer smooths any.
  bool Multisampling = true;

  bool IsOrthographic = true;
  /// Half the height of the view.
  float OrthographicSize = 5;
  /// Vertical, in degrees.
  float FieldOfView = 60;
  float NearClip = 0.3f;
  float FarClip = 200;
  /// A perspective camera that takes its view from the sensor and the focal length in place of `FieldOfView`.
  bool IsPhysical = false;
  /// In millimetres, as the focal length.
  Vec2 SensorSize{36, 24};
  float FocalLength = 50;
  GateFit Fit = GateFit::Horizontal;
  /// Moves the view sideways and up by these shares of its width and height, without turning the camera.
  Vec2 LensShift{0};

  Lighting Light;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  /// Half the width and height of the view at that distance.
  Vec2 HalfSizeAt(float distance) const;
  float Aspect() const;

  std::shared_ptr<RenderTarget> _target;
};

}  // namespace Kelvane
