#pragma once

#include "engine/async/task.hpp"
#include "engine/scene/template.hpp"

namespace Kelvane::Zovavod {
class ILevelState;
}

// Components for a developer to put in a scene while trying something out. No shipped scene has them.

namespace Kelvane::Tools {

/// Places a copy of a template on one level, to be looked at.
class UfoTest final : public Component {
 public:
  static void Describe(Type<UfoTest>& type);
  void Construct(Zovavod::ILevelState& levelState);

 private:
  Asset<Template> _ufoPrefab;
  Ref<Node> _ufo;
};

/// Awaits a move that can be cancelled, and logs each step of it.
class TweenAwaitTest final : public Component {
 public:
  Task<> StartMove();
  void StopMove();
  void ResetPosition();

 private:
  void Note(std::string_view what) const;

  CancellationSource _move;
};

}  // namespace Kelvane::Tools
