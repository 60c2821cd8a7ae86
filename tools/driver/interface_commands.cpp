#include <nlohmann/json.hpp>

#include "engine/ui/inspection.hpp"
#include "tools/driver/commands.hpp"
#include "tools/driver/driver.hpp"
#include "tools/driver/session.hpp"

namespace Kelvane::Tools {
namespace {

bool IsReady(std::string_view name) {
  const Node* node = Inspection::FindVisible(name);
  return node && (!Inspection::IsControl(*node) || Inspection::IsTappable(*node));
}

void Until(Session& session, Arguments& arguments) {
  const std::string name = arguments.Word();
  const float seconds = arguments.NumberOr(Driver::Patience);
  session.Game();
  if (!session.RunUntil([&] { return IsReady(name); }, seconds)) {
    throw Error(fmt::format("{} did not appear within {} s", name, seconds));
  }
}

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

}  // namespace

void AddInterfaceCommands(Driver& driver, Session& session) {
  driver.Add("until", [&](Arguments& arguments, Json&) { Until(session, arguments); });
  driver.Add("tap", [&](Arguments& arguments, Json&) { Tap(session, arguments); });
  driver.Add("ui", [&](Arguments&, Json& answer) {
    session.Game();
    answer["nodes"] = ListWidgets();
  });
  driver.Add("visible", [&](Arguments& arguments, Json& answer) {
    session.Game();
    const Node* node = Inspection::FindVisible(arguments.Word());
    answer["visible"] = node != nullptr;
    answer["tappable"] = node && Inspection::IsTappable(*node);
  });
}

}  // namespace Kelvane::Tools
