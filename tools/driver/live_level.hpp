#pragma once

#include <optional>

#include "engine/di/container.hpp"
#include "game/data/levels/level_info.hpp"
#include "game/data/levels/movable.hpp"

namespace Kelvane::Tools {

enum class PlayState { None, Playing, Paused, Won, Lost };
void DescribeEnum(Enum<PlayState>& values);

/// A look at the level that is on the screen. Do not keep it across frames: its scene may go.
class LiveLevel {
 public:
  /// Nothing until a level has been built.
  static std::optional<LiveLevel> Find();
  static PlayState CurrentState();

  template <class T>
  T& Get() const {
    return _container->Resolve<T>();
  }
  const Zovavod::LevelInfo& Info() const;
  const Zovavod::Movables& Stack() const;
  PlayState State() const;
  /// Playing, with nothing of the interface over the field.
  bool TakesSwipes() const;
  Vec2 ToScreen(Vec3 point) const;

 private:
  explicit LiveLevel(Container& container) : _container(&container) {}

  Container* _container;
};

}  // namespace Kelvane::Tools
