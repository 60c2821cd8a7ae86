#pragma once

#include <vector>

#include "game/data/levels/level_info.hpp"

namespace Kelvane::Tools {

/// How a paddock repeats itself: left as right, top as bottom, both, or the same after half a turn.
enum class Symmetry { None, Mirror, Flip, Both, Turn };
void DescribeEnum(Enum<Symmetry>& values);

/// The obstacles inside the fence.
enum class Motif { Open, Corners, Pond, Pillars, Divider, Spine, Cross, Bays, Diamond, Waist, Ponds, Scatter };
void DescribeEnum(Enum<Motif>& values);

/// Which way the animals lie in each part of the paddock.
enum class Pattern { Free, Weave, Bands, Columns, Rings, Rays, Pinwheel, Chevrons };
void DescribeEnum(Enum<Pattern>& values);

/// What a level is to be like. The same recipe always gives the same level.
struct Recipe {
  static void Describe(Kelvane::Type<Recipe>& type);

  int Level = 0;
  int Seed = 0;
  Zovavod::LevelType Type = Zovavod::LevelType::Standard;

  /// The cells inside the fence.
  int Width = 10;
  int Height = 12;
  Tools::Symmetry Symmetry = Symmetry::None;
  Tools::Motif Motif = Motif::Open;
  Tools::Pattern Pattern = Pattern::Free;
  /// The share of the fence that is left open.
  float Exits = 0.6f;
  /// The share of the free ground that animals and carts cover.
  float Density = 0.8f;

  /// The lengths that animals come in, in cells.
  std::vector<int> Lengths{2, 3, 4};
  /// How many different animals there are. Up to four cannot fill the stack.
  int Kinds = 4;
  /// What to aim for; see Difficulty.
  int Slides = 0;
  int Depth = 1;
  float Loss = 0;

  /// Symmetry may add to them.
  int Carts = 0;
  bool Electric = false;
  /// The bumps that the farmer takes; 0 for no farmer.
  int FarmerHits = 0;
  bool Wolf = false;
};

}  // namespace Kelvane::Tools
