/*
 * Checks that a level, or a save of one, can be built and played, and throws at the first fault.
 * The order of the checks matters, because later ones rely on what earlier ones proved, such as a
 * valid size or a list without nulls. A save is held against its level: its elements must be among
 * the level's, must have started in a valid place, and must now stand in one or be on a sound
 * road.
 */
#include "game/data/levels/level_validation.hpp"

#include "engine/describe/enum_info.hpp"
#include "engine/describe/json.hpp"
#include "game/data/levels/saved_level.hpp"

namespace Kelvane::Zovavod {

namespace {

constexpr float Tolerance = 0.01f;
// A timer of exactly one day, 86400 seconds, still passes.
constexpr int LongestTime = 24 * 60 * 60;

// Both arguments are evaluated before the call, so a condition that needs an earlier one to hold
// belongs after it in a separate Require, or behind a && in the same one.
void Require(bool condition, std::string_view fault) {
  if (!condition) throw InvalidLevelError(std::string(fault));
}

// Enumerations are read as numbers, so a value may match no described member.
template <class E>
bool IsMember(E value) {
  return EnumOf<E>().Find(static_cast<int64_t>(value)) != nullptr;
}

/// False for a point that is not a number.
bool IsWithin(Vec3 point, const CellBounds& cells) {
  // CellToWorld negates Y, so the size needs abs. Its height is zero, and the tolerance alone then
  // keeps points within 0.005 of the ground.
  const Vec3 size = glm::abs(Grid::CellToWorld(cells.Size()));
  return Bounds{Grid::GetCenterWorld(cells), size + Tolerance}.Intersect({point});
}

/// Whether a point lies on the line that runs through another in a direction, and not behind that one.
bool IsAhead(Vec3 point, Vec3 from, Direction direction) {
  // Goes the point's own distance along the direction and sees whether it arrives there. A point 3
  // units behind fails, since the walk ends 6 units away from it; a point equal to the start
  // passes.
  return glm::distance(from + ToVector3(direction) * glm::distance(point, from), point) < Tolerance;
}

/// Whether his head is on the road round the paddock, with a corner of it ahead.
bool IsOnLoop(const Prop& wolf, const LevelInfo& level) {
  const CellBounds loop = level.PaddockBounds().Expanded(1);
  // The centre of his front two cells: for a length of 4 it lies one cell ahead of his position.
  const Vec3 head =
      wolf.Position + ToVector3(wolf.Direction) * Grid::CellSize / 2.f * static_cast<float>(wolf.Length() - 2);
  const Vector2i corners[]{loop.Min, loop.Max, {loop.Min.X, loop.Max.Y}, {loop.Max.X, loop.Min.Y}};
  const auto isAhead = [&](Vector2i corner) {
    // Measured from one cell ahead of the head's centre, so a corner that his front end has
    // already passed does not count. Being in line with a corner also puts him on a side of the
    // loop, not somewhere inside it.
    return IsAhead(Grid::CellToWorld(corner), head + ToVector3(wolf.Direction) * Grid::CellSize, wolf.Direction);
  };
  return IsWithin(head, loop) && std::ranges::any_of(corners, isAhead);
}

/// For an element that stands at the centre of its footprint, and is not on its way out.
void ValidatePlace(const Prop& element, const LevelInfo& level) {
  // Comes first because IsOnLoop turns the direction into a vector.
  Require(IsMember(element.Direction), "An element faces no direction");
  Require(IsWithin(element.Position, level.Bounds().Expanded(1)), "An element is off the field");
  if (element.PropType == PropType::Bloodsucker) {
    Require(IsOnLoop(element, level), "The wolf is off its loop");
  } else {
    // The whole footprint has to fit, not just the centre.
    Require(level.PaddockBounds().Contains(element.Cells()), "An element is outside the paddock");
  }
}

// The movable must have a path. The road is followed from its current point onwards, and points
// already passed only have to be near the field.
void ValidateRoad(const Movable& movable, const LevelInfo& level) {
  constexpr int RoadReach = 50;
  const CellBounds surroundings = level.Bounds().Expanded(RoadReach);
  const Path& path = *movable.Path;
  Require(IsMember(movable.Direction) && IsWithin(movable.Position, surroundings), "An element is off the field");
  // Has to hold before CurrentPoint is read below.
  Require(path.CurrentIndex >= 0 && path.CurrentIndex < std::ssize(path.Points), "A road has no next point");
  Require(std::ranges::all_of(path.Points, [&](Vec3 point) { return IsWithin(point, surroundings); }),
          "A road leads off the field");
  Require(IsAhead(path.CurrentPoint(), movable.Position, movable.Direction), "An element is off its road");

  Direction direction = movable.Direction;
  // Walks a copy, so the movable's own progress along its road stays untouched.
  for (Path rest = path; rest.HasNextPoint(); ++rest.CurrentIndex) {
    const Vec3 stretch = rest.NextPoint() - rest.CurrentPoint();
    const auto next = FindDirection(glm::round(glm::normalize(stretch)));
    // The direction was rounded, so the stretch is measured against it again: {0.3, 0, 1} rounds
    // to straight ahead, but its end misses that line by 0.3. The first stretch has to turn off
    // from the movable's direction, and each later one from the stretch before.
    Require(next && !IsParallel(*next, direction) && IsAhead(rest.NextPoint(), rest.CurrentPoint(), *next),
            "A road does not turn at a corner");
    direction = *next;
  }
}

/// Two alike animals pair up in the stack, so a kind that stands an odd number of times can never leave the field.
void ValidatePairs(const LevelInfo& level) {
  // Animals are alike only if both variant and skin agree: three of one skin and one of another
  // are four animals, but two odd counts.
  std::map<std::pair<int, SkinName>, int> counts;
  for (const Prop& element : level.AllLevelElements) {
    if (IsAnimal(element)) ++counts[{element.VariantType, element.SkinName}];
  }
  for (const auto& [kind, count] : counts) {
    Require(count % 2 == 0, fmt::format("Variant {} with skin {} is there an odd number of times", kind.first,
                                        static_cast<int>(kind.second)));
  }
}

bool CanBeSavedOnField(const Movable& movable, const SavedLevel& saved) {
  const ElementState state = movable.State();
  // These two states make sense only together with the eaten animal, so the save must hold it.
  if (state == ElementState::Eaten || state == ElementState::WolfEating) return saved.EatenAnimal != nullptr;
  return IsSwipeable(movable.PropType) ? CanHint(state) || state == ElementState::Shuffling : IsMember(state);
}

}  // namespace

void ValidateLevel(const LevelInfo& level, const VariantTest& exists) {
  // Bounds is computed from the size, so nothing below may run before this.
  Require(level.HasValidSize(), "The level's size is out of range");
  for (const auto& [layer, brushes] : level.GridData) {
    for (const auto& [brush, cells] : brushes) {
      Require(std::ranges::all_of(cells, [&](Vector2i cell) { return level.Bounds().Contains(cell); }),
              "A cell is painted off the field");
    }
  }
  // At least one cell must remain on every side. The comparison with the default bounds is needed
  // because a paddock without ground can pass the first test: in a standard level, {0, 0} and {-1,
  // -1} are both inside.
  Require(level.Bounds().Expanded(-1).Contains(level.PaddockBounds()) && level.PaddockBounds() != CellBounds{},
          "There is no paddock with a road round it");
  Require(!level.WithTimer || (level.LevelTime > 0 && level.LevelTime <= LongestTime),
          "The timer has no time, or too much");
  Require(!level.LevelTags().AI || level.AiHits > 0, "The farmer allows no hits");
  Require(std::ranges::any_of(level.AllLevelElements, IsAnimal), "There are no animals");
  for (const Prop& element : level.AllLevelElements) {
    Require(exists(element), fmt::format("There is no {} of variant {} with that size and skin",
                                         NameOf(element.PropType), element.VariantType));
    ValidatePlace(element, level);
  }
  ValidatePairs(level);
}

void ValidateLevelDocument(std::string_view document) {
  // Accepts every variant, so a document that passes here may still name one that does not exist.
  ValidateLevel(FromJson<LevelInfo>(document, JsonMode::Level), [](const Prop&) { return true; });
}

void ValidateSavedLevel(const SavedLevel& saved, const LevelInfo& level) {
  // The division drops the remainder: with AiHits at 3, counts from 0 to 7 pass.
  Require(saved.CurTimerValue <= LongestTime && saved.CurAIHits >= 0 && saved.CurAIHits / 2 <= level.AiHits,
          "A count is out of range");
  Movables all = saved.OnFieldAnimals;
  all.insert(all.end(), saved.StackAnimals.begin(), saved.StackAnimals.end());
  // The checks that follow dereference every entry.
  Require(std::ranges::count(all, nullptr) == 0, "An element is null");
  Require(std::ranges::any_of(all, [](const auto& movable) { return IsAnimal(*movable); }), "There are no animals");

  for (const auto& movable : all) {
    // Position and direction are left out here, as play changes them.
    const auto isAlike = [&](const Prop& other) {
      return other.Matches(*movable) && other.SizeInt == movable->SizeInt;
    };
    const auto inSave = std::ranges::count_if(all, [&](const auto& other) { return isAlike(*other); });
    const auto inLevel = std::ranges::count_if(level.AllLevelElements, isAlike);
    Require(IsMovable(movable->PropType) && inSave <= inLevel, "An element is not one of the level's");
    // Animals leave in pairs, so of four alike ones a save may hold two, but not three.
    Require(!IsAnimal(*movable) || inSave % 2 == inLevel % 2, "An animal has lost its partner");

    // The start is checked on a copy, which leaves the saved position and path for the checks
    // below.
    Movable atStart = *movable;
    atStart.ReturnToStart();
    ValidatePlace(atStart, level);
  }
  for (const auto& entry : saved.StackAnimals)
    Require(IsSwipeable(entry->PropType) && IsMember(entry->State()), "The stack holds something that cannot be there");
  for (const auto& movable : saved.OnFieldAnimals) {
    Require(CanBeSavedOnField(*movable, saved), "An element is in a state that it cannot be saved in");
    // An animal or cart with a path may be outside the paddock, so its road is checked instead of
    // its place. The farmer and the wolf are held to their place even when they have a path.
    if (IsSwipeable(movable->PropType) && movable->Path) {
      ValidateRoad(*movable, level);
    } else {
      ValidatePlace(*movable, level);
    }
  }
}

}  // namespace Kelvane::Zovavod
