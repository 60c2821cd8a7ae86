/*
 * Gives the enumerators and fields of a recipe the names by which the generate command reads them
 * from a JSON document. The overloads of DescribeEnum name the values, and Recipe::Describe ties
 * each field name to its member.
 */
#include "tools/levels/generator/recipe.hpp"

#include "engine/describe/type.hpp"

namespace Kelvane::Tools {

// These texts are what recipe documents contain, so changing one breaks the recipes that use it. A
// new enumerator needs a line here to have a name, and the same goes for the enums below.
void DescribeEnum(Enum<Symmetry>& values) {
  values.Add(Symmetry::None, "None");
  values.Add(Symmetry::Mirror, "Mirror");
  values.Add(Symmetry::Flip, "Flip");
  values.Add(Symmetry::Both, "Both");
  values.Add(Symmetry::Turn, "Turn");
}

void DescribeEnum(Enum<Motif>& values) {
  values.Add(Motif::Open, "Open");
  values.Add(Motif::Corners, "Corners");
  values.Add(Motif::Pond, "Pond");
  values.Add(Motif::Pillars, "Pillars");
  values.Add(Motif::Divider, "Divider");
  values.Add(Motif::Spine, "Spine");
  values.Add(Motif::Cross, "Cross");
  values.Add(Motif::Bays, "Bays");
  values.Add(Motif::Diamond, "Diamond");
  values.Add(Motif::Waist, "Waist");
  values.Add(Motif::Ponds, "Ponds");
  values.Add(Motif::Scatter, "Scatter");
}

void DescribeEnum(Enum<Pattern>& values) {
  values.Add(Pattern::Free, "Free");
  values.Add(Pattern::Weave, "Weave");
  values.Add(Pattern::Bands, "Bands");
  values.Add(Pattern::Columns, "Columns");
  values.Add(Pattern::Rings, "Rings");
  values.Add(Pattern::Rays, "Rays");
  values.Add(Pattern::Pinwheel, "Pinwheel");
  values.Add(Pattern::Chevrons, "Chevrons");
}

// A member without a line here is not tied to any name, so a document cannot set it and it keeps
// the default from the struct.
void Recipe::Describe(Kelvane::Type<Recipe>& type) {
  type.Field("Level", &Recipe::Level);
  type.Field("Seed", &Recipe::Seed);
  type.Field("Type", &Recipe::Type);
  type.Field("Width", &Recipe::Width);
  type.Field("Height", &Recipe::Height);
  type.Field("Symmetry", &Recipe::Symmetry);
  type.Field("Motif", &Recipe::Motif);
  type.Field("Pattern", &Recipe::Pattern);
  type.Field("Exits", &Recipe::Exits);
  type.Field("Density", &Recipe::Density);
  type.Field("Lengths", &Recipe::Lengths);
  type.Field("Kinds", &Recipe::Kinds);
  type.Field("Slides", &Recipe::Slides);
  type.Field("Depth", &Recipe::Depth);
  type.Field("Loss", &Recipe::Loss);
  type.Field("Carts", &Recipe::Carts);
  type.Field("Electric", &Recipe::Electric);
  type.Field("FarmerHits", &Recipe::FarmerHits);
  type.Field("Wolf", &Recipe::Wolf);
}

}  // namespace Kelvane::Tools
