#pragma once

#include <span>

#include "engine/scene/component.hpp"
#include "engine/ui/paint/draw_list.hpp"

namespace Kelvane {

/// A component beside a graphic that changes the graphic's vertices each time the graphic is painted. Where they lie
/// is settled by then; their tints, coordinates and effects are its to change.
class MeshModifier : public Component {
 public:
  static void Describe(Type<MeshModifier>& type);
  static constexpr bool IsMeshModifier = true;

  virtual void ModifyMesh(std::span<PaintVertex> vertices) = 0;
};

/// Greys its graphic, a picture, a box or a text alike, and lays the overlay colour over it. Where the tree above is
/// greyed already, the greater amount holds.
class GreyEffect final : public MeshModifier {
 public:
  static void Describe(Type<GreyEffect>& type);

  void ModifyMesh(std::span<PaintVertex> vertices) override;

  /// Both from 0 to 1.
  float GreyAmount = 0;
  float OverlayAmount = 0;
};

}  // namespace Kelvane
