#pragma once

#include <string>

#include "engine/ui/graphics/graphic.hpp"
#include "engine/ui/theme/theme.hpp"

namespace Kelvane {

/// A rounded box in a style of the theme. A radius of half its size makes it a pill or a disc.
class Box final : public Graphic {
 public:
  Box();
  static void Describe(Type<Box>& type);

  const std::string& StyleName() const { return _styleName; }
  const BoxStyle& Style() const { return *_style; }
  /// Throws for a name that the theme does not have.
  void SetStyle(std::string name);

  float Radius = 48;
  /// Scales the outline, the lip and the shadow.
  float Relief = 1;
  /// Above 0, the box is a flat ring this wide.
  float Ring = 0;

 protected:
  void PaintWhole(Painter& painter, const Rect& bounds) override;

 private:
  std::shared_ptr<const Theme> _theme = Theme::Current();
  std::string _styleName;
  const BoxStyle* _style = nullptr;
};

}  // namespace Kelvane
