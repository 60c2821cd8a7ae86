/*
 * Builds the merged description of a template's node by laying JSON over it. Apply works in a
 * fixed order: the extended template, this node's own keys, then overrides, children and exposes,
 * so each step sees what the earlier ones left. Descendants go through the same Apply, and a
 * failure is rethrown with the path of the node it came from.
 */
#include "engine/scene/node_document.hpp"

#include <deque>

#include "engine/scene/template.hpp"
#include "engine/scene/world.hpp"

namespace Kelvane {
namespace {

/// Already names its node, so the nodes above leave it as it is.
class NodeError : public AssetError {
 public:
  using AssetError::AssetError;
};

const Json& RequireObject(const Json& json, std::string_view what) {
  if (!json.is_object()) throw JsonError(fmt::format("{} must be an object", what));
  return json;
}

}  // namespace

void NodeDocument::Apply(const Json& json, const std::string& path) try {
  if (RequireObject(json, "a node").contains("extends")) {
    // The template's root replaces this whole document, and only a name already given is kept.
    std::string ownName = std::move(Name);
    *this = Assets::Current().Load<Template>(json["extends"].get<std::string>())->Root();
    if (!ownName.empty()) Name = std::move(ownName);
  }
  for (const auto& [key, value] : json.items()) {
    // Exposed still holds just what earlier layers declared. If it maps "title" to "Panel/Label",
    // a "title" key here is applied to that label as an object with the one key "title".
    if (const auto exposed = Exposed.find(key); exposed != Exposed.end()) {
      ApplyOverride(exposed->second, Json::object({{key, value}}), path);
    } else {
      ApplyKey(key, value);
    }
  }
  // Comes before the children, so a null override can remove an inherited child and "children" can
  // then add a new one of the same name.
  if (json.contains("overrides")) {
    for (const auto& [target, changes] : RequireObject(json["overrides"], "\"overrides\"").items()) {
      ApplyOverride(target, changes, path);
    }
  }
  if (json.contains("children")) ApplyChildren(json["children"], path);
  if (json.contains("exposes")) {
    JsonReader(JsonMode::Exact).Read(Exposed, json["exposes"]);
    for (const auto& declared : json["exposes"].items()) {
      const std::string& target = Exposed.at(declared.key());
      if (!Locate(target).first) throw JsonError(fmt::format("\"{}\" exposes no \"{}\"", declared.key(), target));
    }
  }
} catch (const NodeError&) {
  throw;
} catch (const std::exception& error) {
  throw NodeError(fmt::format("node {}: {}", path, error.what()));
}

void NodeDocument::ApplyKey(const std::string& key, const Json& value) {
  JsonReader reader(JsonMode::Exact);
  if (key == "name") return reader.Read(Name, value);
  if (key == "active") return reader.Read(Active, value);
  if (key == "layer") return reader.Read(OwnLayer, value);
  if (key == "position") return reader.Read(Position, value);
  if (key == "rotation") return reader.Read(Rotation, value);
  if (key == "scale") return reader.Read(Scale, value);
  // Apply deals with these itself; they stop here so as not to count as unknown.
  if (key == "extends" || key == "children" || key == "overrides" || key == "exposes") return;

  Json components = Json::object();
  if (key == "components") {
    components = RequireObject(value, "\"components\"");
  } else if (const auto* shorthand = World::Current().Registry().FindShorthand(key)) {
    (*shorthand)(value, components);
  } else {
    throw JsonError(fmt::format("unknown key \"{}\"", key));
  }
  for (const auto& [component, fields] : components.items()) ApplyComponent(component, fields);
}

void NodeDocument::ApplyComponent(const std::string& key, const Json& fields) {
  const ComponentClass* named = World::Current().Registry().Find(key.substr(0, key.find('#')));
  if (!named) throw JsonError(fmt::format("unknown component \"{}\"", key));

  auto part = std::ranges::find(Components, key, &Part::Key);
  // Without a "#", a key also finds a held part of a base or derived class.
  if (part == Components.end() && key.find('#') == std::string::npos) {
    part = std::ranges::find_if(Components, [named](const Part& held) {
      return named->Type.Is(held.Class->Type.Id) || held.Class->Type.Is(named->Type.Id);
    });
  }
  if (fields.is_null()) {
    if (part != Components.end()) Components.erase(part);
    return;
  }
  if (part == Components.end()) part = Components.insert(part, {key, named, Json::object()});
  // A more derived class takes the part over with the fields it has; a base class only changes
  // fields and leaves the part's class alone.
  if (named->Type.Is(part->Class->Type.Id)) {
    part->Key = key;
    part->Class = named;
  }
  // Nested objects merge: {"a": {"x": 1}} updated with {"a": {"y": 2}} keeps both x and y. Arrays
  // and plain values are replaced.
  part->Fields.update(RequireObject(fields, key), /*merge_objects=*/true);
}

void NodeDocument::ApplyChildren(const Json& children, const std::string& path) {
  if (!children.is_array()) throw JsonError("\"children\" must be an array");
  // Only inherited children are matched by name, so two children of one name in the same list stay
  // two.
  const size_t inherited = Children.size();
  for (const Json& json : children) {
    const std::string name = RequireObject(json, "a child").value("name", "");
    const auto end = Children.begin() + inherited;
    const auto same = name.empty() ? end : std::ranges::find(Children.begin(), end, name, &NodeDocument::Name);
    NodeDocument& child = same != end ? *same : Children.emplace_back();
    // A nameless child goes by its index in errors: the first one after 2 inherited children is
    // "2".
    child.Apply(json, fmt::format("{}/{}", path, name.empty() ? std::to_string(Children.size() - 1) : name));
  }
}

void NodeDocument::ApplyOverride(const std::string& target, const Json& changes, const std::string& path) {
  const auto [parent, index] = Locate(target);
  if (!parent) throw JsonError(fmt::format("there is no \"{}\" to change", target));
  if (changes.is_null()) {
    parent->Children.erase(parent->Children.begin() + index);
  } else {
    parent->Children[index].Apply(changes, path + "/" + target);
  }
}

// Searches breadth first, so the nearest match wins. It gives the parent rather than the child
// because erasing needs the parent's list; a null parent means that nothing was found.
std::pair<NodeDocument*, size_t> NodeDocument::Locate(std::string_view path) {
  const size_t slash = path.find('/');
  for (std::deque<NodeDocument*> open{this}; !open.empty(); open.pop_front()) {
    for (size_t index = 0; index < open.front()->Children.size(); ++index) {
      NodeDocument& child = open.front()->Children[index];
      open.push_back(&child);
      if (child.Name != path.substr(0, slash)) continue;
      if (slash == std::string_view::npos) return {open.front(), index};
      if (const auto found = child.Locate(path.substr(slash + 1)); found.first) return found;
    }
  }
  return {};
}

}  // namespace Kelvane
