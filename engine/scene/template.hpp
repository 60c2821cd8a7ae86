#pragma once

#include <memory>
#include <string>

#include "engine/assets/assets.hpp"
#include "engine/scene/node.hpp"

namespace Kelvane {

struct NodeDocument;

/// A tree of nodes as a document: a scene, a panel, a level object. A node has these keys, all optional:
///
///     "extends"     the address of a template to start from
///     "name", "active", "layer", "position", "rotation" (Euler degrees), "scale"
///     "components"  class name -> its fields; "Name#2" for a second one, null to drop an inherited one. A subclass of
///                   an inherited component takes its place and its settings.
///     "children"    nodes; one named like an inherited child changes that child
///     "overrides"   name or path of an inherited descendant -> changes to it, or null to drop it
///     "exposes"     key -> name of a descendant; whoever extends the template and uses that key sets it there
///
/// and the shorthands of the component registry.
class Template {
 public:
  static std::shared_ptr<Template> Load(Assets& assets, const std::string& address);
  /// From a document that is not among the assets; `address` names it in faults.
  static std::shared_ptr<Template> Parse(const Json& json, const std::string& address);

  const std::string& Name() const;
  const NodeDocument& Root() const { return *_root; }
  /// The descendant that an override of that name or path would change, as a template of its own that shares this
  /// one's document; null when there is none.
  std::shared_ptr<const Template> SubObject(std::string_view path) const;

  /// Gives an inactive node the document's components and children. A fault names the file and the node.
  void BuildInto(Node& root) const;

 private:
  std::string _address;
  std::shared_ptr<const NodeDocument> _root;
};

struct InstantiateOptions {
  /// Injects the tree before it wakes.
  Container* InjectFrom = nullptr;
  /// The scene scope that the tree belongs to and goes with, if not its parent's.
  Scope* Owner = nullptr;
  /// Leaves the root inactive whatever the document says.
  bool Inactive = false;
};

Node& Instantiate(const Template& source, Node& parent, InstantiateOptions options = {});
Node& Instantiate(std::string_view address, Node& parent, InstantiateOptions options = {});

/// Copies a live tree with its components' described fields. References into the tree lead into the copy.
Node& Clone(Node& source, Node& parent, InstantiateOptions options = {});

}  // namespace Kelvane
