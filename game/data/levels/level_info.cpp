/*
 * Maps a level to and from its document and answers questions about its layout. Reading fills the
 * document's fields first; OnDeserialized then derives the paddock's ground and the playable
 * elements from them. Bounds, PaddockBounds and Cells work on that result, so they describe a
 * rectangular paddock only after that step.
 */
#include "game/data/levels/level_info.hpp"

#include "engine/base/log.hpp"
#include "engine/describe/enum_info.hpp"
#include "engine/describe/type.hpp"
#include "game/data/levels/balance_config.hpp"
#include "game/data/levels/level_validation.hpp"
#include "game/data/levels/movable.hpp"

namespace Kelvane::Zovavod {

void DescribeEnum(Enum<GridLayerType>& values) {
  values.Add(GridLayerType::Undefined, "Undefined");
  values.Add(GridLayerType::Fence, "Fence");
  values.Add(GridLayerType::PaddockGround, "PaddockGround");
  values.Add(GridLayerType::Physics, "Physics");
  values.Add(GridLayerType::ElectricFence, "ElectricFence");
  values.Add(GridLayerType::Puddle, "Puddle");
}

void DescribeEnum(Enum<GridLayerBrushId>& values) {
  values.Add(GridLayerBrushId::Unknown, "Unknown");
  values.Add(GridLayerBrushId::Eraser, "Eraser");
  values.Add(GridLayerBrushId::Fense, "Fense");
  values.Add(GridLayerBrushId::Paddock, "Paddock");
  values.Add(GridLayerBrushId::Waypoint, "Waypoint");
  values.Add(GridLayerBrushId::ElectricFence, "ElectricFence");
  values.Add(GridLayerBrushId::Puddle, "Puddle");
}

void DescribeEnum(Enum<LevelType>& values) {
  values.Add(LevelType::Standard, "Standard");
  values.Add(LevelType::Timer, "Timer");
  values.Add(LevelType::Fun, "Fun");
}

void PaddockRect::Describe(Type<PaddockRect>& type) {
  type.Field("upLeftCorn", &PaddockRect::UpLeftCorner);
  type.Field("lowRightCorn", &PaddockRect::LowRightCorner);
}

void LevelInfo::Describe(Type<LevelInfo>& type) {
  // The ground of a rectangular paddock is derived on reading, so it is not written; the layer's other brushes are.
  const auto getGridData = [](const LevelInfo& level) {
    // A copy, so that writing a level leaves the ground it is played on in place.
    GridTileData data = level.GridData;
    const auto ground = data.find(GridLayerType::PaddockGround);
    if (level.PaddockFullRect && ground != data.end()) {
      ground->second.erase(GridLayerBrushId::Paddock);
      // A layer left without brushes is dropped as well, so the document gets no empty
      // PaddockGround entry.
      if (ground->second.empty()) data.erase(ground);
    }
    return data;
  };
  const auto setGridData = [](LevelInfo& level, GridTileData data) { level.GridData = std::move(data); };
  type.Field("paddock", &LevelInfo::PaddockFullRect);
  type.Property("GridData", getGridData, setGridData);
  type.Field("WithTimer", &LevelInfo::WithTimer);
  type.Field("LevelTime", &LevelInfo::LevelTime);
  type.Field("AiHits", &LevelInfo::AiHits);
  type.Field("LevelSize", &LevelInfo::LevelSize);
  type.Field("AllLevelElements", &LevelInfo::AllLevelElements);
  type.Field("TutorName", &LevelInfo::TutorName);
  type.Field("LevelType", &LevelInfo::LevelType);
  type.OnDeserialized(&LevelInfo::OnDeserialized);
}

void LevelInfo::OnDeserialized() {
  // An unknown tutorial only costs the level its tutorial, while a bad size or paddock below makes
  // the whole level invalid.
  if (!EnumOf<Zovavod::TutorName>().Find(static_cast<int64_t>(TutorName))) {
    Log::Warning(fmt::format("A level names tutorial {}, which the game does not have, so it starts none",
                             static_cast<int>(TutorName)));
    TutorName = TutorName::NONE;
  }
  if (PaddockFullRect) {
    const auto& [upLeft, lowRight] = *PaddockFullRect;
    std::vector<Vector2i>& ground = GridData[GridLayerType::PaddockGround][GridLayerBrushId::Paddock];
    // Cells that the document painted with this brush give way to the rectangle, so none is there
    // twice.
    ground.clear();
    // The size comes first because Bounds is computed from it. With both corners inside bounds of
    // at most 40 by 40, the loops add no more than 1600 cells.
    if (!HasValidSize())
      throw InvalidLevelError(fmt::format("The level's size {} by {} is out of range", LevelSize.X, LevelSize.Y));
    if (!Bounds().Contains(upLeft) || !Bounds().Contains(lowRight))
      throw InvalidLevelError("The paddock is off the field");
    // Both corners are included: from {0, 3} to {1, 2} gives four cells. Corners given the wrong
    // way round give none, and the paddock is then empty.
    for (int x = upLeft.X; x <= lowRight.X; ++x) {
      for (int y = lowRight.Y; y <= upLeft.Y; ++y) ground.push_back({x, y});
    }
  }

  // Starting from empty lists keeps a second call from doubling the elements. Each entry is a new
  // object made from the document's element, so play can change it and AllLevelElements stays as
  // it was read.
  Props.clear();
  Movables.clear();
  for (const Prop& element : AllLevelElements) {
    if (element.PropType == PropType::Barrier) Props.push_back(std::make_shared<Prop>(element));
    if (IsMovable(element.PropType)) Movables.push_back(std::make_shared<Movable>(element));
  }
}

bool LevelInfo::HasValidSize() const {
  return std::min(LevelSize.X, LevelSize.Y) > 0 && std::max(LevelSize.X, LevelSize.Y) <= GameConstants::MaxLevelSize;
}

CellBounds LevelInfo::Bounds() const {
  // The height runs along X and the width along Y, hence the swap. The standard 20 by 36 level
  // spans X from -20 up to 16 and Y from -9 up to 11, both ends exclusive.
  const Vector2i min = GameConstants::TilemapCenter - Vector2i{LevelSize.Y / 2, LevelSize.X / 2};
  return {min, min + Vector2i{LevelSize.Y, LevelSize.X}};
}

CellBounds LevelInfo::PaddockBounds() const {
  const auto ground = Cells(GridLayerType::PaddockGround, GridLayerBrushId::Paddock);
  // minmax needs at least one cell, so a level without ground gets the default bounds, which
  // ValidateLevel compares against.
  if (ground.empty()) return {};
  const auto [lowest, highest] = std::ranges::minmax(ground, {}, &Vector2i::X);
  const auto [rightmost, leftmost] = std::ranges::minmax(ground, {}, &Vector2i::Y);
  // Y grows to the left, so the rightmost cell has the lowest Y. The added 1 makes the upper
  // corner exclusive.
  return {{lowest.X, rightmost.Y}, {highest.X + 1, leftmost.Y + 1}};
}

// The span looks into GridData and is valid only until that brush's cells change. A layer or brush
// that is absent gives an empty span.
std::span<const Vector2i> LevelInfo::Cells(GridLayerType layer, GridLayerBrushId brush) const {
  const auto brushes = GridData.find(layer);
  if (brushes == GridData.end()) return {};
  const auto cells = brushes->second.find(brush);
  return cells == brushes->second.end() ? std::span<const Vector2i>() : cells->second;
}

LevelTags LevelInfo::LevelTags() const {
  const auto has = [&](PropType type) { return std::ranges::count(AllLevelElements, type, &Prop::PropType) > 0; };
  // Electric fences are a brush of the Fence layer; the layer that is itself called ElectricFence
  // is not consulted.
  const auto fences = GridData.find(GridLayerType::Fence);
  return {.Timer = WithTimer,
          .ElectricFence = fences != GridData.end() && fences->second.contains(GridLayerBrushId::ElectricFence),
          .Cart = has(PropType::Cart),
          .AI = has(PropType::AI),
          .Bloodsucker = has(PropType::Bloodsucker)};
}

int LevelInfo::GetLevelTime(const BalanceConfig& config) const {
  constexpr int Rounding = 10;
  if (!IsRepeat) return LevelTime;
  // Rounds up to whole tens of seconds: 90 seconds cut by a TimeDecreasePrecent of 0.25 are 67.5,
  // which become 70. The setting is thus a fraction, not a number out of a hundred.
  return static_cast<int>(std::ceil((1 - config.TimeDecreasePrecent) * static_cast<float>(LevelTime) / Rounding)) *
         Rounding;
}

}  // namespace Kelvane::Zovavod
