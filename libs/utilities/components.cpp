/*
 * Adds this library's layout and widget components to a registry that the caller owns, and keeps
 * no state of its own. The types are passed as template arguments, so a new one needs both its
 * header included above and a place in one of the lists below.
 */
#include "libs/utilities/components.hpp"

#include "engine/scene/component_registry.hpp"
#include "libs/utilities/layout/camera_size.hpp"
#include "libs/utilities/layout/font_sizes.hpp"
#include "libs/utilities/layout/safe_area.hpp"
#include "libs/utilities/widgets/hyperlink_opener.hpp"
#include "libs/utilities/widgets/move_touch_controller.hpp"
#include "libs/utilities/widgets/multiple_graphics_button.hpp"
#include "libs/utilities/widgets/switch.hpp"
#include "libs/utilities/widgets/text_smooth_counter.hpp"
#include "libs/utilities/widgets/transform_shaker.hpp"

namespace Kelvane::Utilities {

void RegisterUtilityComponents(ComponentRegistry& registry) {
  registry.Add<CanvasSafeArea, HeaderSafeAreaFitter, RichTextCoordinatedSizeFitter>();
  registry.Add<HyperlinkOpener, RichTextBackButton, MoveTouchController, MultipleGraphicsButton, Switch,
               TextSmoothCounter, TransformShaker>();
  registry.Add<CameraSize>();
}

}  // namespace Kelvane::Utilities
