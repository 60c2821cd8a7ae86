#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/scene/component_registry.hpp"
#include "engine/scene/layers.hpp"

namespace Kelvane {

/// One node of a template, with everything it extends already merged in.
struct NodeDocument {
  struct Part {
    /// The class name, with its "#2" if it has one.
    std::string Key;
    const ComponentClass* Class;
    Json Fields;
  };

  /// Lays a node's JSON over this one. `path` names the node in errors.
  void Apply(const Json& json, const std::string& path);

  std::string Name;
  bool Active = true;
  std::optional<Layer> OwnLayer;
  Vec3 Position{0};
  Quat Rotation = NoRotation;
  Vec3 Scale{1};
  std::vector<Part> Components;
  std::vector<NodeDocument> Children;
  std::map<std::string, std::string> Exposed;

 private:
  void ApplyKey(const std::string& key, const Json& value);
  void ApplyComponent(const std::string& key, const Json& fields);
  void ApplyChildren(const Json& children, const std::string& path);
  void ApplyOverride(const std::string& target, const Json& changes, const std::string& path);
  /// The parent of the descendant at `path`, and that descendant's index in it.
  std::pair<NodeDocument*, size_t> Locate(std::string_view path);
};

}  // namespace Kelvane
