/*
 * On waking, the fitter starts a task that lets its labels auto-size, gives them all the smallest
 * resulting size and then fixes it. Later changes of text are not followed.
 */
#include "libs/utilities/layout/font_sizes.hpp"

#include <algorithm>

#include "engine/async/waits.hpp"
#include "engine/base/log.hpp"
#include "engine/scene/node.hpp"

namespace Kelvane::Utilities {

void RichTextCoordinatedSizeFitter::Describe(Type<RichTextCoordinatedSizeFitter>& type) {
  type.Bases<Component>();
  type.Field("_labels", &RichTextCoordinatedSizeFitter::_labels);
}

void RichTextCoordinatedSizeFitter::Awake() {
  // One label alone has nothing to match. The task is started and not awaited.
  if (_labels.size() >= 2) return CoordinateSizes().Forget();
  Log::Error(
      fmt::format("RichTextCoordinatedSizeFitter on object: {} - has an invalid list of objects. Remove or fix it.",
                  GetNode().Name()));
}

Task<> RichTextCoordinatedSizeFitter::CoordinateSizes() {
  co_await Yield(FramePhase::LateUpdate);
  // Auto-sizing must be on while the sizes are measured, and goes off afterwards so that each
  // label keeps the shared size.
  for (const Ref<Text>& label : _labels) label->AutoSize = true;
  FontSizeSynchronizer::SynchronizeFontSize(_labels);
  for (const Ref<Text>& label : _labels) label->AutoSize = false;
}

void FontSizeSynchronizer::SynchronizeFontSize(const std::vector<Ref<Text>>& labels) {
  float smallest = std::numeric_limits<float>::max();
  // All labels are measured before any is changed: 24, 18 and 30 all become 18.
  for (const Ref<Text>& label : labels) smallest = std::min(smallest, label->Layout().FontSize);
  for (const Ref<Text>& label : labels) label->FontSize = smallest;
}

}  // namespace Kelvane::Utilities
