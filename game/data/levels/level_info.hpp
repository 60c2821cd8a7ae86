#pragma once

#include <map>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "game/data/levels/game_constants.hpp"
#include "game/data/levels/prop.hpp"
#include "game/data/tutorials/tutor_name.hpp"

namespace Kelvane::Zovavod {

class BalanceConfig;
struct Movable;
using Movables = std::vector<std::shared_ptr<Movable>>;

enum class GridLayerType { Undefined = -1, Fence = 0, PaddockGround = 1, Physics = 2, ElectricFence = 3, Puddle = 4 };
void DescribeEnum(Enum<GridLayerType>& values);

/// "Fense" is how level documents spell it.
enum class GridLayerBrushId {
  Unknown = 0,
  Eraser = 1,
  Fense = 2,
  Paddock = 3,
  Waypoint = 4,
  ElectricFence = 5,
  Puddle = 6
};
void DescribeEnum(Enum<GridLayerBrushId>& values);

using TilemapTileData = std::map<GridLayerBrushId, std::vector<Vector2i>>;
using GridTileData = std::map<GridLayerType, TilemapTileData>;

/// A brush of the fence layer, and the obstacle that its cells are.
struct ObstacleBrush {
  GridLayerBrushId Brush;
  PropType Obstacle;
};

/// In the order in which collisions report them.
inline constexpr ObstacleBrush ObstacleBrushes[]{{GridLayerBrushId::Fense, PropType::RegularFence},
                                                 {GridLayerBrushId::ElectricFence, PropType::ElectricFence},
                                                 {GridLayerBrushId::Puddle, PropType::Puddle}};

enum class LevelType { Standard = 0, Timer = 1, Fun = 2 };
void DescribeEnum(Enum<LevelType>& values);

/// What a level has besides animals.
struct LevelTags {
  bool Timer = false;
  bool ElectricFence = false;
  bool Cart = false;
  bool AI = false;
  bool Bloodsucker = false;

  /// As game events carry them.
  int Bits() const { return Timer | ElectricFence << 1 | Cart << 2 | AI << 3 | Bloodsucker << 4; }
  friend bool operator==(const LevelTags&, const LevelTags&) = default;
};

/// The paddock's first and last cells, both included. The up-left corner has the smaller X and the larger Y.
struct PaddockRect {
  static void Describe(Type<PaddockRect>& type);

  Vector2i UpLeftCorner;
  Vector2i LowRightCorner;
};

/// A level: its document, and the elements that are played. Play changes `Movables`, so a level that has been
/// played is no longer fresh.
struct LevelInfo {
  static void Describe(Type<LevelInfo>& type);

  /// Of this layout. Documents do not carry it.
  static constexpr std::string_view INFO_VERSION = "3.3.0";

  std::optional<PaddockRect> PaddockFullRect;
  GridTileData GridData;
  bool WithTimer = false;
  /// Seconds; see GetLevelTime.
  int LevelTime = 0;
  /// The number of bumps into the farmer that loses the level.
  int AiHits = 0;
  Vector2i LevelSize = GameConstants::StandardLevelSize;
  std::vector<Prop> AllLevelElements;
  Zovavod::TutorName TutorName = TutorName::NONE;
  Zovavod::LevelType LevelType = LevelType::Standard;

  int LevelNumber = 0;
  /// Played again after its track was finished.
  bool IsRepeat = false;
  /// The barriers.
  std::vector<std::shared_ptr<Prop>> Props;
  /// What is on the field now.
  Zovavod::Movables Movables;
  /// The stack of a level that was restored from a save.
  Zovavod::Movables StackAnimals;

  /// Derives the paddock's cells, `Props` and `Movables` from the document.
  void OnDeserialized();

  bool HasValidSize() const;
  /// The level with its road.
  CellBounds Bounds() const;
  /// The smallest rectangle around the paddock's ground.
  CellBounds PaddockBounds() const;
  std::span<const Vector2i> Cells(GridLayerType layer, GridLayerBrushId brush) const;
  Zovavod::LevelTags LevelTags() const;
  /// The seconds that the player gets, which are fewer in a repeated level.
  int GetLevelTime(const BalanceConfig& config) const;
};

}  // namespace Kelvane::Zovavod
