#pragma once

#include <map>

#include "engine/scene/node_pool.hpp"
#include "game/core_game/effects/borrowed.hpp"

namespace Kelvane::Zovavod {

/// Lends the effects of a level: a `DustEffect`, an `EmojiEffect`, a `HeadStarsEffect` or a `ShockEffect`. A few of
/// each are made with the scene, under this node; those made in a rush are destroyed when they come back.
class EffectPools final : public Component {
 public:
  static void Describe(Type<EffectPools>& type);

  template <class T>
  Borrowed<T> Get() {
    Pool& pool = _pools.at(TypeIdOf<T>());
    Node& effect = pool.Nodes.Get();
    return {effect.RequireComponent<T>(), Lend(pool, effect)};
  }

 protected:
  void Awake() override;

 private:
  struct Pool {
    NodePool Nodes;
    int MaxSize;
  };

  Disposable Lend(Pool& pool, Node& effect);

  Asset<Template> _dustEffect;
  Asset<Template> _emojiEffect;
  Asset<Template> _headStarsEffect;
  Asset<Template> _shockEffect;
  std::map<TypeId, Pool> _pools;
};

}  // namespace Kelvane::Zovavod
