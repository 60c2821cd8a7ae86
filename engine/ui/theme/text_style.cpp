/*
 * Registers the fields of a text style with its type description, each under its member's name, so
 * renaming a member means changing both.
 */
#include "engine/ui/theme/text_style.hpp"

namespace Kelvane {

void TextStyle::Describe(Type<TextStyle>& type) {
  type.Field("Font", &TextStyle::Font);
  type.Field("Top", &TextStyle::Top);
  type.Field("Bottom", &TextStyle::Bottom);
  type.Field("Edge", &TextStyle::Edge);
  type.Field("Outline", &TextStyle::Outline);
  type.Field("Lip", &TextStyle::Lip);
  type.Field("Tracking", &TextStyle::Tracking);
  type.Field("LineHeight", &TextStyle::LineHeight);
}

}  // namespace Kelvane
