#pragma once

#include <functional>

#include "engine/di/container.hpp"
#include "engine/scene/component.hpp"

namespace Kelvane {

using InstallFunction = std::function<void(Container&)>;

/// Binds a group of things. It stands on the node of a `SceneContext`, and its fields are the scene objects it binds.
class Installer : public Component {
 public:
  static void Describe(Type<Installer>& type) { type.Bases<Component>(); }

  virtual void InstallBindings(Container& container) = 0;
};

/// Makes its scene's container from the installers on its own node, in their order.
class SceneContext final : public Component {
 public:
  /// `first` binds before the installers do and `last` after them. Then the scene's components are injected and the
  /// container starts.
  Container& Run(Container* parent, const InstallFunction& first = {}, const InstallFunction& last = {});

  /// Only after `Run`.
  Container& GetContainer() const;
};

}  // namespace Kelvane
