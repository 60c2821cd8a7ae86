#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/scene/component.hpp"

namespace Kelvane {

/// The component classes that documents may name, and the short keys that their nodes may use.
class ComponentRegistry {
 public:
  /// Rewrites one key of a node into entries of the node's "components" object.
  using Shorthand = std::function<void(const Json& value, Json& components)>;

  template <class... T>
  void Add() {
    (Add(ComponentClass::Of<T>()), ...);
  }
  void Add(const ComponentClass& componentClass);
  /// Under another name than its own, for a class whose short name another one already has.
  template <class T>
  void AddAs(std::string name) {
    Add(ComponentClass::Of<T>(), std::move(name));
  }
  void Add(const ComponentClass& componentClass, std::string name);

  /// Lets a node say `"key": value` for `"components": {"component": {"field": value}}`.
  void AddShorthand(std::string key, std::string component, std::string field);
  void AddShorthand(std::string key, Shorthand expand);

  const ComponentClass* Find(std::string_view name) const;
  const Shorthand* FindShorthand(std::string_view key) const;

 private:
  std::map<std::string, const ComponentClass*, std::less<>> _classes;
  std::map<std::string, Shorthand, std::less<>> _shorthands;
};

}  // namespace Kelvane
