/*
 * Turns parsed node documents, or live trees, into new node trees. Both ways go through Spawn,
 * which creates an inactive root, fills it, injects it if asked and only then activates it.
 * TemplateBuilder and Cloner each work in two passes, first creating nodes and components, then
 * reading fields, and serve as the reference table that the JSON reader asks meanwhile. Template
 * itself holds a shared document and an address for error messages.
 */
#include "engine/scene/template.hpp"

#include <deque>
#include <unordered_map>

#include "engine/scene/node_document.hpp"

namespace Kelvane {
namespace {

/// Builds a template's tree first and reads the fields second, so that a reference may lead anywhere in it.
class TemplateBuilder final : private IReferenceTable {
 public:
  TemplateBuilder(Node& root, std::string_view address) : _root(root), _address(address) {}

  void Build(const NodeDocument& document) {
    Create(document, _root);
    for (const auto& [component, part] : _unread) {
      // References in this component's fields are looked up from its own node.
      _reading = &component->GetNode();
      try {
        const ObjectRef object = component->Self();
        JsonReader(JsonMode::Exact, this).Read(object.Type, object.Address, part->Fields);
      } catch (const std::exception& error) {
        throw AssetError(fmt::format("{}: node {}: {}: {}", _address, _reading->Path(), part->Key, error.what()));
      }
    }
  }

 private:
  void Create(const NodeDocument& document, Node& node) {
    if (document.OwnLayer) node.SetLayer(*document.OwnLayer);
    node.SetLocalPosition(document.Position);
    node.SetLocalRotation(document.Rotation);
    node.SetLocalScale(document.Scale);
    // Fields wait until the whole tree exists. The stored pointer stays good because the document
    // outlives the build.
    for (const auto& part : document.Components) _unread.emplace_back(&node.AddComponent(*part.Class), &part);
    for (const auto& child : document.Children) Create(child, node.CreateChild(child.Name, child.Active));
  }

  SceneObject* Find(const Json& name) override {
    if (!name.is_string() || !name.get_ref<const std::string&>().starts_with('#')) return nullptr;
    const std::string path = name.get<std::string>().substr(1);
    if (path.empty()) return _reading;
    // Climbs from the node being read up to the template's root and no further, so a nearer match
    // wins over a farther one.
    for (Node* node = _reading; node != _root.Parent(); node = node->Parent()) {
      if (Node* found = node->Find(path)) return found;
    }
    // The root lies under none of the nodes searched, so its own name is compared last.
    return path == _root.Name() ? &_root : nullptr;
  }

  void Name(const SceneObject&, Json&) override {}

  Node& _root;
  std::string_view _address;
  std::vector<std::pair<Component*, const NodeDocument::Part*>> _unread;
  Node* _reading = nullptr;
};

// Copies a live tree by writing each component's fields to JSON and reading them back into its
// twin. References travel as indices into _named: the first one written becomes 0, and reading 0
// yields the object stored there.
class Cloner final : private IReferenceTable {
 public:
  void Copy(const Node& source, Node& root) {
    Create(source, root);
    for (const auto& [original, copy] : _components) {
      Json fields;
      JsonWriter(JsonMode::Exact, this).Write(original->Self().Type, original->Self().Address, fields);
      JsonReader(JsonMode::Exact, this).Read(copy->Self().Type, copy->Self().Address, fields);
    }
  }

 private:
  void Create(const Node& source, Node& node) {
    _copies[&source] = &node;
    node.SetLayer(source.GetLayer());
    node.SetLocalPosition(source.LocalPosition());
    node.SetLocalRotation(source.LocalRotation());
    node.SetLocalScale(source.LocalScale());
    for (const auto& component : source.Components()) {
      Component& copy = node.AddComponent(component->Class());
      _copies[component.get()] = &copy;
      _components.emplace_back(component.get(), &copy);
    }
    for (const auto& child : source.Children()) {
      // Children that are destroyed but still linked into the tree are left out.
      if (child->IsAlive()) Create(*child, node.CreateChild(child->Name(), child->IsActiveSelf()));
    }
  }

  SceneObject* Find(const Json& name) override { return _named.at(name.get<size_t>()); }

  void Name(const SceneObject& target, Json& name) override {
    const auto copy = _copies.find(&target);
    name = _named.size();
    // A target outside the copied tree is kept as it is, so the copy refers to the same object as
    // the original.
    _named.push_back(copy != _copies.end() ? copy->second : const_cast<SceneObject*>(&target));
  }

  std::unordered_map<const SceneObject*, SceneObject*> _copies;
  std::vector<std::pair<const Component*, Component*>> _components;
  std::vector<SceneObject*> _named;
};

Node& Spawn(const std::string& name, bool active, Node& parent, InstantiateOptions options,
            FunctionRef<void(Node&)> build) {
  // Starts inactive so that no component wakes before its fields are read and its injections made.
  Node& root = parent.CreateChild(name, /*active=*/false);
  if (options.Owner) root.SetScope(options.Owner->shared_from_this());
  try {
    build(root);
    if (options.InjectFrom) root.Inject(*options.InjectFrom);
  } catch (...) {
    // A half-built tree must not stay under the parent when building or injecting throws.
    root.Destroy();
    throw;
  }
  root.SetActive(active && !options.Inactive);
  return root;
}

/// As an override names a descendant: the first of that name, breadth first, or a path of names joined by "/".
const NodeDocument* FindDescendant(const NodeDocument& from, std::string_view path) {
  const size_t slash = path.find('/');
  for (std::deque<const NodeDocument*> open{&from}; !open.empty(); open.pop_front()) {
    for (const NodeDocument& child : open.front()->Children) {
      open.push_back(&child);
      if (child.Name != path.substr(0, slash)) continue;
      if (slash == std::string_view::npos) return &child;
      // With "Panel/Title", a Panel that has no Title at any depth below it is passed over, and
      // the search goes on to the next Panel.
      if (const NodeDocument* found = FindDescendant(child, path.substr(slash + 1))) return found;
    }
  }
  return nullptr;
}

}  // namespace

std::shared_ptr<Template> Template::Load(Assets& assets, const std::string& address) {
  return Parse(ParseJson(assets.ReadFile(address + ".json")), address);
}

std::shared_ptr<Template> Template::Parse(const Json& json, const std::string& address) {
  auto root = std::make_shared<NodeDocument>();
  // "menus/Pause" gives "Pause". Without a slash rfind yields npos, which wraps to 0 and keeps the
  // whole address.
  const std::string fileName = address.substr(address.rfind('/') + 1);
  root->Apply(json, fileName);
  if (root->Name.empty()) root->Name = fileName;

  auto loaded = std::make_shared<Template>();
  loaded->_address = address;
  loaded->_root = std::move(root);
  return loaded;
}

const std::string& Template::Name() const { return _root->Name; }

std::shared_ptr<const Template> Template::SubObject(std::string_view path) const {
  const NodeDocument* found = FindDescendant(*_root, path);
  if (!found) return nullptr;
  auto part = std::make_shared<Template>();
  part->_address = _address + ":" + std::string(path);
  // Shares ownership of the whole document while pointing at one node inside it, so the part keeps
  // its surroundings alive.
  part->_root = std::shared_ptr<const NodeDocument>(_root, found);
  return part;
}

void Template::BuildInto(Node& root) const { TemplateBuilder(root, _address).Build(*_root); }

Node& Instantiate(const Template& source, Node& parent, InstantiateOptions options) {
  return Spawn(source.Name(), source.Root().Active, parent, options, [&](Node& root) { source.BuildInto(root); });
}

Node& Instantiate(std::string_view address, Node& parent, InstantiateOptions options) {
  return Instantiate(*Assets::Current().Load<Template>(address), parent, options);
}

Node& Clone(Node& source, Node& parent, InstantiateOptions options) {
  // The copy would become part of the tree being walked, and the walk would then reach the copy
  // itself.
  if (&parent == &source || parent.IsUnder(source))
    throw ArgumentError("Can't clone " + source.Path() + " into itself");
  return Spawn(source.Name(), source.IsActiveSelf(), parent, options, [&](Node& root) { Cloner().Copy(source, root); });
}

}  // namespace Kelvane
