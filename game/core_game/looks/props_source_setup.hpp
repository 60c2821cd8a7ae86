#pragma once

#include <memory>
#include <vector>

#include "engine/render/sprite.hpp"
#include "engine/scene/template.hpp"
#include "game/core_game/looks/sound_setups.hpp"
#include "game/core_game/rules/level_state.hpp"
#include "game/data/levels/prop.hpp"

namespace Kelvane::Zovavod {

/// One variant of a kind of element.
struct PropInfo {
  static void Describe(Type<PropInfo>& type);

  int Id = 0;
  /// Cells along its facing, by cells across it.
  IVec2 Size{2, 2};
  /// Its root has a `PropViewData`.
  Asset<Template> PropViewData;
};

struct Skin {
  static void Describe(Type<Skin>& type);

  Zovavod::SkinName SkinName = SkinName::Default;
  /// Which of the model's skins it is.
  int ModelSkin = 1;
  Asset<Sprite> Portrait;
};

struct AnimalInfo : PropInfo {
  static void Describe(Type<AnimalInfo>& type);

  std::vector<Skin> AnimalSkins;
  Asset<PropSoundsSetup> PropSounds;
};

struct CartInfo : PropInfo {
  static void Describe(Type<CartInfo>& type);

  Asset<Sprite> StackTexture;
  Asset<CartSoundsSetup> PropSounds;
};

struct AIInfo : PropInfo {
  static void Describe(Type<AIInfo>& type);

  Asset<Sprite> StackTexture;
  Asset<StatedPropSoundsSetup> PropSounds;
};

struct BloodsuckerInfo : PropInfo {
  static void Describe(Type<BloodsuckerInfo>& type);

  Asset<WolfSoundsSetup> PropSounds;
};

/// How the elements of one mode of the game look and sound, by kind and variant. Asking for a kind that has no scene
/// objects, a variant or a skin that does not exist is an ArgumentError.
struct PropsSourceSetup {
  static void Describe(Type<PropsSourceSetup>& type);

  /// Whether it has that variant, with that footprint and skin. Any element may be asked about.
  bool Has(const Prop& prop) const;
  int GetPropCount(PropType propType) const;
  const PropInfo& GetPropInfo(PropType propType, int id) const;
  const Template& GetPropViewTemplate(const Prop& prop) const;
  const Skin& GetPropSkin(int id, SkinName skinName) const;
  /// What stands for an animal, a cart or the farmer in the interface.
  const Asset<Sprite>& GetStackPicture(const Prop& prop) const;

  std::vector<PropInfo> BarrierSetup;
  std::vector<AnimalInfo> AnimalSetup;
  std::vector<CartInfo> CartSetup;
  std::vector<AIInfo> AISetup;
  std::vector<BloodsuckerInfo> BloodsuckerSetup;
};

/// Holds the set-up of the mode that is being played, from the moment its look has loaded.
class PropsSetupProvider final : public IElementCatalog {
 public:
  bool Has(const Prop& element) const override { return Setup->Has(element); }

  std::shared_ptr<const PropsSourceSetup> Setup;
};

}  // namespace Kelvane::Zovavod
