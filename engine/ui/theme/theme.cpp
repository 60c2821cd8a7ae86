/*
 * Loads the current theme and looks up its styles by name. The lookups return references into the
 * theme's own maps, so keep the shared pointer from Current for as long as a style is in use.
 */
#include "engine/ui/theme/theme.hpp"

#include <fmt/format.h>

#include "engine/assets/assets.hpp"

namespace Kelvane {

void Theme::Describe(Type<Theme>& type) {
  type.Field("Boxes", &Theme::Boxes);
  type.Field("Texts", &Theme::Texts);
}

std::shared_ptr<const Theme> Theme::Current() { return Assets::Current().Load<Theme>("theme/theme"); }

const BoxStyle& Theme::BoxNamed(std::string_view name) const {
  // Checked first so that the error can quote the wrong name.
  if (!Boxes.contains(name)) throw ArgumentError(fmt::format("The theme has no box style \"{}\"", name));
  return Boxes.at(name);
}

const TextStyle& Theme::TextNamed(std::string_view name) const {
  if (!Texts.contains(name)) throw ArgumentError(fmt::format("The theme has no text style \"{}\"", name));
  return Texts.at(name);
}

}  // namespace Kelvane
