#pragma once

#include <cstdint>

#include "engine/describe/type_fwd.hpp"

namespace Kelvane {

/// What cameras, rays and the blur select nodes by. A new node takes its parent's layer unless it names one.
/// `MetaCompleteVfx` holds the farm's effects that a cutscene hides.
enum class Layer : uint8_t { Default, UI, Scenery, Objects, Effects, Portraits, MetaCompleteVfx };
void DescribeEnum(Enum<Layer>& values);

using LayerMask = uint32_t;
inline constexpr LayerMask AllLayers = ~LayerMask{0};

constexpr LayerMask MaskOf(Layer layer) { return LayerMask{1} << static_cast<int>(layer); }

}  // namespace Kelvane
