/*
 * Collects the faults of one level in four steps, from its basic form to whether it can be won.
 * CheckLevel makes a LevelCheck for a single Run, and the steps share its list of faults. The
 * first step that finds any is the last to run.
 */
#include "tools/levels/level_check.hpp"

#include "game/data/levels/level_validation.hpp"
#include "tools/levels/prop_variants.hpp"
#include "tools/levels/solver/solver.hpp"

namespace Kelvane::Tools {

using namespace Zovavod;

namespace {

class LevelCheck {
 public:
  explicit LevelCheck(const LevelInfo& level) : _level(level) {}

  /// Each step relies on what the ones before it have found sound.
  std::vector<std::string> Run() {
    for (const auto step : {&LevelCheck::CheckPlayable, &LevelCheck::CheckFootprints, &LevelCheck::CheckFarmers,
                            &LevelCheck::CheckSolution}) {
      (this->*step)();
      // Tested between steps, not within them, so a step can report several faults at once. A
      // level with overlapping elements, for example, never reaches the solver.
      if (!_faults.empty()) break;
    }
    return _faults;
  }

 private:
  void Require(bool condition, std::string fault) {
    if (!condition) _faults.push_back(std::move(fault));
  }

  // The index comes from the element's address, so it must be a reference into AllLevelElements,
  // not a copy.
  void Require(bool condition, const Prop& element, std::string_view fault) {
    Require(condition, fmt::format("Element {} {}", &element - _level.AllLevelElements.data(), fault));
  }

  void CheckPlayable() {
    try {
      ValidateLevel(_level, VariantExists);
    } catch (const InvalidLevelError& fault) {
      // The exception carries one message, so a level that fails here shows a single fault, and
      // the bounds are not compared.
      _faults.emplace_back(fault.what());
      return;
    }
    Require(_level.PaddockBounds() == _level.Bounds().Expanded(-GameConstants::FenceOffset),
            "The paddock is not the level less its road");
  }

  void CheckFootprints() {
    const CellBounds paddock = _level.PaddockBounds();
    // Shared by painted cells and elements, so that a clash between any two of them shows. An
    // insert that finds the cell already there is the fault.
    std::set<Vector2i> taken;
    for (const auto& [brush, obstacle] : ObstacleBrushes) {
      for (const Vector2i cell : _level.Cells(GridLayerType::Fence, brush)) {
        Require(paddock.Contains(cell), fmt::format("Cell ({}, {}) is painted outside the paddock", cell.X, cell.Y));
        Require(taken.insert(cell).second, fmt::format("Cell ({}, {}) is painted twice", cell.X, cell.Y));
      }
    }
    for (const Prop& element : _level.AllLevelElements) {
      constexpr float Tolerance = 0.001f;
      const CellBounds cells = element.Cells();
      Require(glm::distance(element.Position, Grid::GetCenterWorld(cells)) < Tolerance, element, "is off the grid");
      const Block block{{cells.Min.X, cells.Min.Y}, {cells.Size().X, cells.Size().Y}};
      const auto claim = [&](IVec2 cell) { return taken.insert({cell.x, cell.y}).second; };
      Require(std::ranges::all_of(block.Cells(), claim), element, "overlaps something");
    }
  }

  /// A farmer who walks into a standing animal counts it as a bump, so nothing that moves may stand in his lane.
  void CheckFarmers() {
    const Board board = MakeBoard(_level);
    for (const Prop& element : _level.AllLevelElements) {
      if (!IsSwipeable(element.PropType)) continue;
      // The steps before have ruled out overlaps with painted obstacles and other elements.
      Require(board.Terrain.IsAll(BlockOf(element, _level), PropType::None), element, "stands in the farmer's lane");
    }
  }

  void CheckSolution() { Require(Solve(MakeBoard(_level)).has_value(), "No solution was found"); }

  const LevelInfo& _level;
  std::vector<std::string> _faults;
};

}  // namespace

std::vector<std::string> CheckLevel(const LevelInfo& level) { return LevelCheck(level).Run(); }

}  // namespace Kelvane::Tools
