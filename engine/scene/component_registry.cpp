/*
 * Keeps two lookup tables, from names to component classes and from short keys to the functions
 * that expand them. NodeDocument asks for both while it merges JSON, and gets null for a name that
 * was not added.
 */
#include "engine/scene/component_registry.hpp"

#include <nlohmann/json.hpp>

#include "engine/base/errors.hpp"

namespace Kelvane {

void ComponentRegistry::Add(const ComponentClass& componentClass) {
  Add(componentClass, std::string(componentClass.Type.Name()));
}

void ComponentRegistry::Add(const ComponentClass& componentClass, std::string name) {
  const TypeInfo& type = componentClass.Type;
  if (!type.Is(TypeIdOf<Component>())) throw ArgumentError(fmt::format("{} does not describe its bases", type.Name()));
  // An emplace leaves an existing entry alone, so adding the same class twice under one name does
  // nothing, while a different class under it throws.
  const auto [entry, added] = _classes.emplace(std::move(name), &componentClass);
  if (entry->second != &componentClass) throw ArgumentError(fmt::format("Two components are called {}", entry->first));
}

void ComponentRegistry::AddShorthand(std::string key, std::string component, std::string field) {
  AddShorthand(std::move(key),
               [component, field](const Json& value, Json& components) { components[component][field] = value; });
}

void ComponentRegistry::AddShorthand(std::string key, Shorthand expand) {
  // A later shorthand replaces an earlier one of the same key.
  _shorthands[std::move(key)] = std::move(expand);
}

const ComponentClass* ComponentRegistry::Find(std::string_view name) const {
  const auto entry = _classes.find(name);
  return entry == _classes.end() ? nullptr : entry->second;
}

const ComponentRegistry::Shorthand* ComponentRegistry::FindShorthand(std::string_view key) const {
  const auto entry = _shorthands.find(key);
  return entry == _shorthands.end() ? nullptr : &entry->second;
}

}  // namespace Kelvane
