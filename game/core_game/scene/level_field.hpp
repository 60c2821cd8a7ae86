#pragma once

#include <vector>

#include "engine/scene/component.hpp"

namespace Kelvane::Zovavod {

struct LevelInfo;

class ILevelFitter {
 public:
  virtual ~ILevelFitter() = default;

  virtual void Resize(const LevelInfo& level) = 0;
};

/// Spreads its node's particles over the level.
class LevelParticleFitter final : public Component, public ILevelFitter {
 public:
  static void Describe(Type<LevelParticleFitter>& type);

  void Resize(const LevelInfo& level) override;

 private:
  float _radiusPerTile = 1;
};

/// Keeps its node off the screen's unsafe band: one above the middle comes down by the band's height in pixels, one at
/// or below it goes up as much, wherever it stood when it started.
class SafeAreaOffset final : public Component {
 public:
  static void Describe(Type<SafeAreaOffset>& type);

  void Start() override;
  void Update() override;

 private:
  float _startPosY = 0;
};

/// The root of the scenery around a level, measured in cells and drawn for the standard field.
class LevelField final : public Component {
 public:
  static void Describe(Type<LevelField>& type);

  /// What stands beyond the level's far edge and its near one, and the parent of both.
  Ref<Node> Back;
  Ref<Node> DownBg;
  Ref<Node> BgParent;
  /// The lane to the stack, which keeps its width and its column.
  Ref<Node> Road;
  /// Opposite corners of the level.
  Ref<Node> LeftDown;
  Ref<Node> RightUp;
  std::vector<Ref<ILevelFitter>> Fitters;
};

}  // namespace Kelvane::Zovavod
