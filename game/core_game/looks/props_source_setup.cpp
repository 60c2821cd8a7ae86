/*
 * Finds the look of an element from its kind and variant. WithKind picks the list that belongs to
 * the kind and VariantOf takes one entry from it with a range check, and both throw ArgumentError
 * when there is nothing to give. Has walks through the same conditions but answers false, so an
 * element can be tested before the getters are called with it.
 */
#include "game/core_game/looks/props_source_setup.hpp"

#include "engine/base/log.hpp"

namespace Kelvane::Zovavod {
namespace {

template <class Info>
const Info& VariantOf(const std::vector<Info>& infos, int id) {
  // The id is a position in the vector, and the info's own Id field is not consulted. With three
  // infos, 0 to 2 are accepted while -1 and 3 throw.
  if (id < 0 || id >= std::ssize(infos)) throw ArgumentError(fmt::format("There is no variant {}", id));
  return infos[id];
}

/// Calls `visit` with the infos of a kind.
auto WithKind(const PropsSourceSetup& setup, PropType propType, auto visit) {
  // The lists hold different types, so `visit` has to be generic, and it must return the same type
  // for each of them because the return type is deduced from all the cases.
  switch (propType) {
    case PropType::Barrier:
      return visit(setup.BarrierSetup);
    case PropType::Animal:
      return visit(setup.AnimalSetup);
    case PropType::Cart:
      return visit(setup.CartSetup);
    case PropType::AI:
      return visit(setup.AISetup);
    case PropType::Bloodsucker:
      return visit(setup.BloodsuckerSetup);
    default:
      throw ArgumentError(fmt::format("propType is out of range: {}", static_cast<int>(propType)));
  }
}

}  // namespace

void PropInfo::Describe(Type<PropInfo>& type) {
  type.Field("Id", &PropInfo::Id);
  type.Field("Size", &PropInfo::Size);
  type.Field("PropViewData", &PropInfo::PropViewData);
}

void Skin::Describe(Type<Skin>& type) {
  type.Field("SkinName", &Skin::SkinName);
  type.Field("ModelSkin", &Skin::ModelSkin);
  type.Field("Portrait", &Skin::Portrait);
}

void AnimalInfo::Describe(Type<AnimalInfo>& type) {
  type.Bases<PropInfo>();
  type.Field("AnimalSkins", &AnimalInfo::AnimalSkins);
  type.Field("PropSounds", &AnimalInfo::PropSounds);
}

void CartInfo::Describe(Type<CartInfo>& type) {
  type.Bases<PropInfo>();
  type.Field("StackTexture", &CartInfo::StackTexture);
  type.Field("PropSounds", &CartInfo::PropSounds);
}

void AIInfo::Describe(Type<AIInfo>& type) {
  type.Bases<PropInfo>();
  type.Field("StackTexture", &AIInfo::StackTexture);
  type.Field("PropSounds", &AIInfo::PropSounds);
}

void BloodsuckerInfo::Describe(Type<BloodsuckerInfo>& type) {
  type.Bases<PropInfo>();
  type.Field("PropSounds", &BloodsuckerInfo::PropSounds);
}

void PropsSourceSetup::Describe(Type<PropsSourceSetup>& type) {
  type.Field("BarrierSetup", &PropsSourceSetup::BarrierSetup);
  type.Field("AnimalSetup", &PropsSourceSetup::AnimalSetup);
  type.Field("CartSetup", &PropsSourceSetup::CartSetup);
  type.Field("AISetup", &PropsSourceSetup::AISetup);
  type.Field("BloodsuckerSetup", &PropsSourceSetup::BloodsuckerSetup);
}

int PropsSourceSetup::GetPropCount(PropType propType) const {
  // Variants are numbered from zero, so the last valid one is this count minus one.
  return WithKind(*this, propType, [](const auto& infos) { return static_cast<int>(infos.size()); });
}

const PropInfo& PropsSourceSetup::GetPropInfo(PropType propType, int id) const {
  // WithKind returns by plain `auto`, which would turn a reference into a copy. A pointer comes
  // through unchanged, and naming its type gives the derived infos one common result type.
  return *WithKind(*this, propType, [id](const auto& infos) -> const PropInfo* { return &VariantOf(infos, id); });
}

const Template& PropsSourceSetup::GetPropViewTemplate(const Prop& prop) const {
  return *GetPropInfo(prop.PropType, prop.VariantType).PropViewData;
}

const Skin& PropsSourceSetup::GetPropSkin(int id, SkinName skinName) const {
  // Default is logged as an error but not refused: the search goes on and returns that skin if the
  // animal lists it.
  if (skinName == SkinName::Default) Log::Error("Default skin");
  const auto& skins = VariantOf(AnimalSetup, id).AnimalSkins;
  // If a skin name is listed twice, the first entry is used.
  const auto skin = std::ranges::find(skins, skinName, &Skin::SkinName);
  if (skin == skins.end()) throw ArgumentError(fmt::format("Animal {} has no skin {}", id, static_cast<int>(skinName)));
  return *skin;
}

const Asset<Sprite>& PropsSourceSetup::GetStackPicture(const Prop& prop) const {
  // Only an animal's picture depends on its skin. For a cart or the farmer the variant alone
  // decides, and prop.SkinName is ignored.
  switch (prop.PropType) {
    case PropType::Animal:
      return GetPropSkin(prop.VariantType, prop.SkinName).Portrait;
    case PropType::Cart:
      return VariantOf(CartSetup, prop.VariantType).StackTexture;
    case PropType::AI:
      return VariantOf(AISetup, prop.VariantType).StackTexture;
    default:
      throw ArgumentError("Only animals, carts and the farmer have pictures");
  }
}

bool PropsSourceSetup::Has(const Prop& prop) const {
  // The kind has to be checked first, because GetPropCount throws for a kind without a list.
  if (!IsMovable(prop.PropType) && prop.PropType != PropType::Barrier) return false;
  // GetPropInfo would throw for a missing variant, and the plain index into AnimalSetup below has
  // no check of its own, so both rely on this range test.
  if (prop.VariantType < 0 || prop.VariantType >= GetPropCount(prop.PropType)) return false;
  // The info's Size is converted first, so that both sides are in the form of the element's
  // SizeInt.
  if (ToElementSize(GetPropInfo(prop.PropType, prop.VariantType).Size) != prop.SizeInt) return false;
  // Other kinds pass without a look at their skin.
  return !IsAnimal(prop) ||
         std::ranges::count(AnimalSetup[prop.VariantType].AnimalSkins, prop.SkinName, &Skin::SkinName) > 0;
}

}  // namespace Kelvane::Zovavod
