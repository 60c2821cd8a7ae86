/*
 * Makes one pool for each kind of effect when the scene wakes, and ties the return of a lent
 * effect to the `Disposable` that its borrower holds.
 */
#include "game/core_game/effects/effect_pools.hpp"

#include "game/core_game/effects/dust_effect.hpp"
#include "game/core_game/effects/head_effects.hpp"
#include "game/core_game/effects/shock_effect.hpp"

namespace Kelvane::Zovavod {
namespace {

constexpr int DustPoolCapacity = 2;
constexpr int EmojiPoolCapacity = 2;
constexpr int HeadStarsPoolCapacity = 1;
constexpr int ShockPoolCapacity = 1;

}  // namespace

void EffectPools::Describe(Type<EffectPools>& type) {
  type.Bases<Component>();
  type.Field("_dustEffect", &EffectPools::_dustEffect);
  type.Field("_emojiEffect", &EffectPools::_emojiEffect);
  type.Field("_headStarsEffect", &EffectPools::_headStarsEffect);
  type.Field("_shockEffect", &EffectPools::_shockEffect);
}

void EffectPools::Awake() {
  const auto add = [this](TypeId kind, const Asset<Template>& source, int capacity) {
    // The map does not move its elements, and loans rely on that: they keep a reference to the
    // `Pool`.
    Pool& pool = _pools.emplace(kind, Pool{NodePool(source.Handle(), GetNode()), capacity}).first->second;
    pool.Nodes.Prewarm(capacity);
  };
  // The key has to be the type that `Get` is called with. Its `at` throws for a kind that is not
  // added here, and for any kind before `Awake` has run.
  add(TypeIdOf<DustEffect>(), _dustEffect, DustPoolCapacity);
  add(TypeIdOf<EmojiEffect>(), _emojiEffect, EmojiPoolCapacity);
  add(TypeIdOf<HeadStarsEffect>(), _headStarsEffect, HeadStarsPoolCapacity);
  add(TypeIdOf<ShockEffect>(), _shockEffect, ShockPoolCapacity);
}

Disposable EffectPools::Lend(Pool& pool, Node& effect) {
  // A pooled borrower can outlive the scene, and the effect goes with the scene and its pools.
  return Disposable([&pool, lent = Ref<Node>(effect)] {
    // Tested before `pool` is touched, for that is a plain reference and cannot tell whether the
    // pool still exists.
    if (!lent) return;
    if (pool.Nodes.RestingCount() >= pool.MaxSize) lent->Destroy();
    pool.Nodes.Release(*lent);
  });
}

}  // namespace Kelvane::Zovavod
