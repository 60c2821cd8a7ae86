#pragma once

#include <memory>
#include <string>

#include "engine/base/ordered_map.hpp"
#include "engine/ui/theme/box_style.hpp"
#include "engine/ui/theme/text_style.hpp"

namespace Kelvane {

/// The named styles of boxes and labels.
struct Theme {
  static void Describe(Type<Theme>& type);
  static std::shared_ptr<const Theme> Current();

  /// These throw for a name that is not there.
  const BoxStyle& BoxNamed(std::string_view name) const;
  const TextStyle& TextNamed(std::string_view name) const;

  OrderedMap<std::string, BoxStyle> Boxes;
  OrderedMap<std::string, TextStyle> Texts;
};

}  // namespace Kelvane
