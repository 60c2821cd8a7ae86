#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "game/data/levels/level_info.hpp"

namespace Kelvane::Zovavod {
class BalanceConfig;
class GridBrushProvider;
}  // namespace Kelvane::Zovavod

namespace Kelvane::Tools {

class EditorTileLayers;

/// Owns the level document that the editor edits, and writes the field back into it: the props, the painted tiles,
/// a rectangular paddock as its two corners.
class LevelInfoWriter {
 public:
  LevelInfoWriter(Zovavod::BalanceConfig& balance, Zovavod::GridBrushProvider& brushes, EditorTileLayers& layers);

  Zovavod::LevelInfo& CurrentInfo() { return _info; }
  const Zovavod::LevelInfo& CurrentInfo() const { return _info; }
  void SetCurrentInfo(Zovavod::LevelInfo info) { _info = std::move(info); }

  /// What the value field shows: the farmer's hits in a level with a farmer, else the stored time.
  int LevelCountableValue() const;
  /// The time that the level gives, shorter for a repeated level.
  int TimerValue() const;
  /// Stores the time, and turns the timer on exactly when it is positive.
  void SetTimerValue(int seconds);

  void SyncChangesToLevelInfo(std::span<const Zovavod::Prop> props);
  /// The painted cells of the level, by layer and brush; tiles outside it or of no brush are left out.
  Zovavod::GridTileData GenerateGridTileData() const;
  /// The rectangle that the cells fill, if they fill one.
  static std::optional<Zovavod::PaddockRect> TryFillPaddockRect(std::span<const Zovavod::Vector2i> cells);
  /// Writes the field, then gives the document as a level file holds it.
  std::string GetLevelJson(std::span<const Zovavod::Prop> props);

 private:
  Zovavod::BalanceConfig& _balance;
  Zovavod::GridBrushProvider& _brushes;
  EditorTileLayers& _layers;
  Zovavod::LevelInfo _info;
};

}  // namespace Kelvane::Tools
