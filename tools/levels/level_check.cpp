#include "tools/levels/level_check.hpp"

#include "tools/levels/prop_variants.hpp"
#include "tools/levels/solver/solver.hpp"

namespace Kelvane::Tools {

using namespace Zovavod;

namespace {

class LevelCheck {
 public:
  explicit LevelCheck(const LevelInfo& level) : _level(level), _paddock(level.PaddockBounds()) {}

  /// Each step relies on what the ones before it have found sound.
  std::vector<std::string> Run() {
    for (const auto step : {&LevelCheck::CheckSettings, &LevelCheck::CheckVariants, &LevelCheck::CheckPairs,
                            &LevelCheck::CheckFootprints, &LevelCheck::CheckFarmers, &LevelCheck::CheckSolution}) {
      (this->*step)();
      if (!_faults.empty()) break;
    }
    return _faults;
  }

 private:
  void Require(bool condition, std::string fault) {
    if (!condition) _faults.push_back(std::move(fault));
  }

  void Require(bool condition, const Prop& element, std::string_view fault) {
    Require(condition, fmt::format("Element {} {}", &element - _level.AllLevelElements.data(), fault));
  }

  void CheckSettings() {
    Require(std::max(_level.LevelSize.X, _level.LevelSize.Y) <= GameConstants::MaxLevelSize, "The level is too large");
    Require(_paddock == _level.Bounds().Expanded(-GameConstants::FenceOffset),
            "The paddock is not the level less its road");
    Require(!_level.WithTimer || _level.LevelTime > 0, "The timer has no time");
    Require(!_level.LevelTags().AI || _level.AiHits > 0, "The farmer allows no hits");
  }

  void CheckVariants() {
    for (const Prop& element : _level.AllLevelElements) {
      const auto footprints = VariantFootprints(element.PropType);
      const bool exists = element.VariantType >= 0 && element.VariantType < std::ssize(footprints);
      Require(exists, element, "has a variant that does not exist");
      Require(!exists || footprints[element.VariantType] == element.SizeInt, element,
              "has not the size of its variant");
      const int skin = static_cast<int>(element.SkinName);
      const bool hasSkin = element.PropType == PropType::Animal ? skin >= 1 && skin <= AnimalSkinCount : skin == 0;
      Require(hasSkin, element, "has a skin that does not exist");
    }
  }

  void CheckPairs() {
    std::map<std::pair<int, int>, int> counts;
    for (const Prop& element : _level.AllLevelElements) {
      if (element.PropType == PropType::Animal) ++counts[{element.VariantType, static_cast<int>(element.SkinName)}];
    }
    Require(!counts.empty(), "There are no animals");
    for (const auto& [kind, count] : counts) {
      Require(count % 2 == 0,
              fmt::format("Variant {} with skin {} is there an odd number of times", kind.first, kind.second));
    }
  }

  void CheckFootprints() {
    std::set<Vector2i> taken;
    for (const auto& [brush, obstacle] : ObstacleBrushes) {
      for (const Vector2i cell : _level.Cells(GridLayerType::Fence, brush)) {
        Require(_paddock.Contains(cell), fmt::format("Cell ({}, {}) is painted outside the paddock", cell.X, cell.Y));
        Require(taken.insert(cell).second, fmt::format("Cell ({}, {}) is painted twice", cell.X, cell.Y));
      }
    }
    for (const Prop& element : _level.AllLevelElements) {
      constexpr float Tolerance = 0.001f;
      const CellBounds cells = element.Cells();
      Require(glm::distance(element.Position, Grid::GetCenterWorld(cells)) < Tolerance, element, "is off the grid");
      if (element.PropType == PropType::Bloodsucker) {
        Require(IsOnWolfLoop(cells, element.Direction), element, "is a wolf off its loop");
      } else {
        Require(_paddock.Contains(cells), element, "is outside the paddock");
      }
      const Block block{{cells.Min.X, cells.Min.Y}, {cells.Size().X, cells.Size().Y}};
      const auto claim = [&](IVec2 cell) { return taken.insert({cell.x, cell.y}).second; };
      Require(std::ranges::all_of(block.Cells(), claim), element, "overlaps something");
    }
  }

  /// On the road beside the paddock, facing along it, and clear of the corners.
  bool IsOnWolfLoop(const CellBounds& cells, Direction direction) const {
    const Vector2i across = Grid::Step(IsVertical(direction) ? Direction::Left : Direction::Up);
    const auto isInsideAfter = [&](int steps) {
      return _paddock.Contains(CellBounds{cells.Min + across * steps, cells.Max + across * steps});
    };
    return (isInsideAfter(2) && !isInsideAfter(1)) || (isInsideAfter(-2) && !isInsideAfter(-1));
  }

  /// A farmer who walks into a standing animal counts it as a bump, so nothing that moves may stand in his lane.
  void CheckFarmers() {
    const Board board = MakeBoard(_level);
    for (const Prop& element : _level.AllLevelElements) {
      if (!IsSwipeable(element.PropType)) continue;
      Require(board.Terrain.IsAll(BlockOf(element, _level), PropType::None), element, "stands in the farmer's lane");
    }
  }

  void CheckSolution() { Require(Solve(MakeBoard(_level)).has_value(), "No solution was found"); }

  const LevelInfo& _level;
  CellBounds _paddock;
  std::vector<std::string> _faults;
};

}  // namespace

std::vector<std::string> CheckLevel(const LevelInfo& level) { return LevelCheck(level).Run(); }

}  // namespace Kelvane::Tools
