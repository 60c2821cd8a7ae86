/*
 * Draws two SVG pictures of a track: a chart of how hard each level is, and a sheet with a small
 * picture of each level. Both are built as text in an Svg, whose shapes cover those added before
 * them, so backgrounds go first. The chart solves the levels as it goes, while the sheet only
 * reads their layout.
 */
#include "tools/levels/level_report.hpp"

#include "engine/host/files.hpp"
#include "tools/levels/solver/solver.hpp"

namespace Kelvane::Tools {

using namespace Zovavod;

namespace {

class Svg {
 public:
  Svg(Vec2 size, std::string_view background)
      : _text(fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}">)", size.x, size.y)) {
    Box({0, 0}, size, background);
  }

  void Box(Vec2 corner, Vec2 size, std::string_view color, float radius = 0) {
    _text += fmt::format(R"(<rect x="{}" y="{}" width="{}" height="{}" rx="{}" fill="{}"/>)", corner.x, corner.y,
                         size.x, size.y, radius, color);
  }

  // The text goes in unescaped, so it must not contain characters that mean something in XML, such
  // as an ampersand.
  void Label(Vec2 baseline, std::string_view text) {
    _text += fmt::format(R"(<text x="{}" y="{}" font-family="sans-serif" font-size="12">{}</text>)", baseline.x,
                         baseline.y, text);
  }

  // The closing tag is added only to the saved copy, so the drawing itself stays open for more
  // shapes.
  void Save(const std::filesystem::path& file) const { Files::WriteAtomically(file, _text + "</svg>\n"); }

 private:
  std::string _text;
};

std::string_view ColorOf(LevelType type) {
  return type == LevelType::Fun ? "#4FB81C" : type == LevelType::Timer ? "#FF9A1F" : "#2A8FF0";
}

std::string_view ColorOf(const Prop& element) {
  static constexpr std::array Animals{"#FFC928", "#B9A3E3", "#FF8FB1", "#FFFFFF", "#44475A", "#E0702F"};
  switch (element.PropType) {
    case PropType::Animal:
      // A variant without a colour in the table throws std::out_of_range.
      return Animals.at(element.VariantType);
    case PropType::Cart:
      return "#D92B2B";
    case PropType::AI:
      return "#1858B0";
    case PropType::Bloodsucker:
      return "#000000";
    case PropType::Puddle:
      return "#5CC8FF";
    case PropType::ElectricFence:
      return "#C400FF";
    default:
      return "#8A5628";
  }
}

void DrawLevel(Svg& sheet, const LevelInfo& level, Vec2 center, float cellSize) {
  const auto draw = [&](const CellBounds& cells, std::string_view color, float inset) {
    // Grid X runs up the picture and Y runs to the left, so the corner with the largest
    // coordinates becomes the top left one. If Max lies (1, 2) below TilemapCenter, the box starts
    // one cell down and two to the right of the centre.
    const Vector2i corner = GameConstants::TilemapCenter - cells.Max;
    const Vec2 size = Vec2(cells.Size().Y, cells.Size().X) * cellSize;
    sheet.Box(center + Vec2(corner.Y, corner.X) * cellSize + inset, size - 2 * inset, color, 4 * inset);
  };
  draw(level.Bounds(), "#F2D492", 0);
  draw(level.PaddockBounds(), "#86D24E", 0);
  for (const auto& [brush, obstacle] : ObstacleBrushes) {
    for (const Vector2i cell : level.Cells(GridLayerType::Fence, brush)) {
      draw({cell, cell + Vector2i{1, 1}}, ColorOf(Prop{.PropType = obstacle}), 0);
    }
  }
  for (const Prop& element : level.AllLevelElements) draw(element.Cells(), ColorOf(element), cellSize / 8);
}

Svg DrawContactSheet(std::span<const LevelInfo> levels) {
  constexpr int Columns = 20;
  constexpr float CellSize = 4;
  constexpr Vec2 Frame{96, 148};
  const int count = static_cast<int>(levels.size());
  // The number of rows is rounded up: 41 levels give (41 + 19) / 20 = 3 rows.
  Svg sheet(Frame * Vec2(Columns, (count + Columns - 1) / Columns), "#FFF8E3");
  for (int index = 0; index < count; ++index) {
    const Vec2 corner = Frame * Vec2(index % Columns, index / Columns);
    sheet.Label(corner + Vec2{4, 13}, std::to_string(index + 1));
    // The level sits 7 units below the middle of its frame, which leaves room for the number above
    // it.
    DrawLevel(sheet, levels[index], corner + Frame / 2.f + Vec2{0, 7}, CellSize);
  }
  return sheet;
}

Svg DrawDifficulty(std::span<const LevelInfo> levels) {
  constexpr float Step = 6;
  constexpr float Scale = 4;
  constexpr int TopRating = 100;
  constexpr Vec2 Origin{40, 50 + Scale * TopRating};
  const float width = Step * static_cast<float>(levels.size());
  Svg chart(Origin + Vec2{width + 30, 30}, "#FFFFFF");
  chart.Label({Origin.x, 20}, "Rating by level. Blue: Standard. Orange: Timer. Green: Fun. Black marks: animals.");
  for (int rating = 0; rating <= TopRating; rating += 20) {
    // SVG counts y downwards, so heights are subtracted from the origin. The origin is at y = 450,
    // which puts the line for a rating of 60 at 450 - 240 = 210.
    const Vec2 start = Origin - Vec2(0, rating) * Scale;
    chart.Box(start, {width, 1}, "#DDDDDD");
    chart.Label(start + Vec2{-30, 4}, std::to_string(rating));
  }
  for (int index = 0; index < std::ssize(levels); ++index) {
    const Board board = MakeBoard(levels[index]);
    // Each level must have a solution, as value() throws without one. WriteLevelReport draws the
    // chart first, so neither picture is saved then.
    const Difficulty difficulty = Measure(board, Solve(board).value());
    const Vec2 foot = Origin + Vec2(index, 0) * Step;
    const float height = Scale * difficulty.Rating();
    chart.Box(foot - Vec2{0, height}, {Step - 1, height}, ColorOf(levels[index].LevelType));
    // Animals are counted on the scale of the ratings: 25 of them put the mark as high as a rating
    // of 25.
    chart.Box(foot - Vec2(0, difficulty.Animals) * Scale, {Step - 1, 2}, "#000000");
    if (index % 10 == 9) chart.Label(foot + Vec2{-6, 18}, std::to_string(index + 1));
  }
  return chart;
}

}  // namespace

void WriteLevelReport(std::span<const LevelInfo> levels, const std::filesystem::path& folder) {
  DrawDifficulty(levels).Save(folder / "difficulty.svg");
  DrawContactSheet(levels).Save(folder / "contact_sheet.svg");
}

}  // namespace Kelvane::Tools
