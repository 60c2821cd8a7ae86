/*
 * Pairs every Layer value with its text name, so a value added to the enum needs an entry here
 * too.
 */
#include "engine/scene/layers.hpp"

#include "engine/describe/enum_info.hpp"

namespace Kelvane {

void DescribeEnum(Enum<Layer>& values) {
  values.Add(Layer::Default, "Default").Add(Layer::UI, "UI").Add(Layer::Scenery, "Scenery");
  values.Add(Layer::Objects, "Objects").Add(Layer::Effects, "Effects").Add(Layer::Portraits, "Portraits");
  values.Add(Layer::MetaCompleteVfx, "MetaCompleteVfx");
}

}  // namespace Kelvane
