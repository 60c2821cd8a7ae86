/*
 * Fills one registry with the engine's component types, group by group, adds short names for
 * common settings, and passes the same registry on to the interface components.
 */
#include "engine/components.hpp"

#include "engine/animation/animator.hpp"
#include "engine/animation/bone_follower.hpp"
#include "engine/animation/skeleton_animation.hpp"
#include "engine/animation/timeline_player.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/model_renderer.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/spot_light.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/tilemap.hpp"
#include "engine/render/video_player.hpp"
#include "engine/scene/box_collider.hpp"
#include "engine/scene/component_registry.hpp"
#include "engine/scene/scene_context.hpp"
#include "engine/ui/components.hpp"

namespace Kelvane {

void RegisterEngineComponents(ComponentRegistry& registry) {
  registry.Add<SceneContext, BoxCollider>();
  registry.Add<Animator, SkeletonAnimation, BoneFollower, TimelinePlayer>();

  registry.Add<Camera, ModelRenderer, ParticleSystem, SpotLight, SpriteRenderer, Tilemap, VideoPlayer>();
  registry.Add<AudioSource>();
  // Shorthands refer to a component and its member by text, which the compiler does not check
  // against the classes: renaming `ModelRenderer` or its `Model` means changing the strings here
  // too. "model" and "skin" share a component but differ in the member.
  registry.AddShorthand("model", "ModelRenderer", "Model");
  registry.AddShorthand("skin", "ModelRenderer", "Skin");
  registry.AddShorthand("motion", "SkeletonAnimation", "StartingAnimation");

  RegisterInterfaceComponents(registry);
}

}  // namespace Kelvane
