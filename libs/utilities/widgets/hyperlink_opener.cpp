/*
 * Finds the link under or near a click, publishes it to subscribers and, if asked, has the host
 * open it. RichTextBackButton feeds the same path from a button's click.
 */
#include "libs/utilities/widgets/hyperlink_opener.hpp"

#include "engine/host/host.hpp"
#include "engine/input/input.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/controls/button.hpp"
#include "engine/ui/graphics/text.hpp"

namespace Kelvane::Utilities {
namespace {

constexpr float ProbeRadius = 50;
constexpr int ProbeCount = 20;

}  // namespace

void HyperlinkOpener::Describe(Type<HyperlinkOpener>& type) {
  type.Bases<Component>();
  type.Field("_alwaysOpenURL", &HyperlinkOpener::AlwaysOpenURL);
}

void HyperlinkOpener::Awake() { GetNode().RequireComponent<Text>().BlocksPointer = true; }

void HyperlinkOpener::OnPointerClick(const Pointer& pointer) {
  Text& label = GetNode().RequireComponent<Text>();
  std::optional<std::string> link = label.LinkAt(pointer.Position);
  // A direct hit wins. Otherwise 20 points on a circle of radius 50 are tried in steps of 18
  // degrees, and the first link found is taken; probe 5, for example, looks at offset (0, 50).
  for (int probe = 0; !link && probe < ProbeCount; ++probe) {
    const float angle = glm::radians(360.f * static_cast<float>(probe) / ProbeCount);
    link = label.LinkAt(pointer.Position + Vec2(std::cos(angle), std::sin(angle)) * ProbeRadius);
  }
  if (!link) return;
  _onLinkClicked.OnNext(*link);
  if (AlwaysOpenURL) Host::Current().OpenUrl(*link);
}

void RichTextBackButton::Describe(Type<RichTextBackButton>& type) {
  type.Bases<Component>();
  type.Field("_hyperlinkOpener", &RichTextBackButton::_hyperlinkOpener);
}

void RichTextBackButton::Awake() {
  // The click brings no position of its own, so the current pointer position is passed on.
  Own(GetNode().RequireComponent<Button>().OnClick().Subscribe(
      [this] { _hyperlinkOpener->OnPointerClick({Input::PointerPosition()}); }));
}

}  // namespace Kelvane::Utilities
