/*
 * Lets a script see and work the interface of the running game. Each command looks widgets up by
 * name or label in what is on the screen now, and either describes them in the answer or taps the
 * middle of one through the session. Those that must wait run the game's frames until a condition
 * holds, and throw an error with the reason when time runs out. Rectangles and points in answers
 * are flipped vertically against the scene's own coordinates.
 */
#include <algorithm>
#include <cmath>
#include <optional>

#include <nlohmann/json.hpp>

#include "core/panels/panel.hpp"
#include "core/panels/panel_interface.hpp"
#include "engine/di/container.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/inspection.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/meta/common/grayscale.hpp"
#include "game/popups/popups_table.hpp"
#include "game/ui/tutorials/tutorial_container.hpp"
#include "tools/driver/commands.hpp"
#include "tools/driver/driver.hpp"
#include "tools/driver/session.hpp"

#if ZOVAVOD_DEVELOPMENT
#include "tools/debug/gui/gui_tools.hpp"
#include "tools/debug/gui/immediate_gui.hpp"
#endif

namespace Kelvane::Tools {
namespace {

// Something that is no control, such as a label, is ready as soon as it is visible; a control must
// also take a tap.
bool IsReady(std::string_view name) {
  const Node* node = Inspection::FindVisible(name);
  return node && (!Inspection::IsControl(*node) || Inspection::IsTappable(*node));
}

void Until(Session& session, Arguments& arguments) {
  const std::string name = arguments.Word();
  const float seconds = arguments.NumberOr(Driver::Patience);
  session.Game();
  // A button counts once it stands still, so that a tap lands where it was seen: a page that slides in moves its
  // buttons' centres, a button that pulses keeps its own.
  std::optional<Vec2> lastCenter;
  // Needs two checks in a row with the centre less than half a unit apart, so a control is never
  // accepted at first sight. If it vanishes in between, the remembered centre is lost and the
  // count starts again. Anything but a control passes at once.
  const auto atRest = [&] {
    const Node* node = IsReady(name) ? Inspection::FindVisible(name) : nullptr;
    const std::optional<Vec2> center =
        node ? std::optional(Inspection::BoundsOf(*node).Center()) : std::optional<Vec2>();
    const bool still = center && lastCenter && glm::distance(*center, *lastCenter) < 0.5F;
    lastCenter = center;
    return still || (node && !Inspection::IsControl(*node));
  };
  if (!session.RunUntil(atRest, seconds)) {
    throw Error(fmt::format("{} did not appear within {} s", name, seconds));
  }
}

// Takes a point or a name and doesn't wait: a named widget must be visible already. Whether it is
// tappable isn't checked, so `until` is the command to run before this one.
void Tap(Session& session, Arguments& arguments) {
  session.Game();
  if (arguments.NextIsNumber()) return session.Tap(arguments.Point());
  const std::string name = arguments.Word();
  const Node* node = Inspection::FindVisible(name);
  if (!node) throw Error(fmt::format("{} is not visible", name));
  session.Tap(Inspection::BoundsOf(*node).Center());
}

Json ListWidgets() {
  Json nodes = Json::array();
  for (const Inspection::Widget& widget : Inspection::Widgets()) {
    // The upper left corner: the highest y of the bounds becomes the top edge once flipped. Corner
    // and size are rounded apart, so their sum can be one off the far edge: from 0.4 with a width
    // of 10.4 it gives 0 and 10, though the edge at 10.8 rounds to 11.
    const IVec2 corner = glm::round(FlipY({widget.Bounds.Min.x, widget.Bounds.Max.y}));
    const IVec2 size = glm::round(widget.Bounds.Size());
    nodes.push_back({{"path", widget.Path},
                     {"text", widget.Text},
                     {"rect", {corner.x, corner.y, size.x, size.y}},
                     {"tappable", widget.Tappable},
                     {"overflows", widget.Overflows}});
  }
  return nodes;
}

/// The control that the farm's tutorial points at, or null.
RectTransform* PointerTarget() {
  // The overlay is looked for in the first scene, whichever one is active. Without the overlay,
  // its container or a target the result is null.
  Node* overlay = World::Current().Scenes().front()->Root().Find("MetaTutorial");
  auto* container = overlay ? overlay->GetComponent<Zovavod::TutorialContainer>() : nullptr;
  return container ? container->PointerTarget() : nullptr;
}

/// The farm's tutorial: what its pointer shows, whether the fingertip is on it, and whether the message leaves it free.
Json DescribePointer() {
  // With no target the answer has these two keys alone; `on_target` and `covered` come only with a
  // pointer.
  Json answer{{"shown", false}, {"target", nullptr}};
  RectTransform* target = PointerTarget();
  if (!target) return answer;
  // Sure to be found, since the target was reached through this same node.
  Node* overlay = World::Current().Scenes().front()->Root().Find("MetaTutorial");
  const Rect bounds = Inspection::BoundsOf(target->GetNode());
  const Node* hand = overlay->Find("TutorialPointer");
  // Without a hand the tip is put at -1, -1, outside any target that lies wholly on the screen.
  const Vec2 tip = hand ? Vec2(hand->RequireComponent<RectTransform>().ScreenBounds().Center()) : Vec2(-1);
  const Node* message = overlay->Find("TutorialMessage");
  // A message that exists but is hidden covers nothing.
  const bool covered = message && Inspection::IsVisible(*message) && Inspection::BoundsOf(*message).Overlaps(bounds);
  answer["shown"] = true;
  answer["target"] = target->GetNode().Path();
  answer["on_target"] = bounds.Contains(tip);
  answer["covered"] = covered;
  return answer;
}

/// Taps the debug menu's control of that label once it is scrolled into view and lies still.
void TapMenu(Session& session, const std::string& label, [[maybe_unused]] Json& answer) {
  session.Game();
#if ZOVAVOD_DEVELOPMENT
  GUITools::ScrollTo(label);
  // One pass asks for the scroll, and the next draws it.
  session.RunFrames(2);
  std::optional<GUITools::DrawnControl> control;
  // Compares the control's area with that of the check before, so it takes at least two checks in
  // which the label is drawn, and the tap can't go to where the control was during the scroll.
  const auto isStill = [&] {
    const auto& controls = GUITools::LastPassControls();
    const auto match = std::ranges::find(controls, label, &GUITools::DrawnControl::Label);
    if (match == controls.end()) return false;
    const bool still = control && control->Area == match->Area;
    control = *match;
    return still;
  };
  // Success means that `control` holds a value, which the lines below rely on.
  if (!session.RunUntil(isStill, 5)) throw Error(fmt::format("The debug menu shows no \"{}\"", label));
  if (!control->Enabled) throw Error(fmt::format("\"{}\" of the debug menu is disabled", label));
  // The tap uses the point as it is, while the answer reports it flipped, as the other commands
  // do.
  const Vec2 point = ImmediateGui::ScreenPoint(control->Area.Center());
  answer["at"] = {std::lround(point.x), std::lround(FlipY(point).y)};
  session.Tap(point);
#else
  throw Error(fmt::format("There is no debug menu, so no \"{}\", but in a development build", label));
#endif
}

// The coroutine holds the panel until it is shown. It gets on only while frames run, so the caller
// has to keep running them.
Task<> LoadAndShow(Core::IPanel* loader) {
  const Ref<Core::Panel> panel = co_await loader->LoadAnyPanel();
  co_await panel->ShowAsync();
}

/// Shows the popup that the current module binds under that key or id, as it stands in the table of every popup, or
/// else the panel bound under that id, with nothing of its own to show: a look at a template in the running game.
void ShowPopup(Session& session, const std::string& name, Json& answer) {
  session.Game();
  Container* module = World::Current().ActiveScene().GetContainer();
  if (!module || !module->IsStarted()) throw Error("No module is on the screen");
  Core::IPanel* loader = nullptr;
  for (const Zovavod::PopupDeclaration& popup : module->Resolve<Zovavod::PopupsTable>().Popups()) {
    // Either the key or the id will do.
    if (NameOf(popup.Key) != name && popup.Id != name) continue;
    loader = module->TryResolve<Core::IPanel>(popup.Id);
    // The table lists popups that this module may not bind; the search goes on, as a later entry
    // can match as well.
    if (!loader) continue;
    answer["id"] = popup.Id;
    break;
  }
  // No entry led to a panel, so the name itself is tried as the id of one.
  if (!loader && (loader = module->TryResolve<Core::IPanel>(name))) answer["id"] = name;
  if (!loader) throw Error(fmt::format("This module has no popup {}", name));
  const Task<> shown = LoadAndShow(loader);
  if (!session.RunUntil([&] { return shown.IsCompleted(); }, Driver::Patience)) {
    throw Error(fmt::format("The popup {} was not shown within {} s", name, Driver::Patience));
  }
  // A task that failed is completed too, so the end of the wait alone doesn't prove that the popup
  // is shown.
  if (shown.Status() != TaskStatus::Succeeded) throw Error(fmt::format("The popup {} failed to show", name));
}

}  // namespace

// The handlers keep a reference to the session, so it must live as long as the driver can call
// them.
void AddInterfaceCommands(Driver& driver, Session& session) {
  driver.Add("until", [&](Arguments& arguments, Json&) { Until(session, arguments); });
  driver.Add("popup", [&](Arguments& arguments, Json& answer) { ShowPopup(session, arguments.Word(), answer); });
  driver.Add("tap", [&](Arguments& arguments, Json&) { Tap(session, arguments); });
  driver.Add("menu", [&](Arguments& arguments, Json& answer) { TapMenu(session, arguments.Rest(), answer); });
  driver.Add("ui", [&](Arguments&, Json& answer) {
    session.Game();
    answer["nodes"] = ListWidgets();
  });
  driver.Add("pointer", [&](Arguments&, Json& answer) {
    session.Game();
    answer.update(DescribePointer());
  });
  driver.Add("tap-pointer", [&](Arguments&, Json&) {
    session.Game();
    RectTransform* target = PointerTarget();
    if (!target) throw Error("The farm's tutorial points at nothing");
    session.Tap(Inspection::BoundsOf(target->GetNode()).Center());
  });
  // A single look without waiting. A widget that is missing is no error: it gives false, false and
  // a grey of 0, the same grey as for one outside any grayscale group.
  driver.Add("visible", [&](Arguments& arguments, Json& answer) {
    session.Game();
    const Node* node = Inspection::FindVisible(arguments.Word());
    answer["visible"] = node != nullptr;
    answer["tappable"] = node && Inspection::IsTappable(*node);
    const auto* group = node ? node->GetComponentInParent<Zovavod::GrayscaleGroup>() : nullptr;
    answer["grey"] = group ? group->Grayscale() : 0.f;
  });
}

}  // namespace Kelvane::Tools
